// The launcher's pieces: its command line, where a student's folder is, what
// counts as a course folder, setting one up from the installed course, and
// the lock of a folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "course_folder.h"
#include "folder_lock.h"
#include "launcher_options.h"
#include "plain_user.h"
#include "learning_record.h"
#include "student_folder.h"

namespace zel::launcher {
namespace {

using zel::testing::CourseFolder;
using zel::testing::fresh_score_file;

// Also settles which argument wins: -h holds even with an unknown option after it, --version
// outranks an earlier --reset, and of two wrong arguments the first is named. An empty --folder=
// counts as a missing folder.
TEST(LauncherOptions, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string folder, error;
    } cases[] = {
        {{}, Action::run, "", ""},
        {{"--folder", "/srv/ann"}, Action::run, "/srv/ann", ""},
        {{"--folder=rel/dir"}, Action::run, "rel/dir", ""},
        {{"--reset"}, Action::reset, "", ""},
        {{"--folder", "x", "--reset"}, Action::reset, "x", ""},
        {{"--help"}, Action::help, "", ""},
        {{"-h", "--bogus"}, Action::help, "", ""},
        {{"--reset", "--version"}, Action::version, "", ""},
        {{"--folder"}, Action::run, "", "--folder needs a folder"},
        {{"--folder="}, Action::run, "", "--folder needs a folder"},
        {{"--bogus", "stray"}, Action::run, "", "unknown option '--bogus'"},
        {{"stray"}, Action::run, "", "unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParsedOptions parsed = parse_options(c.args);
        EXPECT_EQ(parsed.error, c.error);
        // After an error the options are not looked at, so action and folder in those rows are
        // mere fillers.
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.action, c.action);
        EXPECT_EQ(parsed.options.folder, c.folder);
    }
}

// plain is a flag beside the action, not an action of its own: with --reset both come through.
TEST(LauncherOptions, PlainAsksForTheLineMode) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        bool plain;
    } cases[] = {
        {{}, Action::run, false},
        {{"--plain"}, Action::run, true},
        {{"--folder", "x", "--plain"}, Action::run, true},
        {{"--plain", "--reset"}, Action::reset, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParsedOptions parsed = parse_options(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.action, c.action);
        EXPECT_EQ(parsed.options.plain, c.plain);
    }
    EXPECT_NE(usage_text().find("--plain"), std::string::npos);
}

