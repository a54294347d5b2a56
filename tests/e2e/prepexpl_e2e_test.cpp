// Explanation Mode with the real programs on a pseudo-terminal: started from
// the menu after a finished test, a search, an explanation, back to the menu;
// and a hang-up while a question waits. The score file is never touched.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "course_on_disk.h"
#include "clean_exit.h"
#include "pty_screen.h"
#include "question_course_files.h"

namespace zel::e2e {
namespace {

using namespace zel::testing;

// Builds a course folder with a finished test, drives the real programs in it by keys, and checks
// both the screen and that the score file keeps its bytes and its time stamp. The stamp is taken
// before the program starts, since a rewrite with the same bytes would show in nothing else. Each
// test declares the course before its PtyScreen, so the folder outlives the program running in it.
struct ExplanationCourse {
    TempFolder folder;
    std::string scores;
    ExplanationCourse() {
        copy_programs(folder, ZEL_BIN_DIR, {"prepmenu", "prepexpl"});
        write_question_course(folder, "zel_ex.hlp");
        write_menu_help(folder);
        // A finished test: every answer right but question 2's.
        std::string answers = right_answers();
        // Index 1 is question 2. Its right answer is H, digit 3, so it becomes 1, which the
        // explanation screen shows as choice F; had the right digit been 1, it would become 2, so
        // the answer is wrong either way.
        answers[1] = answers[1] == '1' ? '2' : '1';
        scores = score_file(answers, 600, "Ann", 4);
        folder.write("se_zel.dat", scores);
    }
    PtyOptions options() const { return in_folder(folder); }
    std::filesystem::file_time_type stamp() const {
        return std::filesystem::last_write_time(folder.path() / "se_zel.dat");
    }
};

// Expects the menu on the screen and ends at the choice of what to examine. ASSERT_TRUE returns
// from the function it stands in, so this helper must return void, and a failure leaves the
// helper, not the test.
void open_review(PtyScreen& pty) {
    ASSERT_TRUE(pty.wait_for_text("Test Mode completed")) << pty.screen_text();
    pty.send("b");
    ASSERT_TRUE(pty.wait_for_text("The instructions.")) << pty.screen_text();
    pty.send(" ");
    ASSERT_TRUE(pty.wait_for_text("Examine INCORRECT Answers")) << pty.screen_text();
}

TEST(ExplanationModeRoad, IncorrectFromTheBeginningThenBackToTheMenu) {
    ExplanationCourse course;
    const auto stamp = course.stamp();
    PtyScreen pty(course.folder.file("prepmenu"), {}, course.options());
    open_review(pty);
    pty.send(Key::f5);
    ASSERT_TRUE(pty.wait_for_text("Start from beginning")) << pty.screen_text();
    // Question 2 comes first although the start is "from beginning": question 1 was answered right
    // and is passed over.
    pty.send(Key::f1);
    ASSERT_TRUE(pty.wait_for_text("Stem of question 2.")) << pty.screen_text();
    pty.send(Key::f5);
    ASSERT_TRUE(pty.wait_for_text(" BEST ANSWER:  H")) << pty.screen_text();
    EXPECT_TRUE(pty.contains(" MY CHOICE:    F")) << pty.screen_text();
    EXPECT_TRUE(pty.contains("═ EXPLANATION ═")) << pty.screen_text();
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("Examine ALL Questions")) << pty.screen_text();
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("Test Mode completed")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_TRUE(pty.contains("STUDENT: Ann")) << pty.screen_text();
    EXPECT_EQ(course.folder.read("se_zel.dat"), course.scores);
    EXPECT_EQ(course.stamp(), stamp);
}

TEST(ExplanationModeRoad, AHangUpEndsAtOnceAndLeavesTheFileAlone) {
    for (int sig : {SIGHUP, SIGTERM}) {
        ExplanationCourse course;
        const auto stamp = course.stamp();
        PtyScreen pty(course.folder.file("prepexpl"), {}, course.options());
        ASSERT_TRUE(pty.wait_for_text("The instructions.")) << pty.screen_text();
        pty.send(" ");
        pty.send(Key::f1);
        // The first F1 stands where F5 stood in the test above, so the walk begins at question 1
        // and not at the wrong answer.
        pty.send(Key::f1);
        ASSERT_TRUE(pty.wait_for_text("Stem of question 1.")) << pty.screen_text();
        pty.kill(sig);
        SCOPED_TRACE(sig);
        expect_clean_exit(pty, 157);
        EXPECT_EQ(course.folder.read("se_zel.dat"), course.scores);
        EXPECT_EQ(course.stamp(), stamp);
    }
}

}  // namespace
}  // namespace zel::e2e
