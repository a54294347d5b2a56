/*
 * Checks what Test Mode draws: the question screen, its windows and messages, and the errors for
 * missing files. The tests put the program in a given state through the score file and the
 * scripted keys, let it run until it waits, then compare text and colour attributes cell by cell
 * through expect_cells. Several also check that a window or message gives back the screen, or
 * leaves the score file, as it was.
 */
#include <gtest/gtest.h>

#include "screen.h"
#include "preptest_course.h"

namespace zel::testing {
namespace {

// A run of text expected from one screen position on, with a single attribute; a line in two
// colours therefore takes two cells.
struct Cell {
    int row, col;
    std::string text;
    int attr;
};

void expect_cells(const TestCourse& t, const std::vector<Cell>& cells) {
    for (const Cell& c : cells) {
        EXPECT_EQ(t.at(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row << "," << c.col;
        // Blanks are compared as text but not by attribute, so a colour difference on an empty
        // cell goes unnoticed.
        for (int i = 0; i < static_cast<int>(c.text.size()); ++i)
            if (c.text[i] != ' ') {
                EXPECT_EQ(t.con.attr_at(c.row, c.col + i), c.attr) << c.row << "," << c.col + i;
            }
    }
}

// With no key in the script the program stops at its first page. The blank area on row 1 is where
// the clock appears later.
TEST(PreptestScreen, TheInstructionsComeFirstWithTheClockNotYetShown) {
    TestCourse t;
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {{4, 5, "The instructions.", 7}, {5, 5, "Space starts.", 7}});
    EXPECT_EQ(t.con.char_at(3, 4), static_cast<char>(218));
    EXPECT_EQ(t.con.attr_at(3, 4), attr::reverse);            // the help frame style
    EXPECT_EQ(t.at(1, 56, 16), std::string(16, ' '));
}

TEST(PreptestScreen, AFreshTestOpensAtQuestionOneLaidOutAsTheScreenTableSays) {
    TestCourse t;
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {
        {0, 25, " ZEL ENGLISH - [Test Mode] ", 7},
        {1, 3, "STUDENT: ", 7},
        {1, 12, "Ann", 3},
        {1, 56, "TIME LEFT: 45:00", 12},
        {3, 4, "P6 line 2", 3},
        {4, 4, "P6 line 3", 14},
        {8, 4, "P6 line 7", 14},
        {10, 3, "QUESTION: ", 7},
        {10, 13, " 1", 14},
        {11, 3, "Stem of question 1.", 3},
        {12, 3, "A. one   B. two", 3},
        {13, 3, "C. three D. four", 3},
        {22, 1, " SKIP   A     B     C     D", 7},
        {23, 1, " [", 7},
        {23, 3, "X", 3},                                       // the mark, on SKIP
        {23, 4, "]   [ ]   [ ]   [ ]   [ ]  :", 7},
        {23, 34, "PASSAGE| Line <\x18> <\x19>, Full <Home>", 7},
        {24, 0, " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS", 7},
    });
    EXPECT_EQ(t.at(14, 3, 20), std::string(20, ' '));          // explanations are not shown
    EXPECT_EQ(t.con.cursor_row, 23);                           // the cursor waits beside the mark
    EXPECT_EQ(t.con.cursor_col, 4);
    EXPECT_EQ(t.con.char_at(2, 3), static_cast<char>(218));    // passage window frame
    EXPECT_EQ(t.con.char_at(9, 75), static_cast<char>(217));
}

// A name is data: "@", "{" and "}" are shown as typed and change the look
// of nothing after them.
TEST(PreptestScreen, ANameWithMarkupCharactersIsShownAsTyped) {
    TestCourse t;
    // The name holds the markup characters themselves, and the cells checked below include ones to
    // its right and further down the screen.
    t.folder.write("se_zel.dat", fresh_score_file("Kim@Home{x}"));
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {
        {1, 12, "Kim@Home{x}", 3},
        {1, 56, "TIME LEFT: 45:00", 12},
        {11, 3, "Stem of question 1.", 3},
        {22, 1, " SKIP   A     B     C     D", 7},
        {23, 3, "X", 3},
    });
}

TEST(PreptestScreen, ATestLeftAtQuestionTwentyOneResumesThereInTheSecondFile) {
    TestCourse t;
    // Twenty answers resume at question 21, which lies in the second file (questions 16 to 30) and
    // so brings passage P7. The 1500 seconds show as 25:00, and the mark is on SKIP because the
    // question has no answer yet.
    t.folder.write("se_zel.dat", score_file(given_answers(20), 1500));
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 21);
    expect_cells(t, {{11, 3, "Stem of question 21.", 3}, {3, 4, "P7 line 2", 3}, {1, 56, "TIME LEFT: 25:00", 12}});
    EXPECT_EQ(t.mark_column(), 3);
}

TEST(PreptestScreen, WithEveryQuestionShownTheTestIsCompletedAndTheFileLeftAlone) {
    TestCourse t;
    const std::string before = score_file(given_answers(75), 321);
    t.folder.write("se_zel.dat", before);
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {
        {16, 28, " SESSION STATUS ", 7},
        {18, 28, "-TEST COMPLETED-", 12},
        {23, 26, "<SPACE BAR> CONTINUE", 7},
    });
    EXPECT_EQ(t.con.char_at(16, 10), static_cast<char>(201));   // double frame
    // Exit status 157 alone would not tell Esc from Space. That no key is left over shows the
    // program read past Esc and ended on the Space.
    t.con.keys({key::space, key::esc, key::space});
    TestCourse::Outcome end = t.run();
    EXPECT_EQ(end.status, 157);
    EXPECT_EQ(t.con.keys_left(), 0u);                            // Esc did not leave the message
    EXPECT_EQ(t.scores(), before);
}

