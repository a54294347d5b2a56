// Test Mode with the real programs on a pseudo-terminal: started from the
// menu, left, resumed with the time that was left, finished; and a hang-up
// while a question waits.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "course_on_disk.h"
#include "clean_exit.h"
#include "pty_screen.h"
#include "question_course_files.h"

namespace zel::e2e {
namespace {

using zel::testing::passage_file_text;
using zel::testing::question_file_text;
using zel::testing::test_help_text;

// Plays Test Mode through the real programs and reads the result from two sides, the screen and
// the lines of the score file. A test builds the course, starts prepmenu or preptest in its
// folder, passes the instructions with start_questions and answers by keys; after the program has
// left the question, score_lines shows what was saved. Since the clock is real, times are checked
// by bounds or against each other, while answers and status are checked exactly.
struct TestModeCourse {
    TempFolder folder;
    TestModeCourse() {
        copy_programs(folder, ZEL_BIN_DIR, {"prepmenu", "preptest"});
        write_question_course(folder, "zel_e.hlp");
        write_menu_help(folder);
        // A fresh score file of six lines: the name, two times of 2700 seconds, status 0, 99, and
        // one digit for each of the 75 questions, 0 while unanswered. The last line has no line
        // end.
        folder.write("se_zel.dat", "Ann\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0'));
    }
    PtyOptions options() const { return in_folder(folder); }
    // The lines of the score file.
    std::vector<std::string> score_lines() const {
        std::vector<std::string> lines;
        std::string text = folder.read("se_zel.dat");
        // Running while at <= size keeps the last line, which has no CR LF: end becomes the size,
        // the rest is pushed, and at = size + 2 ends the loop. An empty file gives one empty line,
        // so the checks for 6 lines fail on it.
        for (std::size_t at = 0; at <= text.size();) {
            std::size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

// The seconds the clock of the question screen shows, or -1.
int clock_seconds(const PtyScreen& pty) {
    std::string row = pty.row_text(1);
    std::size_t at = row.find("TIME LEFT:");
    if (at == std::string::npos) return -1;
    // The label is 10 characters long; three columns of minutes follow, then a separator, then two
    // columns of seconds. With " 44:59" after the label the result is 44 * 60 + 59 = 2699; stoi
    // skips the leading blank.
    return std::stoi(row.substr(at + 10, 3)) * 60 + std::stoi(row.substr(at + 14, 2));
}

void start_questions(PtyScreen& pty) {
    ASSERT_TRUE(pty.wait_for_text("The instructions.")) << pty.screen_text();
    pty.send(" ");
}

TEST(TestModeRoad, LeaveResumeWithTheTimeLeftAndFinish) {
    TestModeCourse course;
    PtyScreen pty(course.folder.file("prepmenu"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress")) << pty.screen_text();

    pty.send("a");
    start_questions(pty);
    ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
    EXPECT_TRUE(pty.wait_for_text("Stem of question 1."));
    // Odd questions take A to D and even ones F to J, so a, g and c are the first, second and
    // third choice of questions 1 to 3 and are saved as 1, 2 and 3.
    pty.send("agc");
    ASSERT_TRUE(pty.wait_for_text("QUESTION:  4")) << pty.screen_text();
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode in progress")) << pty.screen_text();
    pty.wait_quiet();
    // While a test is in progress the menu offers neither B, the explanations, nor C, the
    // tutorial; A stays, to resume it.
    EXPECT_EQ(offered_options(pty), "AEF");
    std::vector<std::string> saved = course.score_lines();
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_EQ(saved[3], "1");
    EXPECT_EQ(saved[5], "123" + std::string(72, '0'));
    int time_left = std::stoi(saved[1]);
    EXPECT_LE(time_left, 2700);

    pty.send("a");
    start_questions(pty);
    ASSERT_TRUE(pty.wait_for_text("QUESTION:  4")) << pty.screen_text();
    ASSERT_TRUE(pty.wait_for_text("Stem of question 4.")) << pty.screen_text();
    // clock_seconds gives -1 until the clock is drawn, and the comparisons below need a real time.
    ASSERT_TRUE(pty.wait_until([&] { return clock_seconds(pty) >= 0; })) << pty.screen_text();
    // The clock starts again from the time saved; a loaded machine (a
    // sanitizer build among many tests) may take some seconds to show it.
    EXPECT_LE(clock_seconds(pty), time_left);
    EXPECT_GE(clock_seconds(pty), time_left - 60);

    // Enter skips each remaining question up to the last one.
    pty.send(std::string(72, '\r'));
    ASSERT_TRUE(pty.wait_for_text("-LAST QUESTION-", 15000)) << pty.screen_text();
    EXPECT_TRUE(pty.contains("<SPACE BAR> REVIEW TEST :  <ESC> EXIT"));
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode completed")) << pty.screen_text();
    pty.wait_quiet();
    // With the test finished, A is gone and B, the explanations, has opened.
    EXPECT_EQ(offered_options(pty), "BDEF");
    saved = course.score_lines();
    EXPECT_EQ(saved[3], "4");
    EXPECT_EQ(saved[5], "123" + std::string(72, '9'));

    pty.send(Key::esc);
    expect_clean_exit(pty, 157);
}

// Every signal that would end the program saves the answers as SIGTERM does.
TEST(TestModeRoad, AHangupOrCtrlCAtAQuestionSavesTheAnswersSoFar) {
    struct Case {
        const char* name;
        int signal;          // sent to the program, or 0: `typed` typed
        const char* typed;
    } cases[] = {{"SIGHUP", SIGHUP, ""},   {"SIGQUIT", SIGQUIT, ""}, {"Ctrl-C", 0, "\x03"},
                 {"Ctrl-\\", 0, "\x1c"},    {"SIGUSR1", SIGUSR1, ""}, {"SIGUSR2", SIGUSR2, ""},
                 {"SIGALRM", SIGALRM, ""}, {"SIGVTALRM", SIGVTALRM, ""}, {"SIGPROF", SIGPROF, ""},
                 {"SIGXCPU", SIGXCPU, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModeCourse course;
        PtyScreen pty(course.folder.file("preptest"), {}, course.options());
        start_questions(pty);
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
        pty.send("ag");
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  3")) << pty.screen_text();
        // Typed cases go through the terminal as a student's key would, the others straight to the
        // process; both must end in the same saved file.
        if (c.signal) pty.kill(c.signal);
        else pty.send(c.typed);
        expect_clean_exit(pty, 157);
        std::vector<std::string> saved = course.score_lines();
        ASSERT_EQ(saved.size(), 6u);
        EXPECT_EQ(saved[0], "Ann");
        // How many seconds have passed is not known here, but a save has to leave the same value
        // in both time lines.
        EXPECT_EQ(saved[1], saved[2]);
        EXPECT_EQ(saved[3], "1");
        EXPECT_EQ(saved[4], "99");
        EXPECT_EQ(saved[5], "12" + std::string(73, '0'));
    }
}

// A crash saves nothing from the broken state: the file stays as last
// saved, whole, and the terminal is put back.
TEST(TestModeRoad, ACrashSignalRestoresTheTerminalAndLeavesTheLastSavedFile) {
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
        SCOPED_TRACE(signal);
        TestModeCourse course;
        // Taken before the start, so it holds no answers. The two typed below must not appear in
        // the file after the crash.
        const std::string saved = course.folder.read("se_zel.dat");
        PtyScreen pty(course.folder.file("preptest"), {}, course.options());
        start_questions(pty);
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
        pty.send("ag");
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  3")) << pty.screen_text();
        pty.kill(signal);
        ExitInfo end = pty.wait_exit();
        // The program has to put the terminal back and still die of the very signal it got, so
        // that its parent sees a crash and not an ordinary exit.
        EXPECT_EQ(end.signal, signal);
        EXPECT_FALSE(pty.alt_screen());
        EXPECT_EQ(pty.terminal_problems(), "");
        EXPECT_EQ(course.folder.read("se_zel.dat"), saved);
        EXPECT_EQ(course.score_lines().size(), 6u);
    }
}

TEST(TestModeRoad, CtrlCInTestModeSavesAndTheMenuComesBack) {
    for (const char* interrupt : {"\x03", "\x1c"}) {
        SCOPED_TRACE(interrupt[0] == 3 ? "Ctrl-C" : "Ctrl-\\");
        TestModeCourse course;
        PtyScreen pty(course.folder.file("prepmenu"), {}, course.options());
        ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress")) << pty.screen_text();
        pty.send("a");
        start_questions(pty);
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
        pty.send("ag");
        ASSERT_TRUE(pty.wait_for_text("QUESTION:  3")) << pty.screen_text();
        // The key is typed at the terminal that the menu shares with preptest, and the menu is
        // waiting there for its child.
        pty.send(interrupt);
        ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode in progress")) << pty.screen_text();
        pty.wait_quiet();
        EXPECT_TRUE(pty.running()) << "the menu must outlive its child's interrupt";
        EXPECT_EQ(offered_options(pty), "AEF");
        EXPECT_EQ(course.score_lines()[5], "12" + std::string(73, '0'));
        pty.send(Key::esc);
        expect_clean_exit(pty, 157);
    }
}

TEST(TestModeRoad, AltKeysAndUnknownSequencesNeitherLeaveNorEndTheTest) {
    TestModeCourse course;
    // Status 1 resumes the test at the first question still 0. With 74 skipped ones before it that
    // is question 75, so a single Enter below leads to -LAST QUESTION-.
    course.folder.write("se_zel.dat", "Ann\r\n2700\r\n2700\r\n1\r\n99\r\n" + std::string(74, '9') + "0");
    PtyScreen pty(course.folder.file("preptest"), {}, course.options());
    start_questions(pty);
    ASSERT_TRUE(pty.wait_for_text("QUESTION: 75")) << pty.screen_text();
    // The second literal is in two pieces because a is a hexadecimal digit: "\x1ba" would be read
    // as one escape with the value 0x1BA. The x in the first one is no such digit and needs no
    // split.
    for (const char* slip : {"\x1bx", "\x1b" "a", "\x1b[200~"}) {
        pty.send(slip);
        // A program that took the Esc for a wish to leave needs a moment to exit; without this
        // pause the check below could still find it running.
        pty.wait_quiet(200);
        // slip + 1 leaves the leading Esc byte out of the failure message.
        ASSERT_TRUE(pty.running()) << "at the question, after " << slip + 1;
    }
    // Also shows that Alt-A was not taken as an answer: a plain a is valid at an odd question and
    // would have moved on to -LAST QUESTION-.
    EXPECT_TRUE(pty.contains("QUESTION: 75"));
    pty.send("\r");
    ASSERT_TRUE(pty.wait_for_text("-LAST QUESTION-")) << pty.screen_text();
    for (const char* slip : {"\x1bx", "\x1b\x1b", "\x1bOz"}) {
        pty.send(slip);
        pty.wait_quiet(200);
        ASSERT_TRUE(pty.running()) << "at -LAST QUESTION-, after " << slip + 1;
    }
    EXPECT_TRUE(pty.contains("-LAST QUESTION-"));
    // Space starts the review at question 1, which shows that the program still obeys ordinary
    // keys after the slips.
    pty.send(" ");
    ASSERT_TRUE(pty.wait_for_text("QUESTION:  1")) << pty.screen_text();
    pty.send(Key::esc);   // a lone Esc still leaves at once
    expect_clean_exit(pty, 157, 2000);
}

}  // namespace
}  // namespace zel::e2e
