// Tutorial Mode with the real programs on a pseudo-terminal: started from the
// menu on a fresh score file, left after two questions and resumed; and a
// closed terminal at a question, after which the answers given are saved.
#include <gtest/gtest.h>

#include <string>

#include "course_on_disk.h"
#include "pty_screen.h"
#include "question_course_files.h"

namespace zel::e2e {
namespace {

using namespace zel::testing;

struct TutorialCourse {
    TempFolder folder;
    TutorialCourse() {
        copy_programs(folder, ZEL_BIN_DIR, {"prepmenu", "preptutr"});
        write_question_course(folder, "zel_et.hlp");
        write_menu_help(folder);
        folder.write("se_zel.dat", score_file("", 2700, "Ann", 0));
    }
    PtyOptions options() const { return in_folder(folder); }
    std::string answers() const {
        std::string text = folder.read("se_zel.dat");
        return text.substr(text.rfind('\n') + 1);
    }
};

void send_and_wait(PtyScreen& pty, const std::string& keys, const std::string& text) {
    pty.send(keys);
    ASSERT_TRUE(pty.wait_for_text(text)) << pty.screen_text();
}

TEST(TutorialModeRoad, TwoQuestionsLeaveAndResume) {
    TutorialCourse course;
    PtyScreen pty(course.folder.file("prepmenu"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("No options in progress")) << pty.screen_text();
    send_and_wait(pty, "c", "The instructions.");
    send_and_wait(pty, " ", "Stem of question 1.");
    send_and_wait(pty, "b", "BEST ANSWER B");              // question 1: right at once
    send_and_wait(pty, " ", "Stem of question 2.");
    send_and_wait(pty, "f", "INCORRECT CHOICE F");         // question 2: wrong twice
    send_and_wait(pty, " ", "[*]");
    send_and_wait(pty, "g", "INCORRECT CHOICE G");
    send_and_wait(pty, " ", "BEST ANSWER H");
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("Tutorial Mode in progress")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_EQ(offered_options(pty), "CEF");
    EXPECT_EQ(course.answers(), "21" + std::string(83, '0'));

    send_and_wait(pty, "c", "The instructions.");
    send_and_wait(pty, " ", "Stem of question 3.");
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("Tutorial Mode in progress")) << pty.screen_text();
    pty.send(Key::esc);
    EXPECT_EQ(pty.wait_exit().status, 157);
}

TEST(TutorialModeRoad, AClosedTerminalSavesTheAnswersGiven) {
    TutorialCourse course;
    PtyScreen pty(course.folder.file("preptutr"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("The instructions.")) << pty.screen_text();
    send_and_wait(pty, " ", "Stem of question 1.");
    send_and_wait(pty, "c", "INCORRECT CHOICE C");
    pty.wait_quiet();
    pty.hang_up();
    ExitInfo end = pty.wait_exit();      // the terminal is gone: nothing to restore
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.status, 157);
    EXPECT_EQ(course.answers(), "3" + std::string(84, '0'));
    EXPECT_NE(course.folder.read("se_zel.dat").find("\r\n5\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zel::e2e
