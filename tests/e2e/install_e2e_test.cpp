// The installed course: this build installed into a temporary prefix, and
// the installed command zel-english run on a pseudo-terminal as a student
// would, with a home of its own and from an unrelated current folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pty_screen.h"
#include "question_file.h"
#include "question_record.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

// Splits the build's list of program names at white space, so runs of blanks or line ends between
// names add no empty entries.
std::vector<std::string> installed_programs() {
    std::istringstream names(ZEL_INSTALLED_PROGRAMS);
    std::vector<std::string> list;
    for (std::string name; names >> name;) list.push_back(name);
    return list;
}

// The files of a folder by name (regular files only).
std::set<std::string> file_names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) names.insert(e.path().filename().string());
    return names;
}

// The score file of a course not yet used, byte for byte: five lines ending in CR LF, then 75
// zeros with no line end. The tests compare whole files, so a single added byte fails them.
std::string fresh_scores(const std::string& name) {
    return name + "\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0');
}

// The files under a folder, by path relative to it, and its folders (with a
// trailing '/').
std::set<std::string> tree(const fs::path& top) {
    // A link to a folder counts as a plain entry without the '/', because is_directory() follows
    // links. The uninstall test relies on the '/' to tell what belongs in the manifest from
    // folders.
    std::set<std::string> entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(top)) {
        std::string name = fs::relative(e.path(), top).string();
        entries.insert(e.is_directory() && !e.is_symlink() ? name + "/" : name);
    }
    return entries;
}

// The process the launcher `pid` started (0 when there is none yet).
pid_t course_process(pid_t pid) {
    // Linux lists the children of a process's main thread here, separated by blanks, and the first
    // one is taken. If the file is empty or cannot be opened, nothing is read and the 0 set
    // beforehand is returned.
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t child = 0;
    children >> child;
    return child;
}

// A score file that differs from a fresh one in name, numbers, status and marks, so that a run
// which resets or rewrites it shows. The marks are 5 + 70 = 75 characters, as long as in
// fresh_scores.
const std::string ann_scores = "Ann Lee\r\n1500\r\n1500\r\n1\r\n99\r\n" + std::string(5, '3') + std::string(70, '0');

// A prefix that this build is installed into, and a student's home with a
// data folder; the student starts the course from a folder of their own.
class Installed : public ::testing::Test {
protected:
    // Must stay the first member: the paths below are initialised from it in the order of
    // declaration.
    TempFolder root;
    fs::path prefix = root.path() / "prefix";
    fs::path home = root.path() / "home";
    fs::path data = root.path() / "data";
    fs::path elsewhere = root.path() / "elsewhere";
    // The student's course folder, which SetUp does not make. A first run of the launcher makes
    // it, so tests that put a score file there run the course first or create the folder
    // themselves.
    fs::path folder = data / "zel-english";
    fs::path installed_course = prefix / "share" / "zel-english" / "course";

    // Installs afresh for each test, so a test may change or delete parts of the prefix without
    // touching the others. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        for (const fs::path& p : {home, data, elsewhere}) fs::create_directory(p);
        // The quotes keep a path with blanks in one piece for the shell. Both output streams go to
        // a log, which is printed if the install fails.
        std::string command = std::string("'") + ZEL_CMAKE + "' --install '" + ZEL_BUILD_DIR +
                              "' --prefix '" + prefix.string() + "' >'" + root.file("install.log") +
                              "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << root.read("install.log");
    }

    std::string launcher() const { return (prefix / "bin" / "zel-english").string(); }

    // The settings of a student's run. Entries in env come after the standard ones, so a test can
    // name HOME a second time, as the fault cases do, or add to the environment, as the shell and
    // clock cases do.
    PtyOptions student(std::vector<std::string> env = {}) const {
        PtyOptions o;
        o.cwd = elsewhere.string();
        o.env = {"HOME=" + home.string(), "XDG_DATA_HOME=" + data.string(), "NO_COLOR=1"};
        o.env.insert(o.env.end(), env.begin(), env.end());
        return o;
    }

    // TempFolder takes names relative to its top, so the full path is cut down first:
    // root/data/zel-english/se_zel.dat is read as data/zel-english/se_zel.dat. This and write()
    // are for files below root.
    std::string read(const fs::path& file) const {
        return root.read(fs::relative(file, root.path()).string());
    }
    void write(const fs::path& file, const std::string& bytes) const {
        root.write(fs::relative(file, root.path()).string(), bytes);
    }

    // Runs the course to its menu, checks the student shown, leaves with Esc.
    void run_to_menu(const std::string& student_name) {
        // Many tests call this with "none" first, to have the student's folder and score file
        // made. An ASSERT that fails here returns from this function and not from the calling
        // test, which goes on with the failure recorded.
        PtyScreen pty(launcher(), {}, student());
        ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
        EXPECT_TRUE(pty.wait_for_text("STUDENT: " + student_name)) << pty.screen_text();
        pty.send(Key::esc);
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        // The launcher turns the course's regular end into 0; prepmenu run by itself ends with 157
        // for the same key.
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(pty.terminal_problems(), "");
    }

    // Runs the launcher to its end; what it wrote and its status.
    ExitInfo run_to_end(const std::vector<std::string>& args, const PtyOptions& options,
                        std::string& output) {
        // The list is the whole argv, so the program's own path has to come first and the
        // arguments after it.
        std::vector<std::string> argv = {launcher()};
        argv.insert(argv.end(), args.begin(), args.end());
        PtyScreen pty(launcher(), argv, options);
        ExitInfo end = pty.wait_exit();
        // Callers compare the output to the last byte, so it is taken after the end and one more
        // pump of the terminal.
        pty.pump(50);
        output = pty.output();
        return end;
    }
};

