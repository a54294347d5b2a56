// A program killed with SIGKILL at random moments while it saves the score
// file leaves the old file or the new one, whole; the next save removes the
// temporary files such kills leave behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "course_folder.h"
#include "dos_file.h"
#include "save_records.h"

namespace zel::testing {
namespace {

namespace fs = std::filesystem;

// Starts the save loop in the current folder; returns its pid once it runs.
pid_t start_saving() {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(ready[1], STDOUT_FILENO);
        ::close(ready[0]);
        ::close(ready[1]);
        ::execl(ZEL_SAVE_LOOP, "zel_save_loop", "loop", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    char byte;
    ssize_t n = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    return n == 1 ? pid : -1;
}

int temporary_files(const fs::path& folder) {
    int count = 0;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("se_zel.dat.tmp-", 0) == 0) ++count;
    return count;
}

TEST(KillDuringSave, TheFileIsAlwaysTheOldOrTheNewAndTheNextSaveLeavesNoTemporaryFile) {
    CourseFolder folder;
    const std::string old_bytes = to_dos_text(format_scores(old_record(), old_answer_count));
    const std::string new_bytes = to_dos_text(format_scores(new_record(), new_answer_count));
    folder.write("se_zel.dat", old_bytes);
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    int left_behind = 0;
    for (int kill_number = 0; kill_number < 300; ++kill_number) {
        pid_t pid = start_saving();
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save loop ended by itself, status " << WEXITSTATUS(status);
        const std::string now = folder.read("se_zel.dat");
        ASSERT_TRUE(now == old_bytes || now == new_bytes) << "kill " << kill_number << " left " << now.size()
                                                          << " bytes:\n" << now;
        left_behind = std::max(left_behind, temporary_files(folder.path()));
    }
    std::printf("at most %d temporary file(s) were left between kills\n", left_behind);

    // The next start saves once: every left-over temporary file goes.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(ZEL_SAVE_LOOP, "zel_save_loop", "once", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.read("se_zel.dat"), old_bytes);
    EXPECT_EQ(temporary_files(folder.path()), 0);
}

}  // namespace
}  // namespace zel::testing