TEST(PreptestScreen, QuestionsOnTheSamePassageKeepItScrolledAndANewPassageStartsAtItsTop) {
    TestCourse t;
    t.folder.write("se_zel.dat", score_file(given_answers(14)));
    t.con.keys({key::space, key::up, key::up, 'b'});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 16);
    EXPECT_EQ(t.at(3, 4, 9), "P7 line 2");

    t.folder.write("se_zel.dat", score_file(""));
    t.con.keys({key::space, key::up, key::up, 'b', key::down});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 2);
    EXPECT_EQ(t.at(3, 4, 9), "P6 line 3");
    EXPECT_EQ(t.at(8, 4, 9), "P6 line 8");
}

// The digits 12399 are three answers and two skips, five viewed in all. Question 6, on screen
// behind the window, is not counted.
TEST(PreptestScreen, StatusWindowCountsViewedAnsweredAndSkipped) {
    TestCourse t;
    t.folder.write("se_zel.dat", score_file("12399", 305));
    t.con.keys({key::space, key::f8});
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {
        {16, 28, " SESSION STATUS ", 7},
        {18, 28, "TIME LEFT:  5:05", 12},
        {19, 25, " Questions viewed        5", 13},
        {20, 25, " Questions answered      3", 13},
        {21, 25, " Questions skipped       2", 13},
        {23, 26, "<SPACE BAR> CONTINUE", 7},
    });
}

// The screen is recorded after Right has moved the mark to the first choice, so a window that put
// the mark back on SKIP would be caught. Some scripts also press a key that must not close the
// window: if Enter closed the status window, the Space after it would move the mark and change the
// screen.
TEST(PreptestScreen, ModalWindowsGiveTheQuestionScreenBackUnchanged) {
    struct Case {
        const char* name;
        std::vector<int> keys;
    } cases[] = {
        {"status window", {key::f8, key::enter, key::space}},
        {"help page", {key::f1, key::esc, key::space}},
        {"full passage", {key::home, key::page_up, key::esc, key::end}},
        {"clock off and on", {key::f7, key::f7}},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.con.keys({key::space, key::right});
        EXPECT_TRUE(t.run().waiting);
        const auto question_screen = t.con.video;
        t.con.keys({key::space, key::right});
        for (int k : c.keys) t.con.keys({k});
        EXPECT_TRUE(t.run().waiting) << c.name;
        EXPECT_EQ(t.con.video, question_screen) << c.name;
    }
}

TEST(PreptestScreen, HomeShowsTheWholePassageInPages) {
    TestCourse t;
    t.con.keys({key::space, key::home, key::page_up});
    EXPECT_TRUE(t.run().waiting);
    expect_cells(t, {{4, 5, "P6 line 20", 3}, {22, 5, "P6 line 38", 3}, {23, 5, " <Pg Up> :  <Pg Dn> :  <End> ", 7}});
}

TEST(PreptestScreen, AShortLastFileEndsTheTestAfterItsLastQuestion) {
    TestCourse t;
    // The fifth file now has 10 questions, so the test ends at 4 * 15 + 10 = 70 and the end must
    // follow from the file, not from a fixed 75.
    t.folder.write_dos("zelv10.dat", question_file_text(5, 10));
    t.folder.write("se_zel.dat", score_file(given_answers(69)));
    t.con.keys({key::space, key::enter});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 70);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");

    // With all of its questions answered nothing is left to show.
    t.folder.write("se_zel.dat", score_file(given_answers(70)));
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 16), "-TEST COMPLETED-");
}

// The keys bring each case to the point where its file is first needed: none for the help and
// score files, Space for the first question and passage files, and fifteen answers for the second
// question file. The letters alternate because odd questions take A to D and even ones F to J.
TEST(PreptestScreen, AMissingFileEndsTheProgramWithItsLabelAndWritesNothing) {
    struct Case {
        const char* file;
        std::vector<int> keys;
        const char* error;
    } cases[] = {
        {"zel_e.hlp", {}, "ERROR : can't open file HELP_FILE"},
        {"se_zel.dat", {}, "ERROR : can't open file READ_SCORES"},
        {"zelv06.dat", {key::space}, "ERROR : can't open file READ_FILE"},
        {"zelv06.p1", {key::space}, "ERROR : can't open file PAR_FILE"},
        {"zelv07.dat", {key::space, 'a', 'f', 'a', 'f', 'a', 'f', 'a', 'f', 'a', 'f', 'a', 'f', 'a', 'f', 'a'},
         "ERROR : can't open file READ_FILE"},
    };
    for (const Case& c : cases) {
        TestCourse t;
        // Read before the removal, since one case removes the score file itself; that case is left
        // out of the comparison below for the same reason.
        const std::string before = t.scores();
        t.folder.remove(c.file);
        for (int k : c.keys) t.con.keys({k});
        TestCourse::Outcome end = t.run();
        EXPECT_EQ(end.status, 99) << c.file;
        EXPECT_EQ(end.exit_text.substr(0, end.exit_text.find('\n')), c.error) << c.file;
        if (std::string(c.file) != "se_zel.dat") {
            // Holds even after fifteen typed answers: ending on this error does not save them.
            EXPECT_EQ(t.scores(), before) << c.file;
        }
    }
}

}  // namespace
}  // namespace zel::testing
