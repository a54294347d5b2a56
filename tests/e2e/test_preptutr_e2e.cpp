// Tutorial Mode with the real programs on a pseudo-terminal: started from the
// menu on a fresh score file, left after two questions and resumed; and a
// closed terminal at a question, after which the answers given are saved.
#include <gtest/gtest.h>

#include <string>

#include "pty_screen.h"
#include "question_course_files.h"

namespace zel::e2e {
namespace {

using namespace zel::testing;

// The folder each test runs in, with copies of both programs beside the course files, so that what
// a run saves can be read back afterwards. Each test builds its own, so neither sees the other's
// score file.
struct TutorialCourse {
    TempFolder folder;
    TutorialCourse() {
        for (const char* program : {"prepmenu", "preptutr"})
            folder.copy_program(std::string(ZEL_BIN_DIR) + "/" + program, program);
        // File f goes with passage 5 + f, written with two digits: f = 1 gives "zelv06", f = 4
        // "zelv09", and f = 5 drops the extra zero for "zelv10".
        for (int f = 1; f <= 5; ++f) {
            std::string stem = "zelv" + std::string(f < 5 ? "0" : "") + std::to_string(5 + f);
            folder.write(stem + ".dat", dos_lines(question_file_text(f)));
            folder.write(stem + ".p1", dos_lines(passage_file_text(5 + f)));
        }
        folder.write("zel_et.hlp", dos_lines(test_help_text()));
        folder.write("menu1.hlp", dos_lines("  2" + std::string(24, ' ') + "  2\nMenu help\n"));
        folder.write("se_zel.dat", score_file("", 2700, "Ann", 0));
    }
    // The programs must start inside the folder, since they find the course files and save the
    // scores there.
    PtyOptions options() const {
        PtyOptions o;
        o.cwd = folder.path().string();
        return o;
    }
    // The answers are the score file's last line, which has no line end after it; a line feed at
    // the very end would make this return an empty string.
    std::string answers() const {
        std::string text = folder.read("se_zel.dat");
        return text.substr(text.rfind('\n') + 1);
    }
};

// The letters of the options the menu marks as offered.
std::string offered_options(const PtyScreen& pty) {
    std::string letters;
    // The six options stand on every second row from 6 to 16, so "CEF" means a bracket in column
    // 24 of rows 10, 14 and 16.
    for (int i = 0; i < 6; ++i)
        if (pty.char_at(6 + 2 * i, 24) == U'[') letters += static_cast<char>('A' + i);
    return letters;
}

// A failed ASSERT_TRUE returns from this helper only: the test that called it goes on with its
// next step.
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
    // The awaited text can arrive before the rest of the menu is drawn; the brackets are read from
    // the screen only once output has stopped.
    pty.wait_quiet();
    EXPECT_EQ(offered_options(pty), "CEF");
    // One digit a question, 85 in all: 2 for question 1, right at once, 1 for question 2, missed
    // twice, and 0 for the 83 not yet answered.
    EXPECT_EQ(course.answers(), "21" + std::string(83, '0'));

    send_and_wait(pty, "c", "The instructions.");
    send_and_wait(pty, " ", "Stem of question 3.");
    // Question 3 is left unanswered here; the point is that the second start went on from it and
    // not from question 1.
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
    // One wrong try and no second one: this state, halfway through a question, is what must be
    // saved as the digit 3.
    send_and_wait(pty, "c", "INCORRECT CHOICE C");
    pty.wait_quiet();
    pty.hang_up();
    ExitInfo end = pty.wait_exit();
    EXPECT_TRUE(end.exited);
    EXPECT_EQ(end.status, 157);
    EXPECT_EQ(course.answers(), "3" + std::string(84, '0'));
    // The file must also hold a line with 5 alone, the status of a tutorial in progress, so that
    // the menu can offer to resume it.
    EXPECT_NE(course.folder.read("se_zel.dat").find("\r\n5\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zel::e2e