// The number defaults to 10 and runs from 1 to 100, both ends included. The row with --forget
// before --review=3 requires that the pair be judged after the whole line is read; judged on the
// spot, --forget would be refused for want of --review.
TEST(LauncherOptions, TheReview) {
    struct Case {
        std::vector<std::string> args;
        int count;
        bool forget;
        std::string error;
    } cases[] = {
        {{"--review"}, 10, false, ""},
        {{"--review=25"}, 25, false, ""},
        {{"--review=100", "--folder", "x"}, 100, false, ""},
        {{"--review", "--forget"}, 10, true, ""},
        {{"--forget", "--review=3"}, 3, true, ""},
        {{"--review=0"}, 0, false, "--review=N takes a number of questions from 1 to 100"},
        {{"--review=101"}, 0, false, "--review=N takes a number of questions from 1 to 100"},
        {{"--review="}, 0, false, "--review=N takes a number of questions from 1 to 100"},
        {{"--review=ten"}, 0, false, "--review=N takes a number of questions from 1 to 100"},
        {{"--forget"}, 0, false, "--forget goes with --review (zel-english --review --forget)"},
        {{"--review", "--reset"}, 0, false, "--reset and --review do not go together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParsedOptions parsed = parse_options(c.args);
        EXPECT_EQ(parsed.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.action, Action::review);
        EXPECT_EQ(parsed.options.review_count, c.count);
        EXPECT_EQ(parsed.options.forget, c.forget);
    }
}

// The two environment values are passed in as arguments, so the cases need not touch the real
// environment. An XDG value counts only if it is an absolute path: unset, empty and relative ones
// fall back to .local/share under home.
TEST(DefaultCourseFolder, FromXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/ann", "/data/zel-english"},
        {nullptr, "/home/ann", "/home/ann/.local/share/zel-english"},
        {"", "/home/ann", "/home/ann/.local/share/zel-english"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/zel-english"},
        {"/data", nullptr, "/data/zel-english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(default_course_folder(c.xdg, c.home), fs::path(c.folder));
    }
    // With neither value usable there is no folder to fall back on, and the call throws. An empty
    // home is as good as none.
    EXPECT_THROW(default_course_folder(nullptr, ""), LauncherError);
    EXPECT_THROW(default_course_folder("relative", nullptr), LauncherError);
}

// One file of the course's own makes a folder a course folder, even beside the student's papers,
// as in the scored row. A lone lock file counts too, so a folder in which nothing but the lock was
// made is not taken for somebody's papers.
TEST(CourseFolderKind, WhatTheFolderHolds) {
    CourseFolder root;
    struct Case {
        std::string folder;
        std::vector<std::string> files;
        FolderKind kind;
    } cases[] = {
        {"empty", {}, FolderKind::empty},
        {"stamped", {"course.version"}, FolderKind::course},
        {"scored", {"se_zel.dat", "notes.txt"}, FolderKind::course},
        {"locked", {"zel-english.lock"}, FolderKind::course},
        {"papers", {"notes.txt"}, FolderKind::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::create_directory(root.path() / c.folder);
        for (const std::string& f : c.files) root.write(c.folder + "/" + f, "x");
        EXPECT_EQ(classify_folder(root.path() / c.folder), c.kind);
    }
    root.write("plain-file", "x");
    EXPECT_EQ(classify_folder(root.path() / "plain-file"), FolderKind::not_a_folder);
    EXPECT_EQ(classify_folder(root.path() / "nothing"), FolderKind::missing);
}

TEST(PrepareFolder, MakesMissingFoldersPrivateAndRefusesOthers) {
    CourseFolder root;
    // Four levels are missing below root, and one call has to make the whole chain.
    fs::path folder = root.path() / "home" / ".local" / "share" / "zel-english";
    prepare_folder(folder);
    for (fs::path p : {folder, folder.parent_path(), root.path() / "home"}) {
        SCOPED_TRACE(p.string());
        ASSERT_TRUE(fs::is_directory(p));
        // perms::all covers the nine read, write and execute bits, so a setgid bit inherited from
        // the parent folder does not disturb the comparison.
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    prepare_folder(folder);   // there and empty: fine

    fs::create_directory(root.path() / "papers");
    root.write("papers/notes.txt", "mine");
    try {
        // Both wrong ways out are covered: a normal return reaches ADD_FAILURE, and an exception
        // other than LauncherError leaves the test body, which fails the test as well.
        prepare_folder(root.path() / "papers");
        ADD_FAILURE() << "a folder of other files was taken";
    } catch (const LauncherError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a course folder"), std::string::npos) << e.what();
    }
    // Still one entry: the refusal has to come before anything, such as a lock or a stamp, is
    // written beside the notes.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path() / "papers"), fs::directory_iterator()), 1);

    // A home that is a file cannot hold a course folder.
    root.write("home-file", "x");
    try {
        // home-file is a regular file, so no folder can be made below it. The system's error has
        // to arrive as a LauncherError in the launcher's own words.
        prepare_folder(root.path() / "home-file" / ".local" / "share" / "zel-english");
        ADD_FAILURE() << "no error for a home that cannot be written";
    } catch (const LauncherError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot make the course folder"), std::string::npos) << e.what();
    }
}

// An installed course of three files (one with bytes that a text-mode copy
// would change) and a student's empty folder.
struct InstalledAndStudent {
    // root stands first because members are initialised in the order of their declaration, and
    // installed and student are built from its path.
    CourseFolder root;
    fs::path installed = root.path() / "installed";
    fs::path student = root.path() / "student";
    // The length 6 is needed: the first byte is NUL, and without a length the string would end
    // there and be empty.
    const std::string picture = std::string("\x00\r\n\n\x1a\xff", 6);

    InstalledAndStudent() {
        fs::create_directory(installed);
        fs::create_directory(student);
        root.write("installed/menu1.hlp", "menu help\r\n");
        root.write("installed/zellogo.pic", picture);
        root.write("installed/course.version", "1.0 aaa\n");
    }
    std::string student_file(const std::string& name) const { return root.read("student/" + name); }
};

TEST(StudentFolderSetUp, FirstRunCopiesTheCourseAndWritesAFreshScoreFile) {
    InstalledAndStudent t;
    // true means that something was copied or written; a start that finds nothing to do gives
    // false, as the later tests check.
    EXPECT_TRUE(update_course_files(t.installed, t.student));
    EXPECT_TRUE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "menu help\r\n");
    EXPECT_EQ(t.student_file("zellogo.pic"), t.picture);
    EXPECT_EQ(t.student_file("course.version"), "1.0 aaa\n");
    EXPECT_EQ(t.student_file("se_zel.dat"), fresh_score_file("none"));
}

TEST(StudentFolderSetUp, LaterRunsKeepTheScoreFileAndCopyForANewStampOnly) {
    InstalledAndStudent t;
    update_course_files(t.installed, t.student);
    ensure_score_file(t.student);
    // Differs from a fresh score file, so that a needless overwrite shows when the bytes are
    // compared further down.
    const std::string scores = "Ann Lee\r\n1234\r\n1234\r\n1\r\n99\r\n3900000";
    t.root.write("student/se_zel.dat", scores);

    // The same stamp: files of the same size are left as they are, nothing written.
    t.root.write("installed/menu1.hlp", "MENU HELP\r\n");
    // The new text has the same 11 bytes in length and the stamp is unchanged, so the difference
    // goes unnoticed: between stamps a change of content alone does not lead to a copy.
    EXPECT_FALSE(update_course_files(t.installed, t.student));
    EXPECT_FALSE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "menu help\r\n");

    // A new stamp brings the files up to date; an installed score file
    // never replaces the student's.
    t.root.write("installed/course.version", "1.1 bbb\n");
    t.root.write("installed/se_zel.dat", fresh_score_file("none"));
    EXPECT_TRUE(update_course_files(t.installed, t.student));
    EXPECT_FALSE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "MENU HELP\r\n");
    EXPECT_EQ(t.student_file("course.version"), "1.1 bbb\n");
    EXPECT_EQ(t.student_file("se_zel.dat"), scores);

    // Resetting is the one step here that may replace the scores, and its result equals the score
    // file of a first run.
    reset_score_file(t.student);
    EXPECT_EQ(t.student_file("se_zel.dat"), fresh_score_file("none"));
    // The cleared file starts a new attempt in the learning record.
    record_new_attempt(t.student);
    std::vector<JsonValue> record = read_learning_record((t.student / learning_record_file_name).string());
    // ASSERT and not EXPECT, since record[0] below would read past the end of an empty record.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0]["verb"]["id"].text(), "http://adlnet.gov/expapi/verbs/initialized");
    EXPECT_EQ(record[0]["context"]["extensions"][record_extension::mode].text(), "reset");
}

// Between upgrades a course file may go missing or be changed in the
// student's folder; each start puts back what a cheap look finds wrong, as a
// file of its own (a link in its place is replaced, its target left alone).
TEST(StudentFolderSetUp, EachStartRestoresACourseFileThatIsMissingOrDifferent) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they work on the
        // fixture handed to them.
        void (*damage)(InstalledAndStudent&);
    } cases[] = {
        {"deleted", [](InstalledAndStudent& t) { fs::remove(t.student / "menu1.hlp"); }},
        {"cut short", [](InstalledAndStudent& t) { t.root.write("student/menu1.hlp", "menu"); }},
        {"a link to the student's notes",
         [](InstalledAndStudent& t) {
             // If the update wrote through this link, the help text would end up in notes.txt,
             // which the check after the update would show.
             fs::remove(t.student / "menu1.hlp");
             fs::create_symlink(t.root.path() / "notes.txt", t.student / "menu1.hlp");
         }},
        {"the stamp a link", [](InstalledAndStudent& t) {
             // Read through the link, the stamp equals the installed one and would go on doing so
             // after an upgrade. Comparing contents cannot find this damage; only a look at the
             // link itself can.
             fs::remove(t.student / "course.version");
             fs::create_symlink(t.installed / "course.version", t.student / "course.version");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh pair of folders, so that one kind of damage cannot hide another.
        InstalledAndStudent t;
        t.root.write("notes.txt", "my notes, as long as the help");
        update_course_files(t.installed, t.student);
        ensure_score_file(t.student);
        const std::string scores = "Ann Lee\r\n1234\r\n1234\r\n1\r\n99\r\n3900000";
        t.root.write("student/se_zel.dat", scores);
        c.damage(t);
        // A repair is reported like an upgrade: true, although the installed stamp has not
        // changed.
        EXPECT_TRUE(update_course_files(t.installed, t.student));
        for (const char* name : {"menu1.hlp", "course.version"}) {
            EXPECT_FALSE(fs::is_symlink(t.student / name)) << name;
            EXPECT_EQ(t.student_file(name), t.root.read(std::string("installed/") + name)) << name;
        }
        EXPECT_EQ(t.root.read("notes.txt"), "my notes, as long as the help");
        EXPECT_EQ(t.student_file("se_zel.dat"), scores);
        EXPECT_FALSE(update_course_files(t.installed, t.student));   // all in order now
    }
}

// Both locks are taken within one process, so the lock must belong to the opened file and not to
// the process. Classic fcntl record locks never conflict inside one process and would let the
// second object succeed.
TEST(FolderLockTest, OneHolderAtATimeAndFreeAgainWhenReleased) {
    CourseFolder root;
    std::string lock_file = (root.path() / "zel-english.lock").string();
    {
        FolderLock first(lock_file);
        ASSERT_TRUE(first.held());
        FolderLock second(lock_file);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy());
        EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
    }
    // The end of the block has destroyed both objects, so the lock must be free again, whether or
    // not the file is still there.
    FolderLock again(lock_file);
    EXPECT_TRUE(again.held());

    // No lock file can be opened in a folder that does not exist. The result is neither held nor
    // busy, and error() keeps the errno value, so that a failure can be told from another holder.
    FolderLock nowhere((root.path() / "missing" / "zel-english.lock").string());
    EXPECT_FALSE(nowhere.held());
    EXPECT_FALSE(nowhere.busy());
    EXPECT_EQ(nowhere.error(), ENOENT);
}

