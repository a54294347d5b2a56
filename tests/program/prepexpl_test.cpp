// Explanation Mode on the memory console: the review of one question (choice
// box, EXPLANATION window, keys), the option selection and the search.
#include <gtest/gtest.h>

#include <filesystem>

#include "learning_record.h"
#include "explanation_session.h"
#include "question_course.h"
#include "question_file.h"

namespace zel::testing {
namespace {

// The keys that take a run from the introduction page to the first question
// shown: Space, a review mode, a start point.
constexpr int all_questions = key::f1, correct_only = key::f3, incorrect_only = key::f5;
// The mode keys above are reused here, so position alone decides the meaning: F1 as the second key
// of a run picks all questions, as the third it picks question 1.
constexpr int from_1 = key::f1, from_16 = key::f3, from_46 = key::f7, from_61 = key::f9;

// One object can serve several runs. begin() queues keys, run() starts the program from its
// introduction page and works through them; when they give out before the program ends, the result
// has exited false and the screen stands as the last key left it, ready to be examined.
struct ExplCourse : QuestionCourse {
    explicit ExplCourse(const std::string& answers = right_answers())
        : QuestionCourse("zel_ex.hlp", score_file(answers, 1200, "Ann", 4)) {}
    RunResult run() {
        return run_program([&] { prepexpl_main(con, 0, nullptr); });
    }
    // Starts a run: the introduction page, then mode and start point.
    ExplCourse& begin(int mode, int start) {
        // The order matters, as these keys go to three pages one after the other. Keys meant for
        // the question itself are queued after begin(), which returns the object for that
        // chaining.
        con.keys({key::space, mode, start});
        return *this;
    }
    // Two columns are enough for questions 1 to 75. atoi skips a leading blank, and a field
    // without a number reads as 0, which matches no question.
    int question_on_screen() const { return std::atoi(con.text(10, 14, 2).c_str()); }
};

// Question 1 with the blocks of the worked example: 3, 2, 4 and 5 lines,
// the right answer the fourth.
FixtureRecord example_record() {
    FixtureRecord r = standard_record(1);
    r.correct = 4;
    for (int c = 0; c < 4; ++c)
        r.blocks[static_cast<std::size_t>(c)] =
            numbered_lines("B" + std::to_string(c + 1) + " line", std::array<int, 4>{3, 2, 4, 5}[static_cast<std::size_t>(c)]);
    // The answers take rows 1 to 4 below the stem's first line on screen row 11, so the fourth
    // answer's label is looked for at row 15.
    r.rows = {1, 2, 3, 4};
    return r;
}

std::string answers_with_first(char code) { return std::string(1, code) + right_answers().substr(1); }

// Each case makes two runs over the same files: the first stops at the question to look at the
// choice box, the second starts over and opens the window with F5. Codes '9' and '0' both come out
// as "skipped".
TEST(PrepexplQuestion, TheExplanationWindowHoldsTheAnswerGivenAndTheBestOne) {
    struct Line {
        int row;
        std::string text;
        int attribute;
    };
    struct Case {
        const char* name;
        char answer;
        std::string box_given;       // choice box: the student's answer and where it starts
        int box_given_col;
        int box_colour;
        // The bottom frame stays on row 22, so the window grows upwards: the top row is 21 less
        // the number of interior rows. Wrong answer 2 needs a heading and 2 lines, then a heading
        // and 5 lines, 9 rows in all, giving 12; a skipped one needs 2 + 6 = 8, giving 13.
        int top;                     // EXPLANATION window's top row
        std::vector<Line> lines;     // interior rows from column 33
    } cases[] = {
        {"right answer", '4', " D ", 7, attr::light_green, 15,
         {{16, " BEST ANSWER:  D ", 7}, {17, "B4 line 1", 10}, {21, "B4 line 5", 10}}},
        {"wrong answer 2 of 4", '2', " B ", 7, attr::light_red, 12,
         {{13, " MY CHOICE:    B ", 7}, {14, "B2 line 1", 12}, {15, "B2 line 2", 12},
          {16, " BEST ANSWER:  D ", 7}, {17, "B4 line 1", 10}, {21, "B4 line 5", 10}}},
        {"skipped", '9', "skipped", 5, attr::light_red, 13,
         {{14, " MY CHOICE:   skipped", 7}, {15, "skipped", 12}, {16, " BEST ANSWER:  D ", 7}}},
        {"never reached", '0', "skipped", 5, attr::light_red, 13,
         {{14, " MY CHOICE:   skipped", 7}, {15, "skipped", 12}, {16, " BEST ANSWER:  D ", 7}}},
    };
    for (const Case& c : cases) {
        ExplCourse t(answers_with_first(c.answer));
        t.replace(example_record());
        t.begin(all_questions, from_1);
        EXPECT_FALSE(t.run().exited) << c.name;
        EXPECT_EQ(t.question_on_screen(), 1) << c.name;
        EXPECT_TRUE(shows(t.con, 20, c.box_given_col, c.box_given)) << c.name;
        EXPECT_EQ(t.con.attr_at(20, c.box_given_col + 1), c.box_colour) << c.name;
        EXPECT_EQ(t.con.char_at(20, 14), '|') << c.name;
        EXPECT_EQ(t.at(20, 19, 3), " D ") << c.name;
        // The best answer takes the same colour as the answer given, so it is light red after a
        // wrong or skipped answer.
        EXPECT_EQ(t.con.attr_at(20, 20), c.box_colour) << c.name;
        // The best answer's label in reverse video over its row of the stem.
        EXPECT_EQ(t.at(15, 3, 2), "D ") << c.name;
        EXPECT_EQ(t.con.attr_at(15, 3), attr::reverse) << c.name;

        t.begin(all_questions, from_1).con.keys({key::f5});
        EXPECT_FALSE(t.run().exited) << c.name;
        EXPECT_EQ(t.at(c.top, 32, 1), "\xC9") << c.name;      // the double frame's corner
        EXPECT_EQ(t.at(22, 32, 1), "\xC8") << c.name;
        EXPECT_EQ(t.at(c.top - 1, 32, 1), " ") << c.name;
        for (const Line& l : c.lines) {
            EXPECT_EQ(t.at(l.row, 33, static_cast<int>(l.text.size())), l.text) << c.name << " row " << l.row;
            EXPECT_EQ(t.con.attr_at(l.row, 34), l.attribute) << c.name << " row " << l.row;
        }
    }
}

TEST(PrepexplQuestion, AnFGHJQuestionNamesItsLetters) {
    // Question 2: letters F G H J, right answer 3.
    ExplCourse t;
    t.begin(all_questions, from_1).con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 2);
    // Answer 3 counts along F G H J, not A B C D, so the box and the marker below must both say H.
    EXPECT_TRUE(shows(t.con, 20, 7, " H "));
    EXPECT_EQ(t.con.attr_at(20, 8), attr::light_green);
    EXPECT_EQ(t.at(13, 3, 2), "H ");
    EXPECT_EQ(t.con.attr_at(13, 3), attr::reverse);
    EXPECT_EQ(t.at(1, 52, 7), "TOPIC: ");
    // Column 58 is the blank after "TOPIC:", shared with the check above. Comparing 20 columns
    // also covers the blanks behind the name.
    EXPECT_EQ(t.at(1, 58, 20), " PUNCTUATION        ");
    EXPECT_EQ(t.at(1, 3, 12), "STUDENT: Ann");
}

// With a right answer the window holds one heading and block 4 alone. 11 lines put its top at 21 -
// 12 = 9, and it is taken down for the scroll; 5 lines put it at 15, and it stays.
TEST(PrepexplQuestion, ATallExplanationWindowGoesBeforeThePassageScrolls) {
    for (int lines : {11, 5}) {
        ExplCourse t(answers_with_first('4'));
        FixtureRecord r = example_record();
        r.blocks[3] = numbered_lines("B4 line", lines);
        t.replace(r);
        const int top = 21 - (lines + 1);
        t.begin(all_questions, from_1).con.keys({key::f5, key::up});
        EXPECT_FALSE(t.run().exited);
        EXPECT_EQ(t.at(8, 4, 9), "P6 line 8") << lines;          // the passage moved a line
        bool still_up = t.at(top, 32, 1) == "\xC9";
        EXPECT_EQ(still_up, top >= 10) << "top row " << top;
    }
}

TEST(PrepexplQuestion, F6TakesTheChoiceBoxDownAndBringsItBack) {
    ExplCourse t;
    t.begin(all_questions, from_1).con.keys({key::f6});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(19, 1, 30), std::string(30, ' '));
    EXPECT_EQ(t.con.attr_at(12, 3), attr::reverse);                // the marker stays
    t.begin(all_questions, from_1).con.keys({key::f6, key::f6});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(19, 1, 3), "\xD6\xC4 ");
    EXPECT_EQ(t.con.attr_at(12, 3), attr::reverse);
}