// The folders are compared as exact sets, so a file too many fails as well as one missing.
TEST_F(Installed, LayoutUnderThePrefix) {
    std::set<std::string> top;
    for (const fs::directory_entry& e : fs::directory_iterator(prefix)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"bin", "lib", "share"}));

    EXPECT_EQ(file_names(prefix / "bin"), (std::set<std::string>{"zel-english", "zel-report"}));
    std::vector<std::string> programs = installed_programs();
    // The course's programs live apart from the commands in bin, and this folder may hold no other
    // regular file than the programs of the build's list.
    EXPECT_EQ(file_names(prefix / "lib" / "zel-english"), std::set<std::string>(programs.begin(), programs.end()));
    for (const std::string& p : programs)
        EXPECT_EQ(::access((prefix / "lib" / "zel-english" / p).c_str(), X_OK), 0) << p;

    // The course as built, without the build's own score file.
    std::set<std::string> course = file_names(ZEL_COURSE_DATA_DIR);
    // Neither name may turn up in the installed course. Erasing a name that is not there does
    // nothing, so the comparison also holds for a build folder without them.
    course.erase("se_zel.dat");
    course.erase(".built");
    EXPECT_EQ(file_names(installed_course), course);
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "man" / "man1" / "zel-english.1.gz"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "man" / "man1" / "zel-report.1.gz"));
}

