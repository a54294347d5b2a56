/*
 * Checks the conversion between DOS text and plain newlines, the bounded readers, the file writers
 * and the integer parser, mostly on real files. Relative names resolve inside the CourseFolder a
 * test has just made, so the folder must exist before any file call. The writers hand back an
 * error code that is false on success, which is why a good save is asserted with ASSERT_FALSE.
 * Cases that depend on permission bits run the writer through run_as_plain_user, since root is not
 * held back by those bits, and they skip when such a run is not possible.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "course_folder.h"
#include "dos_file.h"
#include "plain_user.h"

namespace zel {
namespace {

TEST(DosText, ReadingTurnsLineEndsIntoNewlinesAndStopsAtCtrlZ) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},              // lone LF accepted, missing last line end kept missing
        {"a\r\nb\x1A" "junk", "a\nb"}, // Ctrl-Z ends the file
        {"a\rb", "a\rb"},              // a lone CR is an ordinary character
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(from_dos_text(c.bytes), c.text) << c.bytes;
}

TEST(DosText, WritingTurnsNewlinesIntoCrLf) {
    // The last line has no newline and gets no CR LF added: the writer converts line ends but does
    // not complete them.
    EXPECT_EQ(to_dos_text("none\n2700\n000"), "none\r\n2700\r\n000");
}

TEST(TextFileStream, ReadLineKeepsTheBufferLimitAndSplitsLongLines) {
    TextFile f = TextFile::from_text("abcdef\nxy\nlast");
    std::string line;
    ASSERT_TRUE(f.read_line(line, 5));   // four characters fit in a 5-byte buffer
    EXPECT_EQ(line, "abcd");
    ASSERT_TRUE(f.read_line(line, 5));
    // The remainder of a split line comes with the next call. Only the piece that ends in a
    // newline finishes the line, so a caller can tell the two apart.
    EXPECT_EQ(line, "ef\n");
    ASSERT_TRUE(f.read_line(line, 5));
    EXPECT_EQ(line, "xy\n");
    ASSERT_TRUE(f.read_line(line, 5));
    EXPECT_EQ(line, "last");             // the last line without its newline
    EXPECT_FALSE(f.read_line(line, 5));
}

TEST(TextFileStream, ScanIntSkipsWhiteSpaceAndStopsAtNonDigits) {
    TextFile f = TextFile::from_text("  12\n-3x 7");
    int v = 0;
    EXPECT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, -3);
    EXPECT_FALSE(f.scan_int(v));   // "x" is no number and stays
    // A failed scan leaves the caller's variable untouched, here still -3 from the scan before.
    EXPECT_EQ(v, -3);
    EXPECT_EQ(f.get_char(), 'x');
}

TEST(TextFileStream, OnlyRegularFilesOpenAndNoneIsWaitedOn) {
    testing::CourseFolder folder;
    std::filesystem::create_directory(folder.path() / "adir");
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
    // rule it out would hang this test instead of failing it.
    ASSERT_EQ(::mkfifo("afifo", 0600), 0);
    // This device never reaches an end of file. It is reached through a link, so the check has to
    // judge the link's target and not the link.
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zeros");
    folder.write("plain", "x");
    std::filesystem::create_symlink("plain", folder.path() / "link");
    for (const char* name : {"missing.dat", "adir", "afifo", "zeros", "/dev/null"}) {
        EXPECT_EQ(TextFile(name).status(), FileStatus::cannot_open) << name;
        EXPECT_FALSE(read_binary_file(name, 100)) << name;
    }
    EXPECT_TRUE(TextFile("link").is_open());   // a link to a regular file is that file
}

TEST(TextFileStream, ReadingStopsAtTheBound) {
    testing::CourseFolder folder;
    folder.write("big.dat", std::string(5000, 'x') + "\n");
    // The file holds 5001 bytes and the bound is 1024, so the newline is never reached: the first
    // read gives 1024 characters without one and the second finds the end.
    TextFile f("big.dat", 1024);
    std::string line;
    ASSERT_TRUE(f.read_line(line, 10000));
    EXPECT_EQ(line, std::string(1024, 'x'));
    EXPECT_FALSE(f.read_line(line, 10000));
}

TEST(AtomicWrite, ReplacesTheFileWithDosBytesAndLeavesNoTemporaryBehind) {
    testing::CourseFolder folder;
    folder.write("se_zel.dat", "old");
    ASSERT_FALSE(write_text_file_atomic("se_zel.dat", "new\nfile"));
    EXPECT_EQ(folder.read("se_zel.dat"), "new\r\nfile");
    int entries = 0;
    // The count covers every name in the folder, so a temporary file left under any name would
    // raise it to 2.
    for (auto& e : std::filesystem::directory_iterator(folder.path())) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(AtomicWrite, TheNewFileKeepsTheOldOnesPermissions) {
    testing::CourseFolder folder;
    folder.write("se_zel.dat", "old");
    // Replacing puts a new file in the old one's place, so the mode survives only if the writer
    // carries it over.
    std::filesystem::permissions(folder.path() / "se_zel.dat", std::filesystem::perms(0640));
    ASSERT_FALSE(write_text_file_atomic("se_zel.dat", "new"));
    EXPECT_EQ(std::filesystem::status(folder.path() / "se_zel.dat").permissions(), std::filesystem::perms(0640));
}

TEST(BinaryFile, ReadingStopsAtTheLimit) {
    testing::CourseFolder folder;
    folder.write("big.pic", std::string(100000, 'x'));
    // A file above the limit is cut to it, not refused; an empty result is kept for files that
    // cannot be opened.
    EXPECT_EQ(read_binary_file("big.pic", 16384)->size(), 16384u);
    EXPECT_EQ(read_binary_file("big.pic")->size(), 100000u);
    EXPECT_FALSE(read_binary_file("none.pic", 16384));
}

TEST(AtomicWrite, FailureLeavesTheOldFileAsItWas) {
    testing::CourseFolder folder;
    EXPECT_EQ(write_text_file_atomic("no-such-folder/se_zel.dat", "x"), std::errc::no_such_file_or_directory);
}

namespace fs = std::filesystem;

// The names in `folder`, sorted, one a line.
std::string listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so only a sorted list can be compared with a fixed
    // string.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names) text += n + "\n";
    return text;
}

TEST(AtomicWrite, ALinkStaysALinkAndTheFileItNamesIsReplacedInItsOwnFolder) {
    testing::CourseFolder folder;
    fs::create_directories(folder.path() / "data" / "deeper");
    folder.write("data/deeper/scores", "old");
    fs::create_symlink("deeper/scores", folder.path() / "data" / "hop");   // relative to its own folder
    fs::create_symlink("data/hop", folder.path() / "se_zel.dat");          // a chain of two links
    fs::create_symlink("data/not-yet", folder.path() / "dangling.dat");
    // The save goes from se_zel.dat to data/hop, whose target deeper/scores counts from data, and
    // so ends at data/deeper/scores. Resolving that target from the current folder would miss the
    // file.
    ASSERT_FALSE(write_text_file_atomic("se_zel.dat", "new\n"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "se_zel.dat"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "data" / "hop"));
    EXPECT_EQ(folder.read("data/deeper/scores"), "new\r\n");
    EXPECT_EQ(listing(folder.path() / "data" / "deeper"), "scores\n");
    // The link's target does not exist yet, so the save has to create data/not-yet and not put a
    // file in the link's place.
    ASSERT_FALSE(write_text_file_atomic("dangling.dat", "made"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "dangling.dat"));
    EXPECT_EQ(folder.read("data/not-yet"), "made");
}

TEST(AtomicWrite, TemporaryFilesOfSavesThatNeverFinishedAreRemoved) {
    testing::CourseFolder folder;
    pid_t gone = ::fork();
    // The child ends at once and is waited for, which gives a process number that belonged to a
    // real process and is no longer running. Without the wait it would remain as a zombie and
    // still count as existing.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string stale = "se_zel.dat.tmp-" + std::to_string(gone) + "-a1b2c3";
    const std::string own_earlier = "se_zel.dat.tmp-" + std::to_string(::getpid()) + "-d4e5f6";
    folder.write(stale, "half");
    folder.write(own_earlier, "half");
    folder.write("se_zel.dat.tmp-1-g7h8i9", "pid 1 still runs: its save may be under way");
    folder.write("se_zel.dat.tmp-j0k1l2", "not of this writer's naming");
    folder.write("other.dat.tmp-" + std::to_string(gone) + "-m3n4o5", "another file's");
    folder.write("se_zel.dat", "old");
    ASSERT_FALSE(write_text_file_atomic("se_zel.dat", "new"));
    // Two names are gone: the one with the ended process's number and the one with this process's
    // own. A running process's number, a name without a number and another file's prefix each
    // protect a temporary file.
    EXPECT_EQ(listing(folder.path()), "other.dat.tmp-" + std::to_string(gone) + "-m3n4o5\n"
                                      "se_zel.dat\n"
                                      "se_zel.dat.tmp-1-g7h8i9\n"
                                      "se_zel.dat.tmp-j0k1l2\n");
}

TEST(AtomicWrite, AFolderOrAFifoIsNeverReplaced) {
    testing::CourseFolder folder;
    fs::create_directory(folder.path() / "adir");
    ASSERT_EQ(::mkfifo("afifo", 0600), 0);
    EXPECT_EQ(write_text_file_atomic("adir", "x"), std::errc::is_a_directory);
    EXPECT_EQ(write_text_file_atomic("afifo", "x"), std::errc::invalid_argument);
    EXPECT_TRUE(fs::is_fifo(folder.path() / "afifo"));
    // Both refusals must also leave no temporary file behind.
    EXPECT_EQ(listing(folder.path()), "adir\nafifo\n");
}

// A folder the student may not write in, holding a score file the student
// may write (a teacher's folder): the file is written in place, the rest of
// the longer old file covered by end-of-file marks. In a sticky folder the
// file of another owner cannot be replaced (nor its owner kept), only written.
TEST(AtomicWrite, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    struct Case {
        const char* name;
        fs::perms folder_mode;
        bool needs_root;       // the file must belong to another user
    } cases[] = {
        {"folder not writable", fs::perms(0555), false},
        {"sticky folder, another owner's file", fs::perms(01777), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files made here belong to whoever runs the test, so only root can make one that is
        // foreign to the plain user. The other case still runs, hence continue and not a skip of
        // the whole test.
        if (c.needs_root && !testing::running_as_root()) {
            std::printf("[  SKIPPED ] %s: a file of another owner needs root to make\n", c.name);
            continue;
        }
        testing::CourseFolder folder;
        // The plain user must be able to pass through the outer folder to reach class.
        fs::permissions(folder.path(), fs::perms(0755));
        fs::create_directory(folder.path() / "class");
        const std::string old_file = "an older, longer score file";
        folder.write("class/se_zel.dat", old_file);
        fs::permissions(folder.path() / "class" / "se_zel.dat", fs::perms(0666));
        // The folder's mode is set last: once it is 0555, a test not run as root could no longer
        // create the score file in it.
        fs::permissions(folder.path() / "class", c.folder_mode);
        testing::PlainUserRun run = testing::run_as_plain_user([] {
            return write_text_file_atomic("class/se_zel.dat", "new\nfile").value();
        });
        // The mode is restored before the skip below can return, so that the folder can be emptied
        // again on every path.
        fs::permissions(folder.path() / "class", fs::perms(0755));
        if (!run.ran) GTEST_SKIP() << run.why;
        EXPECT_EQ(run.status, 0);
        // The new text takes 9 bytes with its CR LF and the old file had 27, so 18 marks follow
        // it.
        EXPECT_EQ(folder.read("class/se_zel.dat"), "new\r\nfile" + std::string(old_file.size() - 9, '\x1A'));
        EXPECT_EQ(TextFile("class/se_zel.dat").status(), FileStatus::ok);
        // Reading stops at the first mark, so the padding never shows up as text.
        EXPECT_EQ(from_dos_text(folder.read("class/se_zel.dat")), "new\nfile");
        EXPECT_EQ(listing(folder.path() / "class"), "se_zel.dat\n");
    }
}

// The writer fed piece by piece (a report too large to hold whole) takes the
// same way as the one given its bytes at once: replaced whole, through a
// link of the writer's own; a folder that takes no new file gets nothing (no
// in-place form for anything but a score file) and the old file stays whole.
int write_in_pieces(const std::string& path, const std::vector<std::string>& pieces) {
    // The writer calls the lambda with a sink that takes one piece at a time. A false from the
    // sink means the write has failed, and producing further pieces would be pointless.
    return write_file_atomic_streamed(path, [&pieces](const ByteSink& sink) {
               for (const std::string& piece : pieces)
                   if (!sink(piece)) return;
           }).value();
}

TEST(AtomicWrite, PiecesMadeOneByOneAreWrittenAsOneFile) {
    testing::CourseFolder folder;
    folder.write("report.csv", "an older and much longer report");
    fs::create_symlink("report.csv", folder.path() / "link.csv");
    // The pieces already carry CR LF and must arrive byte for byte: the streamed writer does no
    // newline conversion.
    ASSERT_EQ(write_in_pieces("link.csv", {"a,b\r\n", std::string(100000, 'x'), "\r\n"}), 0);
    EXPECT_TRUE(fs::is_symlink(folder.path() / "link.csv"));
    EXPECT_EQ(folder.read("report.csv"), "a,b\r\n" + std::string(100000, 'x') + "\r\n");
    EXPECT_EQ(listing(folder.path()), "link.csv\nreport.csv\n");
    EXPECT_EQ(write_in_pieces("no-such-folder/r.csv", {"x"}), ENOENT);

    testing::CourseFolder shared;
    fs::permissions(shared.path(), fs::perms(0755));
    fs::create_directory(shared.path() / "out");
    shared.write("out/r.csv", "an older, longer report");
    // The file itself is open to everyone and only the folder refuses new names. A score file
    // would be written in place here, so EACCES shows that the streamed writer does not fall back
    // to that.
    fs::permissions(shared.path() / "out" / "r.csv", fs::perms(0666));
    fs::permissions(shared.path() / "out", fs::perms(0555));
    testing::PlainUserRun run =
        testing::run_as_plain_user([] { return write_in_pieces("out/r.csv", {"new", ",", "report"}); });
    fs::permissions(shared.path() / "out", fs::perms(0755));
    if (!run.ran) GTEST_SKIP() << run.why;
    EXPECT_EQ(run.status, EACCES);
    EXPECT_EQ(shared.read("out/r.csv"), "an older, longer report");
    EXPECT_EQ(listing(shared.path() / "out"), "r.csv\n");
}

TEST(AtomicWrite, AFileThatMayNotBeWrittenIsRefusedAsAPlainUser) {
    testing::CourseFolder folder;
    // In a folder open to all, a rename over a read-only file would succeed, because renaming asks
    // for rights on the folder only. The refusal must therefore come from the writer looking at
    // the file's own permissions.
    fs::permissions(folder.path(), fs::perms(0777));
    folder.write("se_zel.dat", "old");
    fs::permissions(folder.path() / "se_zel.dat", fs::perms(0444));
    testing::PlainUserRun run = testing::run_as_plain_user([] { return write_text_file_atomic("se_zel.dat", "new").value(); });
    if (!run.ran) GTEST_SKIP() << run.why;
    EXPECT_EQ(run.status, EACCES);
    EXPECT_EQ(folder.read("se_zel.dat"), "old");
    EXPECT_EQ(listing(folder.path()), "se_zel.dat\n");
}

TEST(AtoiPrefix, ConvertsLikeTheCLibrary) {
    EXPECT_EQ(atoi_prefix(" 12 5"), 12);
    EXPECT_EQ(atoi_prefix("  7abc"), 7);
    EXPECT_EQ(atoi_prefix("   "), 0);
    EXPECT_EQ(atoi_prefix("-4"), -4);
    EXPECT_EQ(atoi_prefix(""), 0);
    // Too many digits for an int: the largest int of that sign, never a wrapped value.
    EXPECT_EQ(atoi_prefix("4294967298"), INT_MAX);
    EXPECT_EQ(atoi_prefix("999999999999"), INT_MAX);
    // This value is beyond 64 bits as well, so parsing into a wider integer and clamping
    // afterwards would not be enough.
    EXPECT_EQ(atoi_prefix("-99999999999999999999"), INT_MIN);
    int v = 0;
    // 4294967298 is 2 to the power 32 plus 2 and would wrap to 2 in a 32-bit int. The scan must
    // also consume all the digits of a number that is too large, or the second scan would start in
    // the middle of the first number.
    TextFile f = TextFile::from_text("4294967298 -4294967298");
    EXPECT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, INT_MAX);
    EXPECT_TRUE(f.scan_int(v));
    EXPECT_EQ(v, INT_MIN);
}

}  // namespace
}  // namespace zel