TEST(PrepexplQuestion, TheEndsOfTheTestAskBeforeGoingOn) {
    ExplCourse t;
    t.begin(all_questions, from_61);
    // From 61, 14 presses reach question 75 and the 15th runs past it into the prompt. The 16th,
    // in the next run, answers the prompt and goes back to 75.
    for (int i = 0; i < 15; ++i) t.con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");
    EXPECT_EQ(t.con.attr_at(18, 28), attr::light_red);
    EXPECT_EQ(t.at(22, 19, 37), "SPACE BAR to CONTINUE : <ESC> to EXIT");

    t.begin(all_questions, from_61);
    for (int i = 0; i < 16; ++i) t.con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 75);                         // shown again
    EXPECT_EQ(t.at(18, 28, 16), std::string(16, ' '));

    t.begin(all_questions, from_1).con.keys({key::f3});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(18, 28, 16), "-FIRST QUESTION-");
    // Esc at the prompt leaves the review for the option selection and not the program, hence
    // exited is still false.
    t.begin(all_questions, from_1).con.keys({key::f3, key::esc});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(12, 22, 31), "<F1> to Examine ALL Questions  ");   // the option selection again
}

TEST(PrepexplSearch, NothingToFindSaysSoAndTheNextSearchStartsAfresh) {
    struct Case {
        const char* name;
        std::string answers;
        int mode;
    } cases[] = {
        {"INCORRECT with every answer right", right_answers(), incorrect_only},
        {"CORRECT on a fresh score file", "", correct_only},
    };
    for (const Case& c : cases) {
        ExplCourse t(c.answers);
        t.begin(c.mode, from_1);
        EXPECT_FALSE(t.run().exited) << c.name;
        EXPECT_EQ(t.at(22, 19, 27), "           NO MATCHES FOUND") << c.name;
        // Column 30 is the N of the message: 11 blanks come first from column 19.
        EXPECT_EQ(t.con.attr_at(22, 30), attr::light_magenta) << c.name;
        // After a failed search the program is back at the option selection, so the next search
        // takes a mode and a start point without another Space.
        t.begin(c.mode, from_1).con.keys({all_questions, from_1});
        EXPECT_FALSE(t.run().exited) << c.name;
        EXPECT_EQ(t.question_on_screen(), 1) << c.name;
        t.begin(c.mode, from_1).con.keys({all_questions, from_1, key::esc});
        EXPECT_FALSE(t.run().exited) << c.name;
        EXPECT_EQ(t.at(22, 19, 27), std::string(27, ' ')) << c.name;   // shown once only
    }
}