// No course has run here, so the student's folder is made by hand. The report is given the data
// folder above it and has to find zel-english inside.
TEST_F(Installed, TheClassReportScoresAgainstTheInstalledCourse) {
    fs::create_directories(folder);
    write(folder / "se_zel.dat", ann_scores);
    const std::string command = "'" + (prefix / "bin" / "zel-report").string() + "' '" + data.string() + "' >'" +
                                root.file("report.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << root.read("report.txt");
    const std::string report = root.read("report.txt");
    // The answer key must be the installed one, with its path under the prefix, and not the copy
    // in the build folder.
    EXPECT_NE(report.find("Answer key:  " + (installed_course / "ze_zel.dat").string() + "\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("=== Tests in progress: 1 student ==="), std::string::npos) << report;
}

// The first run has to make the folder, copy the course and write a score file for "none". A score
// file put there afterwards must then come through the next run unchanged.
TEST_F(Installed, FirstRunMakesTheStudentsFolderAndLaterRunsKeepTheScoreFile) {
    {
        PtyScreen pty(launcher(), {}, student());
        ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
        ASSERT_TRUE(pty.wait_for_text("STUDENT: none")) << pty.screen_text();
        // The installed programs start each other from their folder.
        pty.send("e");
        ASSERT_TRUE(pty.wait_for_text("Clear score file : No")) << pty.screen_text();
        pty.send("n");
        // Waits for the question to go before looking for the student again, since the answer "n"
        // must lead back to the menu with the scores kept.
        ASSERT_TRUE(pty.wait_until([&] { return !pty.contains("Clear score file"); })) << pty.screen_text();
        EXPECT_TRUE(pty.wait_for_text("STUDENT: none")) << pty.screen_text();
        pty.send(Key::esc);
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);
    }
    // Goes by the installed names, so a file that was not copied fails at its name. The score file
    // is not among them and is checked by itself.
    for (const std::string& name : file_names(installed_course)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(read(folder / name), read(installed_course / name));
    }
    EXPECT_EQ(read(folder / "se_zel.dat"), fresh_scores("none"));
    // The current folder of the run must stay empty: the course works in the data folder, wherever
    // it was started.
    EXPECT_TRUE(fs::is_empty(elsewhere));

    write(folder / "se_zel.dat", ann_scores);
    run_to_menu("Ann Lee");
    EXPECT_EQ(read(folder / "se_zel.dat"), ann_scores);
}

// The first run leaves copies of the old course in the student's folder. Then the installed key
// and version are changed, and the next start must bring both over while the student's scores
// stay.
TEST_F(Installed, ANewerInstalledCourseUpdatesTheCourseFilesAndKeepsTheScoreFile) {
    run_to_menu("none");
    write(folder / "se_zel.dat", ann_scores);

    const std::string key = read(installed_course / "ze_zel.dat");
    // Two more bytes are enough to tell the new file from the old one, and the course still starts
    // with it.
    const std::string new_key = key + "\r\n";
    write(installed_course / "ze_zel.dat", new_key);
    write(installed_course / "course.version", "9.9.9 a newer course\n");
    run_to_menu("Ann Lee");
    EXPECT_EQ(read(folder / "ze_zel.dat"), new_key);
    EXPECT_EQ(read(folder / "course.version"), "9.9.9 a newer course\n");
    EXPECT_EQ(read(folder / "se_zel.dat"), ann_scores);
}

// The first run stays at its title screen while a second one is tried in the same folder, so the
// two overlap for certain.
TEST_F(Installed, OneRunPerFolderAndAKilledRunDoesNotBlock) {
    PtyScreen first(launcher(), {}, student());
    ASSERT_TRUE(first.wait_for_text("<SPACE BAR> CONTINUE")) << first.screen_text();

    std::string output;
    ExitInfo refused = run_to_end({}, student(), output);
    EXPECT_TRUE(refused.exited);
    EXPECT_EQ(refused.status, 1);
    // The refusal names the folder and the process holding it, which is the first launcher and not
    // the course it started. The terminal turns the line end into CR LF.
    EXPECT_EQ(output, "zel-english: the course is already running for this folder (" + folder.string() +
                          ", process " + std::to_string(first.pid()) + ")\r\n");
    EXPECT_TRUE(first.running());

    // SIGKILL cannot be caught, so the launcher has no chance to tidy up. The next run must start
    // in spite of whatever the killed one left behind.
    first.kill(SIGKILL);
    EXPECT_EQ(first.wait_exit().signal, SIGKILL);
    run_to_menu("none");
}

// The command's status says how the course ended: 0 whenever the student
// left it or it ended itself as asked, the course's own status for a fault,
// 128 + N for a course killed by signal N. The launcher outlives the course.
TEST_F(Installed, TheCommandEndsWithZeroForANormalEndAndOtherwiseWithTheFault) {
    run_to_menu("none");
    // Takes a run from the title screen to a menu that has finished drawing. It is a named
    // function because four of the five cases need it before they act.
    const std::function<void(PtyScreen&)> to_menu = [](PtyScreen& pty) {
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
        pty.wait_quiet();
    };
    // A road starts at the title screen and must bring the run to its end, because the loop waits
    // for the exit straight after it.
    struct Case {
        std::string what;
        std::function<void(PtyScreen&)> road;
        int status;
        bool terminal_restored = true;   // nothing restores it after SIGKILL
    } cases[] = {
        {"Esc at the title screen", [](PtyScreen& pty) { pty.send(Key::esc); }, 0},
        {"Esc at the menu", [&](PtyScreen& pty) { to_menu(pty); pty.send(Key::esc); }, 0},
        {"Ctrl-C at the menu", [&](PtyScreen& pty) { to_menu(pty); pty.send("\x03"); }, 0},
        {"SIGTERM to the launcher", [&](PtyScreen& pty) { to_menu(pty); pty.kill(SIGTERM); }, 0},
        {"the course killed",
         [&](PtyScreen& pty) {
             // Kills the launcher's child and not the launcher, which must live on to report 128 +
             // 9 = 137.
             to_menu(pty);
             ::kill(course_process(pty.pid()), SIGKILL);
         },
         128 + SIGKILL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PtyScreen pty(launcher(), {}, student());
        ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
        pty.wait_quiet();
        // Noted before the road acts, because the launcher's list of children is gone once it has
        // ended.
        const pid_t course = course_process(pty.pid());
        // A 0 must not reach the check below: kill(0, 0) would ask about the test's own process
        // group and succeed.
        ASSERT_GT(course, 0);
        c.road(pty);
        ExitInfo end = pty.wait_exit();
        ASSERT_TRUE(end.exited) << pty.screen_text();
        EXPECT_EQ(end.status, c.status);
        // Signal 0 sends nothing and just asks whether the process exists. A dead child that
        // nobody has waited for still counts as existing, so this also checks that the course was
        // reaped.
        EXPECT_EQ(::kill(course, 0), -1) << "the course still runs";
        if (c.terminal_restored) {
            EXPECT_EQ(pty.terminal_problems(), "");
        }
    }

    // A score file that holds nothing (the launcher never touches one): the
    // course says so and ends with 99.
    std::ofstream(folder / "se_zel.dat", std::ios::trunc).close();
    // The title screen comes up even with the empty score file; the fault shows after the key that
    // leads on to the menu.
    PtyScreen pty(launcher(), {}, student());
    ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
    pty.send(" ");
    ExitInfo end = pty.wait_exit();
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 99);
    EXPECT_TRUE(pty.contains("ERROR : I/O error READ_SCORES")) << pty.screen_text();
}

// From a shell with job control, as a student types it: a stop signal to
// the job (Ctrl-Z, where the course has not turned that key off) stops
// neither the course nor the command waiting for it, and leaving the course
// is success for the shell.
TEST_F(Installed, InAShellAStopSignalStopsNothingAndLeavingTheCourseIsSuccess) {
    run_to_menu("none");
    // An interactive bash gives the job a process group of its own. Without the startup files the
    // prompt and settings do not depend on the machine.
    PtyScreen shell("/bin/bash", {"bash", "--norc", "--noprofile", "-i"}, student({"PS1=$ "}));
    // The echo after && runs if the launcher returns 0, which is how the shell's view of the
    // ending is tested.
    shell.send("'" + launcher() + "' && echo 'the course ended well'\r");
    ASSERT_TRUE(shell.wait_for_text("<SPACE BAR> CONTINUE")) << shell.screen_text();
    shell.send(" ");
    ASSERT_TRUE(shell.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << shell.screen_text();
    shell.wait_quiet();
    const pid_t job = course_process(shell.pid());   // the launcher, leading the job's process group
    // With 0 the signal below would go to the test's own process group. The minus sign there sends
    // it to the whole job, launcher and course alike.
    ASSERT_GT(job, 0);
    ::kill(-job, SIGTSTP);
    // Leaves time for a stop to take effect before the keys that follow test whether the course
    // still answers.
    shell.wait_quiet(300);
    shell.send(Key::down);
    shell.wait_quiet();
    EXPECT_TRUE(shell.contains("ZEL ENGLISH MENU : TEST #2")) << shell.screen_text();
    shell.send(Key::esc);
    EXPECT_TRUE(shell.wait_for_text("the course ended well")) << shell.screen_text();
    // Bash reports a stopped job with this word, so its absence shows that the shell never saw the
    // job stop.
    EXPECT_FALSE(shell.contains("Stopped")) << shell.screen_text();
    shell.send("exit\r");
    EXPECT_TRUE(shell.wait_exit().exited);
}

// make uninstall: every file of the install manifest goes, with the folders
// of the installation's own; what else is in the prefix, and the students'
// folders, stay. A link planted in place of an installed file goes, not what
// it points to.
TEST_F(Installed, UninstallRemovesWhatTheManifestListsAndNothingElse) {
    // The first run gives the student a folder to lose. Its names are noted now and compared after
    // the uninstall.
    run_to_menu("none");
    const std::set<std::string> student_folder = tree(folder);
    std::string manifest;
    // Builds the manifest from what is in the prefix: one full path on a line, folders left out.
    // It is made before the extra files are added, so those are not listed and must survive.
    for (const std::string& entry : tree(prefix))
        if (entry.back() != '/') manifest += (prefix / entry).string() + "\n";
    write(root.path() / "manifest.txt", manifest);

    write(root.path() / "precious", "kept");
    fs::remove(prefix / "bin" / "zel-report");
    fs::create_symlink(root.path() / "precious", prefix / "bin" / "zel-report");
    write(prefix / "bin" / "other", "another program");
    write(prefix / "share" / "man" / "man1" / "other.1.gz", "another page");

    const std::string command = std::string("'") + ZEL_CMAKE + "' -DMANIFEST='" + root.file("manifest.txt") +
                                "' -P '" + ZEL_SOURCE_DIR + "/cmake/uninstall.cmake' >'" +
                                root.file("uninstall.log") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << root.read("uninstall.log");
    // Folders shared with other software stay, even lib, which is empty by now. The zel-english
    // folders below lib and share are gone.
    EXPECT_EQ(tree(prefix), (std::set<std::string>{"bin/", "bin/other", "lib/", "share/", "share/doc/", "share/man/",
                                                   "share/man/man1/", "share/man/man1/other.1.gz"}))
        << root.read("uninstall.log");
    EXPECT_EQ(read(root.path() / "precious"), "kept");
    EXPECT_EQ(tree(folder), student_folder);
    // The script removes the manifest too once its work is done.
    EXPECT_FALSE(fs::exists(root.path() / "manifest.txt"));
}

// The empty answer is a bare Enter and must count as no, as the capital N in the prompt says.
TEST_F(Installed, ResetAsksAndClearsOnlyOnYes) {
    struct Case {
        std::string answer;
        bool cleared;
    } cases[] = {{"n", false}, {"", false}, {"yes", true}};
    run_to_menu("none");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written again for each answer, so that a case does not depend on what the one before
        // left. The cleared file gets the name "none" back along with the fresh numbers.
        write(folder / "se_zel.dat", ann_scores);
        PtyScreen pty(launcher(), {launcher(), "--reset"}, student());
        ASSERT_TRUE(pty.wait_for_text("[y/N]")) << pty.screen_text();
        pty.send(c.answer + "\r");
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(read(folder / "se_zel.dat"), c.cleared ? fresh_scores("none") : ann_scores);
    }
}

// Three ways into the line mode: asked for by option, a terminal known to be dumb, and one with no
// description at all. The same prompt and the same ending are expected of each.
TEST_F(Installed, TheLineModeOnRequestAndWhereTheTerminalCannotPlaceTheCursor) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string term;
    } cases[] = {
        {"--plain", {"--plain"}, "xterm-256color"},
        {"TERM=dumb", {}, "dumb"},
        {"an unknown TERM", {}, "no-such-terminal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PtyOptions options = student();
        options.term = c.term;
        std::vector<std::string> argv = {launcher()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        PtyScreen pty(launcher(), argv, options);
        ASSERT_TRUE(pty.wait_for_text("Choose A, C, E or F; h for help, q to leave.")) << pty.screen_text();
        EXPECT_TRUE(pty.contains("Student: none")) << pty.screen_text();
        // The line mode reads whole lines, so the letter needs a Return, unlike the keys of the
        // full screen.
        pty.send("q\r");
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);   // the course's regular end
        // Lines of text only: no escape sequence took the screen.
        EXPECT_EQ(pty.output().find('\x1b'), std::string::npos);
        EXPECT_FALSE(pty.alt_screen_entries());
    }
    // Three visits that answered nothing must leave the score file as the first one made it.
    EXPECT_EQ(read(folder / "se_zel.dat"), fresh_scores("none"));
}

// The letter of question k's right answer in the installed course, and of a wrong one.
struct Letters {
    char right, wrong;
};
// Reads the answer from the installed files, so the review test does not have to carry a key of
// its own. A load that succeeds returns false.
Letters letters_of(const fs::path& course, int k) {
    QuestionFile file;
    EXPECT_FALSE(load_question_file(file, (course / test_question_file(file_of_question(k))).c_str()));
    const QuestionRecord r =
        read_record(file, file.question_starts[static_cast<std::size_t>(position_of_question(k))], test_header_layout);
    // A question offers either f, g, h, j or a, b, c, d, and the keys sent must come from its own
    // set.
    const char* letters = r.answer_set == letters_fghj ? "fghj" : "abcd";
    // The choice counts from 1. The wrong letter is the next one, going round at the end: choice 2
    // gives b and c, choice 4 gives d and a.
    return {letters[r.correct_choice - 1], letters[r.correct_choice % 4]};
}

// The spaced review on the days the schedule gives, the clock set by
// libfaketime: two wrong answers in the test on 10 March are not due that
// day; on 11 March leaving the course tells of them and the review brings
// them back; answered right they are due again on the 14th.
TEST_F(Installed, TheReviewBringsBackTheWrongAnswersOnTheirDays) {
    const std::string faketime = ZEL_FAKETIME_LIBRARY;
    ASSERT_TRUE(fs::exists(faketime)) << faketime << " is missing (make test installs libfaketime)";
    // Makes a student's run whose clock starts at the given time and goes on from there. UTC fixes
    // which calendar day that is, and the monotonic clock stays real so that waiting times are not
    // disturbed.
    auto at = [&](const std::string& when) {
        std::vector<std::string> env = {"TZ=UTC", "LD_PRELOAD=" + faketime, "FAKETIME=@" + when,
                                        "FAKETIME_DONT_FAKE_MONOTONIC=1"};
        // A sanitized build takes a library loaded before its runtime (the
        // option is ignored where no sanitizer runs).
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Options already set are kept and the new one joined with a colon: "a=1" becomes
        // "a=1:verify_asan_link_order=0".
        env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                      "verify_asan_link_order=0");
        return student(env);
    };
    auto to_menu = [](PtyScreen& pty) {
        ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
        pty.wait_quiet();
    };
    // Returns what the run wrote, so that the caller can look at the lines left for the shell. As
    // it returns a value it has to use EXPECT, since ASSERT needs a void function.
    auto leave = [](PtyScreen& pty) {
        pty.send(Key::esc);
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 0);
        pty.pump(50);
        return pty.output();
    };
    const Letters q1 = letters_of(installed_course, 1), q2 = letters_of(installed_course, 2),
                  q3 = letters_of(installed_course, 3);
    {
        PtyScreen pty(launcher(), {}, at("2026-03-10 10:00:00"));
        to_menu(pty);
        pty.send("a");
        ASSERT_TRUE(pty.wait_for_text("Press the SPACE BAR to begin the test.")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
        // In the test an answer leads straight to the next question, so three letters sent
        // together end at question 4. The first two are wrong and the third right, which puts two
        // questions in the review.
        pty.send(std::string{q1.wrong, q2.wrong, q3.right});
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  4")) << pty.screen_text();
        pty.send(Key::esc);
        ASSERT_TRUE(pty.wait_for_text("Test Mode in progress")) << pty.screen_text();
        // The wrong answers are not due on the day they were given, so the launcher must say
        // nothing of them yet.
        EXPECT_EQ(leave(pty).find("due for review"), std::string::npos);
    }
    std::string output;
    // Eight hours later but still 10 March: what counts is the calendar day, and the two questions
    // are named for tomorrow.
    ExitInfo end = run_to_end({"--review"}, at("2026-03-10 18:00:00"), output);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(output, "Nothing is due for review today; 2 questions fall due tomorrow, Wed 11 Mar 2026.\r\n");
    {
        PtyScreen pty(launcher(), {}, at("2026-03-11 09:00:00"));
        to_menu(pty);
        const std::string shell = leave(pty);
        // The reminder has to be the very end of the output, after the course has given the screen
        // back, or the student would not see it.
        EXPECT_TRUE(shell.ends_with("2 questions are due for review: zel-english --review\r\n")) << shell;
    }
    {
        PtyScreen pty(launcher(), {launcher(), "--review"}, at("2026-03-11 09:00:00"));
        ASSERT_TRUE(pty.wait_for_text("REVIEW:  1 OF 2")) << pty.screen_text();
        EXPECT_TRUE(pty.contains("QUESTION:   1")) << pty.screen_text();
        EXPECT_TRUE(pty.contains("ZEL ENGLISH - [Review]")) << pty.screen_text();
        // In the review an answer is followed by its explanation and a key leads on, so the
        // letters go one at a time here.
        pty.send(std::string(1, q1.right));
        ASSERT_TRUE(pty.wait_for_text("BEST ANSWER")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("REVIEW:  2 OF 2")) << pty.screen_text();
        EXPECT_TRUE(pty.contains("QUESTION:   2")) << pty.screen_text();
        pty.send(std::string(1, q2.right));
        ASSERT_TRUE(pty.wait_for_text("BEST ANSWER")) << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("-LAST QUESTION-")) << pty.screen_text();
        // Both were answered right on the 11th, and 11 + 3 = 14.
        EXPECT_TRUE(pty.contains("NEXT: 2 questions in 3 days, Sat 14 Mar 2026")) << pty.screen_text();
        const std::string shell = leave(pty);
        EXPECT_EQ(shell.find("due for review"), std::string::npos) << shell;
        EXPECT_EQ(pty.terminal_problems(), "");
    }
    // A second review on the same day finds nothing, which shows that the new dates were stored
    // when the first one ended.
    end = run_to_end({"--review"}, at("2026-03-11 20:00:00"), output);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(output, "Nothing is due for review today; 2 questions fall due in 3 days, Sat 14 Mar 2026.\r\n");
    {
        PtyScreen pty(launcher(), {launcher(), "--review"}, at("2026-03-14 08:00:00"));
        ASSERT_TRUE(pty.wait_for_text("REVIEW:  1 OF 2")) << pty.screen_text();
        const std::string shell = leave(pty);   // Esc at a question: both are still due
        EXPECT_TRUE(shell.ends_with("2 questions are due for review: zel-english --review\r\n")) << shell;
    }

    // Emptied after a yes; nothing is in review then.
    {
        PtyScreen pty(launcher(), {launcher(), "--review", "--forget"}, at("2026-03-14 08:00:00"));
        ASSERT_TRUE(pty.wait_for_text("[y/N]")) << pty.screen_text();
        EXPECT_TRUE(pty.contains("Its 2 questions leave the review")) << pty.screen_text();
        pty.send("yes\r");
        EXPECT_EQ(pty.wait_exit().status, 0);
        EXPECT_TRUE(pty.contains("The review queue is empty now.")) << pty.screen_text();
    }
    // On 20 March the two questions would be overdue if they were still queued, so this answer
    // shows that they are gone and not just put off.
    end = run_to_end({"--review"}, at("2026-03-20 08:00:00"), output);
    EXPECT_EQ(output.rfind("Nothing is in review: ", 0), 0u) << output;
}

