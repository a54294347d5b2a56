// The writer every save goes through, failed at each of its steps through
// the seam of write_steps.h: whatever step it stops at, the file reads as
// the old text or the new one, never as a mixture; and a save by root keeps
// the file's owner.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "course_folder.h"
#include "dos_file.h"
#include "plain_user.h"
#include "write_steps.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// A tutorial's score file (85 answers) and a test's (75): the new one is the
// shorter, as in the save that once left the old file's tail behind.
const std::string tutorial_text = "Ann Lee\n2700\n2700\n5\n99\n" + std::string(85, '1');
const std::string test_text = "Ann Lee\n1500\n1500\n1\n99\n" + std::string(75, '2');

enum class Reads { old_text, new_text, neither };

Reads reads_as(const std::string& bytes, const std::string& old_text, const std::string& new_text) {
    const std::string text = from_dos_text(bytes);
    return text == old_text ? Reads::old_text : text == new_text ? Reads::new_text : Reads::neither;
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

struct Fault {
    WriteStep step;
    int error;
    std::size_t bytes_written = 0;
};

// Fails the steps of `faults` (each the first time it comes) and notes
// whether the file reads as the old text or the new before every step: where
// a kill or a power cut would leave it.
class FailingSteps {
public:
    FailingSteps(std::vector<Fault> faults, std::string old_text, std::string new_text)
        : faults_(std::move(faults)), old_(std::move(old_text)), new_(std::move(new_text)) {
        set_write_step_hook([this](WriteStep step, const std::string& file) { return before(step, file); });
    }
    ~FailingSteps() { set_write_step_hook({}); }

    std::vector<WriteStep> torn_at;   // the steps before which the file read as neither

private:
    StepOutcome before(WriteStep step, const std::string& file) {
        // Only a write that failed part way comes before the undo: it is
        // judged by what the undo leaves.
        if (step != WriteStep::undo_in_place && reads_as(file_bytes(file), old_, new_) == Reads::neither)
            torn_at.push_back(step);
        for (Fault& f : faults_)
            if (f.step == step && f.error != 0) {
                StepOutcome outcome{f.error, f.bytes_written};
                f.error = 0;
                return outcome;
            }
        return {};
    }
    std::vector<Fault> faults_;
    std::string old_, new_;
};

TEST(SaveSteps, AFailureAtAnyStepLeavesTheOldTextOrTheNewNeverAMixture) {
    using S = WriteStep;
    // The folder takes no new file, so the save is made in place.
    const Fault no_new_file{S::make_temporary, EACCES};
    struct Case {
        const char* what;
        std::vector<Fault> faults;
        bool longer;         // the new text longer than the old
        int error;           // what the save returns
        Reads after;
        bool in_place;       // the new text written over the old file
    } cases[] = {
        {"nothing fails", {}, false, 0, Reads::new_text, false},
        {"the folder takes no new file", {no_new_file}, false, 0, Reads::new_text, true},
        {"the folder takes no new file, a longer text", {no_new_file}, true, 0, Reads::new_text, true},
        {"a sticky folder: no replacing another's file", {{S::replace, EPERM}}, true, 0, Reads::new_text, true},
        {"the owner cannot be kept", {{S::keep_owner, EPERM}}, false, 0, Reads::new_text, true},
        {"no room for a new file; the text fits", {{S::make_temporary, ENOSPC}}, false, 0, Reads::new_text, true},
        {"disk full writing the new file; the text fits", {{S::write_temporary, ENOSPC, 10}}, false, 0,
         Reads::new_text, true},
        {"quota full flushing the new file; the text fits", {{S::sync_temporary, EDQUOT}}, false, 0,
         Reads::new_text, true},
        {"disk full writing the new file; a longer text", {{S::write_temporary, ENOSPC, 10}}, true, ENOSPC,
         Reads::old_text, false},
        {"no room for a new file; a longer text", {{S::make_temporary, ENOSPC}}, true, ENOSPC, Reads::old_text,
         false},
        {"an I/O error writing the new file", {{S::write_temporary, EIO, 40}}, false, EIO, Reads::old_text, false},
        {"in place: the file cannot be opened", {no_new_file, {S::open_in_place, EACCES}}, false, EACCES,
         Reads::old_text, true},
        {"in place: lengthening it fails part way", {no_new_file, {S::grow_in_place, ENOSPC, 3}}, true, ENOSPC,
         Reads::old_text, true},
        {"in place: the write fails at once", {no_new_file, {S::write_in_place, EIO}}, false, EIO, Reads::old_text,
         true},
        {"in place: the write fails part way", {no_new_file, {S::write_in_place, EIO, 40}}, false, EIO,
         Reads::old_text, true},
        {"in place, longer: the write fails part way", {no_new_file, {S::write_in_place, ENOSPC, 100}}, true,
         ENOSPC, Reads::old_text, true},
        {"in place: the flush fails", {no_new_file, {S::sync_in_place, EIO}}, false, EIO, Reads::new_text, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::CourseFolder folder;
        const std::string old_text = c.longer ? test_text : tutorial_text;
        const std::string new_text = c.longer ? tutorial_text : test_text;
        folder.write("se_zel.dat", to_dos_text(old_text));
        std::error_code error;
        std::vector<WriteStep> torn_at;
        {
            FailingSteps steps(c.faults, old_text, new_text);
            error = write_text_file_atomic("se_zel.dat", new_text);
            torn_at = steps.torn_at;
        }
        EXPECT_EQ(error.value(), c.error) << error.message();
        EXPECT_TRUE(torn_at.empty()) << "read as neither before step " << static_cast<int>(torn_at.front());
        EXPECT_EQ(reads_as(folder.read("se_zel.dat"), old_text, new_text), c.after);
        if (c.after == Reads::new_text) {
            // In place, the file keeps the old one's length: marks after a shorter text.
            const std::string marks(c.in_place && !c.longer ? old_text.size() - new_text.size() : 0, '\x1A');
            EXPECT_EQ(folder.read("se_zel.dat"), to_dos_text(new_text) + marks);
        }
        EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"se_zel.dat"});
        // The programs' reader and the class report's read it alike.
        TextFile reader("se_zel.dat");
        std::string line;
        ASSERT_TRUE(reader.read_line(line, 100));
        EXPECT_EQ(line, "Ann Lee\n");
    }
}

// A save made by root (a teacher's --reset, or a program run with sudo in a
// student's folder) leaves the file the student's, with its permissions.
TEST(SaveSteps, ASaveByRootKeepsTheOwnerGroupAndPermissions) {
    if (!testing::running_as_root()) GTEST_SKIP() << "a file of another owner needs root to make";
    constexpr uid_t student = 2001;
    constexpr gid_t group = 2002;
    testing::CourseFolder folder;
    folder.write("se_zel.dat", to_dos_text(tutorial_text));
    ASSERT_EQ(::chown("se_zel.dat", student, group), 0);
    ASSERT_EQ(::chmod("se_zel.dat", 0640), 0);
    ASSERT_FALSE(write_text_file_atomic("se_zel.dat", test_text));
    struct stat st {};
    ASSERT_EQ(::stat("se_zel.dat", &st), 0);
    EXPECT_EQ(st.st_uid, student);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(from_dos_text(folder.read("se_zel.dat")), test_text);
}

}  // namespace
}  // namespace zel