TEST(PrepexplSearch, TheSameSearchRightAfterNoMatchesFindsNoneAgain) {
    // The direction after the NO MATCHES FOUND line is 0; the search must
    // still walk on past the questions that do not fit.
    ExplCourse t(right_answers());
    t.begin(incorrect_only, from_1).con.keys({incorrect_only, from_1});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(22, 19, 27), "           NO MATCHES FOUND");
    EXPECT_EQ(t.at(12, 22, 29), "<F1> to Examine ALL Questions");
    EXPECT_EQ(t.at(17, 31, 17), std::string(17, ' '));           // no searching screen left up
}

TEST(PrepexplSearch, CorrectAnswersAreFoundInTurnAndTheSearchTurnsAtTheEnd) {
    std::string answers(75, '9');
    const std::string key = right_answers();
    // Questions count from 1 and the string from 0, hence the k - 1. These three get their right
    // answers, the other 72 stay skipped.
    for (int k : {5, 20, 70}) answers[static_cast<std::size_t>(k - 1)] = key[static_cast<std::size_t>(k - 1)];
    struct Step {
        std::vector<int> keys;
        int shown;
    } steps[] = {
        {{}, 5}, {{key::space}, 20}, {{key::space, key::space}, 70},
        {{key::space, key::space, key::space, key::space}, 70},   // past 75: the prompt, then back
        {{key::space, key::space, key::f3}, 20},
    };
    // No key stops at 5, one Space at 20, two at 70. A third passes 75 and brings the prompt, and
    // the fourth turns the search round, where the first match going down is 70 again.
    for (const Step& s : steps) {
        ExplCourse t(answers);
        t.begin(correct_only, from_1);
        for (int k : s.keys) t.con.keys({k});
        EXPECT_FALSE(t.run().exited);
        EXPECT_EQ(t.question_on_screen(), s.shown) << s.keys.size() << " keys";
        EXPECT_EQ(t.at(17, 31, 17), std::string(17, ' '));        // no searching screen left
        // The passage of the question shown, though it was loaded under the searching screen.
        std::string passage = "P" + std::to_string(5 + file_of_question(s.shown)) + " line 2";
        EXPECT_EQ(t.at(3, 4, static_cast<int>(passage.size())), passage) << s.shown;
    }
    ExplCourse t(answers);
    t.begin(correct_only, from_1).con.keys({key::space, key::space, key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");
    EXPECT_EQ(t.at(11, 3, 40), std::string(40, ' '));             // over the searching screen
}

// A search that turns round at the LAST QUESTION prompt examines question 75
// again; it is counted once, so the one right answer is found again.
TEST(PrepexplSearch, TheOnlyMatchIsFoundAgainAfterTheSearchTurns) {
    std::string answers(75, '9');
    answers[0] = right_answers()[0];
    ExplCourse t(answers);
    // Question 1 is shown first. One Space searches up to the prompt after 75, the next turns the
    // search, which then comes down to question 1.
    t.begin(correct_only, from_1).con.keys({key::space, key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 1);
    EXPECT_EQ(t.at(22, 19, 27), std::string(27, ' '));            // no NO MATCHES line
}

// A fruitless search from question 1 gives the NO MATCHES line with no prompt. From 16 it runs to
// 75 and asks, then on Space goes down to question 1 and asks again. Esc there must return to the
// selection without the line.
TEST(PrepexplSearch, AFruitlessSearchFromALaterStartStopsAtThePrompts) {
    ExplCourse t(std::string(75, '9'));
    t.begin(correct_only, from_16);
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");
    t.begin(correct_only, from_16).con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(18, 28, 16), "-FIRST QUESTION-");
    t.begin(correct_only, from_16).con.keys({key::space, key::esc});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(12, 22, 29), "<F1> to Examine ALL Questions");
    EXPECT_EQ(t.at(22, 19, 27), std::string(27, ' '));            // no NO MATCHES line
    EXPECT_EQ(t.at(17, 31, 17), std::string(17, ' '));
}

TEST(PrepexplSearch, IncorrectShowsWrongSkippedAndUnreachedAnswers) {
    std::string answers = right_answers().substr(0, 10);
    // Picks a digit that differs from the right one whichever it is, so the answer is wrong for
    // sure.
    answers[2] = answers[2] == '1' ? '2' : '1';     // question 3 wrong
    answers[6] = '9';                               // question 7 skipped; 11 on never reached
    const int shown[] = {3, 7, 11, 12};
    for (int spaces = 0; spaces < 4; ++spaces) {
        ExplCourse t(answers);
        t.begin(incorrect_only, from_1);
        for (int i = 0; i < spaces; ++i) t.con.keys({key::space});
        EXPECT_FALSE(t.run().exited);
        EXPECT_EQ(t.question_on_screen(), shown[spaces]);
    }
}

TEST(PrepexplSearch, AllFromQuestion46GoesBackToQuestion45) {
    ExplCourse t;
    t.begin(all_questions, from_46);
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 46);
    EXPECT_EQ(t.at(17, 31, 17), std::string(17, ' '));
    t.begin(all_questions, from_46).con.keys({key::f3});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 45);
    EXPECT_EQ(t.at(11, 3, 20), "Stem of question 45.");
    EXPECT_EQ(t.at(3, 4, 9), "P8 line 2");
}