// The launcher must find these faults before it takes the screen, so the output is one plain line
// for the shell and nothing else.
TEST_F(Installed, FaultsEndWithOneLineAndStatusOne) {
    write(root.path() / "home-file", "not a folder");
    fs::create_directory(root.path() / "papers");
    write(root.path() / "papers" / "notes.txt", "mine");
    struct Case {
        // A plain file stands where HOME should be, so no folder can be made below it.
        // XDG_DATA_HOME is given without a value, and the message expected has the folder under
        // HOME's .local/share.
        std::string what;
        std::vector<std::string> args, env;
        std::string line_start;
    } cases[] = {
        {"home cannot hold folders", {}, {"HOME=" + root.file("home-file"), "XDG_DATA_HOME"},
         "zel-english: cannot make the course folder " + root.file("home-file") + "/.local/share/zel-english: "},
        {"a folder of other files", {"--folder", root.file("papers")}, {},
         "zel-english: " + root.file("papers") + " is not a course folder: "},
        {"a wrong option", {"--fodler", "x"}, {}, "zel-english: unknown option '--fodler' (see"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string output;
        ExitInfo end = run_to_end(c.args, student(c.env), output);
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(end.status, 1);
        // Compares the start of the line only, as the rest may be the system's own wording.
        EXPECT_EQ(output.rfind(c.line_start, 0), 0u) << output;
        // The first line end must also be the last two bytes, so a second line or a missing line
        // end fails.
        EXPECT_EQ(output.find("\r\n"), output.size() - 2) << output;   // one line
    }
    // The refused folder must be left exactly as it was, with no course file copied in.
    EXPECT_EQ(file_names(root.path() / "papers"), std::set<std::string>{"notes.txt"});

    // With the installed course gone there is nothing to copy, and the launcher must notice that
    // before it makes the student's folder.
    fs::remove_all(installed_course);
    std::string output;
    ExitInfo end = run_to_end({}, student(), output);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(output, "zel-english: the installed course is missing: " + installed_course.string() +
                          " (reinstall zel-english)\r\n");
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace zel::e2e