// A lock file is truncated for the holder's number only when it is a
// regular file of one name, the running account's or the folder owner's: a
// link (or a second name) planted there would otherwise cut the file it
// names down to a process number.
TEST(FolderLockTest, ALockFileThatIsNotAPlainFileOfOurOwnIsLeftAlone) {
    struct Case {
        const char* what;
        void (*plant)(const fs::path& lock, const fs::path& notes);
        // Giving a file to another account takes root's rights, so that row is passed over when
        // the tests run as anyone else.
        bool needs_root;
    } cases[] = {
        {"a link to the student's notes",
         [](const fs::path& lock, const fs::path& notes) { fs::create_symlink(notes, lock); }, false},
        {"a second name of the notes",
         [](const fs::path& lock, const fs::path& notes) { fs::create_hard_link(notes, lock); }, false},
        {"a FIFO", [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         false},
        {"another account's file",
         [](const fs::path& lock, const fs::path&) {
             // The temporary stream is closed at the end of this statement, before the owner
             // changes. Account 2001 is then neither the running account nor the owner of the
             // folder, which are both root.
             std::ofstream(lock) << "x";
             ASSERT_EQ(::chown(lock.c_str(), 2001, 2001), 0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_root && !zel::testing::running_as_root()) continue;
        CourseFolder root;
        root.write("notes.txt", "my notes");
        const fs::path lock = root.path() / "zel-english.lock";
        c.plant(lock, root.path() / "notes.txt");
        // The constructor has to come back by itself for the FIFO too, where a blocking open in
        // one direction would wait for a process at the other end.
        FolderLock taken(lock.string());
        EXPECT_FALSE(taken.held());
        EXPECT_TRUE(taken.untrusted());
        EXPECT_EQ(root.read("notes.txt"), "my notes");
    }
}

// The program that took the lock may end while a child it started still
// holds it: the message names a process that is alive and has the lock.
TEST(FolderLockTest, ABusyLockNamesAHolderThatIsAlive) {
    CourseFolder root;
    const std::string lock_file = (root.path() / "zel-english.lock").string();
    // pid_pipe brings the child's number to the test. hold_pipe carries no data: its end of file
    // is the signal for the child to quit.
    int pid_pipe[2], hold_pipe[2];
    ASSERT_EQ(::pipe(pid_pipe), 0);
    ASSERT_EQ(::pipe(hold_pipe), 0);
    const pid_t taker = ::fork();
    if (taker == 0) {
        // Taker and child both leave through _exit, which runs no destructors. The taker's
        // FolderLock is therefore not released by its destructor, which could take the lock from
        // the child as well.
        FolderLock lock(lock_file);
        if (!lock.held()) ::_exit(1);
        const pid_t child = ::fork();
        if (child == 0) {   // keeps the lock until the test closes the pipe
            ::close(hold_pipe[1]);
            char b;
            // read returns 0 once the last write end is closed. That is why the child has closed
            // its own copy first: with it open, this loop would never finish.
            while (::read(hold_pipe[0], &b, 1) > 0) {
            }
            ::_exit(0);
        }
        // Sender and receiver are the same program, so the raw bytes of the pid_t can be sent as
        // they are.
        [[maybe_unused]] ssize_t n = ::write(pid_pipe[1], &child, sizeof child);
        ::_exit(0);         // the taker ends; its number stays in the lock file
    }
    ::close(hold_pipe[0]);
    int status = 0;
    ::waitpid(taker, &status, 0);
    // The taker has been waited for at this point, so the number it left in the lock file belongs
    // to a process that has ended.
    pid_t child = 0;
    ASSERT_EQ(::read(pid_pipe[0], &child, sizeof child), static_cast<ssize_t>(sizeof child));
    {
        FolderLock second(lock_file);
        EXPECT_TRUE(second.busy());
        // The child's number cannot come from the file's text, which is the taker's, as the next
        // check confirms. The holder has to be found from the lock itself.
        EXPECT_EQ(second.holder(), static_cast<long>(child));
        EXPECT_NE(root.read("zel-english.lock"), std::to_string(child) + "\n");   // the taker's number
    }
    ::close(hold_pipe[1]);
    // The child ends some time after the pipe is closed, and as a grandchild it cannot be waited
    // for from here. 500 tries with 10 ms between them allow about 5 seconds. Each temporary
    // FolderLock is destroyed before the next try, so the loop does not block itself.
    for (int tries = 0; tries < 500 && !FolderLock(lock_file).held(); ++tries) ::usleep(10000);
    EXPECT_TRUE(FolderLock(lock_file).held());
    ::close(pid_pipe[0]);
    ::close(pid_pipe[1]);
}

// The folder must be the student's own and writable by the student only;
// a folder the launcher makes is 0700 and its fresh score file 0600.
TEST(PrepareFolder, AFolderOthersMayWriteInOrThatIsAnothersIsRefused) {
    CourseFolder root;
    const fs::path made = root.path() / "made" / "zel-english";
    prepare_folder(made);
    EXPECT_TRUE(ensure_score_file(made));
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(made / "se_zel.dat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    struct Case {
        const char* what;
        fs::perms mode;
        std::string refusal;
    } cases[] = {
        {"others may write", fs::perms(0777), "others may write in it (mode 0777)"},
        {"its group may write", fs::perms(0770), "its group may write in it (mode 0770)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = root.path() / c.what;
        fs::create_directory(folder);
        // The mode is set after creation, because the umask would take write bits away from the
        // mode that a new folder is given.
        fs::permissions(folder, c.mode);
        try {
            prepare_folder(folder);
            ADD_FAILURE() << "taken";
        } catch (const LauncherError& e) {
            // With 0777 both the group and the others may write, and the message names the others;
            // the group is named when it alone is the trouble.
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
        }
    }
    // Root's folder, to a plain user: refused, whatever its mode.
    fs::permissions(root.path(), fs::perms(0755));
    // The 0755 on the parent lets the plain user reach this folder, so that its owner, and not a
    // closed parent, is the reason for the refusal.
    fs::create_directory(root.path() / "roots");
    zel::testing::PlainUserRun run = zel::testing::run_as_plain_user([&root] {
        try {
            prepare_folder(root.path() / "roots");
        } catch (const LauncherError& e) {
            // The returned number is read back as run.status: 0 for a refusal with the right
            // reason, 2 for a refusal with another, and 1 below if the folder was accepted.
            return std::string(e.what()).find("it belongs to another account") != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    // Run without root's rights, the folder would belong to the tester and show nothing, so the
    // status counts only if the tests are root's and the change of account took place.
    if (zel::testing::running_as_root() && run.ran) {
        EXPECT_EQ(run.status, 0);
    }
}

}  // namespace
}  // namespace zel::launcher