TEST(PrepexplProgram, EscInTheOptionSelectionEndsAndTheScoreFileIsNeverWritten) {
    // The first entry names its type so that the element type of the list can be deduced. The
    // endings leave from the mode page, from the start point page and, on a hangup, from a
    // question.
    for (std::vector<int> ending : {std::vector<int>{key::esc}, {key::f1, key::esc}, {key::f1, key::f1, key::hangup}}) {
        ExplCourse t;
        const std::string before = t.folder.read("se_zel.dat");
        const auto stamp = std::filesystem::last_write_time(t.folder.path() / "se_zel.dat");
        t.con.keys({key::space, key::f1, key::f1, key::f5, key::esc});
        for (int k : ending) t.con.keys({k});
        RunResult r = t.run();
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, 157);
        EXPECT_EQ(t.folder.read("se_zel.dat"), before);
        // A rewrite with the same bytes would pass the content check above; the write time shows
        // it up.
        EXPECT_EQ(std::filesystem::last_write_time(t.folder.path() / "se_zel.dat"), stamp);
    }
}

TEST(PrepexplProgram, MissingFilesEndWithTheirLabels) {
    struct Case {
        const char* file;
        const char* line;
    } cases[] = {
        {"zel_ex.hlp", "ERROR : can't open file HELP_FILE"},
        {"se_zel.dat", "ERROR : can't open file READ_SCORES"},
        {"zelv06.dat", "ERROR : can't open file READ_FILE"},
        {"zelv06.p1", "ERROR : can't open file PAR_FILE"},
    };
    for (const Case& c : cases) {
        ExplCourse t;
        t.folder.remove(c.file);
        t.begin(all_questions, from_1);
        RunResult r = t.run();
        EXPECT_EQ(r.status, 99) << c.file;
        EXPECT_EQ(first_line(r.after_exit_text), c.line);
    }
}

// An explanation opened is an explanation "experienced" in the learning record.
TEST(PrepexplProgram, AnOpenedExplanationIsRecorded) {
    ExplCourse t(answers_with_first('9'));
    // F5 opens the window, takes it down and opens it again, so two openings are recorded and the
    // closing adds nothing.
    t.begin(all_questions, from_1).con.keys({key::f5, key::f5, key::f5});
    EXPECT_FALSE(t.run().exited);
    std::vector<JsonValue> record = read_learning_record(t.folder.file(learning_record_file_name));
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0]["verb"]["id"].text(), "http://adlnet.gov/expapi/verbs/experienced");
    EXPECT_EQ(item_of(record[0]["object"]["id"].text())->question, 1);
    EXPECT_FALSE(record[0]["result"]["success"].flag(true));
    EXPECT_EQ(record[0]["context"]["extensions"][record_extension::mode].text(), "explanation");
}

}  // namespace
}  // namespace zel::testing
