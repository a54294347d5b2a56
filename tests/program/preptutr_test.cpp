// Tutorial Mode on the memory console: where it resumes, the answer keys,
// the two tries with their marks, explanations and hint, the per-topic
// counts and the score file it writes.
#include <gtest/gtest.h>

#include "learning_record.h"
#include "question_course.h"
#include "tutorial_session.h"

namespace zel::testing {
namespace {

struct TutorCourse : QuestionCourse {
    explicit TutorCourse(const std::string& answers = "", int status = 0)
        : QuestionCourse("zel_et.hlp", score_file(answers, 1500, "Ann", status)) {}
    RunResult run() {
        return run_program([&] { preptutr_main(con, 0, nullptr); });
    }
    int question_on_screen() const { return std::atoi(con.text(10, 14, 2).c_str()); }
    // The counts row of topic t in SESSION STATUS: questions, try 1, try 2.
    std::string counts(int t) const {
        return at(14 + t, 35, 2) + "|" + at(14 + t, 45, 2) + "|" + at(14 + t, 53, 2);
    }
    // The column of the "X" on the bracket row, or -1.
    int mark_column() const {
        for (int c = 0; c < 80; ++c)
            if (con.char_at(23, c) == 'X') return c;
        return -1;
    }
};

// Question 1 with its choices on rows 1..4 and blocks of 2, 3, 1 and 4
// lines; the right answer is the third. Its hint has two lines.
FixtureRecord four_row_record() {
    FixtureRecord r = standard_record(1);
    r.correct = 3;
    r.rows = {1, 2, 3, 4};
    r.stem = {"Stem of question 1.", "A. one", "B. two", "C. three", "D. four"};
    const int lengths[] = {2, 3, 1, 4};
    for (int c = 0; c < 4; ++c)
        r.blocks[static_cast<std::size_t>(c)] = numbered_lines("Why " + std::to_string(c + 1) + " line", lengths[c]);
    r.hint = numbered_lines("Hint line", 2);
    r.topic = 2;
    return r;
}

TEST(PreptutrStart, ResumesAtTheFirstQuestionWithoutAnAnswer) {
    TutorCourse t(given_answers(20));
    t.con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 21);
    EXPECT_EQ(t.at(11, 3, 20), "Stem of question 21.");
    EXPECT_EQ(t.at(3, 4, 9), "P7 line 2");
    EXPECT_EQ(t.at(1, 3, 12), "STUDENT: Ann");
    EXPECT_EQ(t.at(22, 3, 22), "A      B      C      D");
    EXPECT_EQ(t.mark_column(), 3);
}

TEST(PreptutrStart, AFinishedTestShowsTheCompletedStatusAndWritesNothing) {
    TutorCourse t(given_answers(75), 4);
    const std::string before = t.scores();
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(22, 28, 16), "-TEST COMPLETED-");
    EXPECT_EQ(t.con.attr_at(22, 28), attr::light_red);
    EXPECT_EQ(t.at(23, 26, 20), "<SPACE BAR> CONTINUE");
    for (int topic = 1; topic <= 6; ++topic) EXPECT_EQ(t.counts(topic), " 0| 0| 0");
    t.con.keys({'x', key::esc, key::space});
    RunResult r = t.run();
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(t.scores(), before);
}

TEST(PreptutrAnswer, LettersOfTheQuestionsOwnSetInEitherCase) {
    struct Case {
        const char* name;
        std::string before;     // answers given: the run starts after them
        int key;
        char recorded;          // the first try's choice saved for that question ('0': none)
    } cases[] = {
        {"C on A B C D", "", 'C', '3'},
        {"c on A B C D", "", 'c', '3'},
        {"g on A B C D does nothing", "", 'g', '0'},
        {"g on F G H J", "1", 'g', '2'},
        {"J on F G H J", "1", 'J', '4'},
        {"b on F G H J does nothing", "1", 'b', '0'},
        {"Enter takes the marked first choice", "", key::enter, '1'},
        {"Left wraps to the fourth", "", key::left, '0'},
    };
    for (const Case& c : cases) {
        TutorCourse t(c.before);
        t.con.keys({key::space, c.key, key::esc});
        RunResult r = t.run();
        EXPECT_EQ(r.status, 157) << c.name;
        EXPECT_EQ(t.saved_answers()[c.before.size()], c.recorded) << c.name;
        EXPECT_EQ(t.saved_answers().size(), 85u) << c.name;
    }
    TutorCourse t;
    t.con.keys({key::space, key::left});
    t.run();
    EXPECT_EQ(t.mark_column(), 24);
    t.con.keys({key::space, key::left, key::right, ' ', key::right});
    t.run();
    EXPECT_EQ(t.mark_column(), 17);
}

TEST(PreptutrAnswer, RightAtTheFirstTry) {
    TutorCourse t;
    t.replace(four_row_record());
    t.con.keys({key::space, 'c'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(14, 3, 2), "C ");                        // the right label in reverse video
    EXPECT_EQ(t.con.attr_at(14, 3), attr::reverse);
    EXPECT_EQ(t.at(19, 32, 1), "\xC9");                    // window 2: top row 20 - 1
    EXPECT_NE(t.at(19, 33, 40).find(" BEST ANSWER C "), std::string::npos);
    EXPECT_EQ(t.at(20, 33, 12), "Why 3 line 1");
    EXPECT_EQ(t.con.attr_at(20, 33), attr::light_green);
    EXPECT_EQ(t.at(23, 1, 41), " <SPACE BAR> CONTINUE :  <F5> EXPLANATION");
    EXPECT_EQ(t.at(22, 1, 30), std::string(30, ' '));
    t.con.keys({key::space, 'c', key::f8});
    t.run();
    EXPECT_EQ(t.counts(2), " 1| 1| 0");
    t.con.keys({key::space, 'c', key::f5});
    t.run();
    EXPECT_EQ(t.at(19, 32, 1), " ");                       // F5 takes it down
    t.con.keys({key::space, 'c', key::f5, key::f5});
    t.run();
    EXPECT_EQ(t.at(20, 33, 12), "Why 3 line 1");
    t.con.keys({key::space, 'c', key::space});
    t.run();
    EXPECT_EQ(t.question_on_screen(), 2);
}

TEST(PreptutrAnswer, WrongThenRightWithTheHintBetween) {
    TutorCourse t;
    t.replace(four_row_record());
    t.con.keys({key::space, 'a'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(12, 3, 1), "*");
    EXPECT_EQ(t.con.attr_at(12, 3), attr::light_red);
    EXPECT_NE(t.at(18, 33, 40).find(" INCORRECT CHOICE A "), std::string::npos);
    EXPECT_EQ(t.at(19, 33, 12), "Why 1 line 1");
    EXPECT_EQ(t.con.attr_at(19, 33), attr::light_red);
    EXPECT_EQ(t.at(23, 1, 53), " <SPACE BAR> CONTINUE : <F2> HINT :  <F5> EXPLANATION");

    t.con.keys({key::space, 'a', key::f2});
    t.run();
    EXPECT_EQ(t.at(18, 31, 1), "\xD6");                    // the hint: top row 20 - 2, a column left
    EXPECT_EQ(t.at(19, 32, 11), "Hint line 1");
    EXPECT_EQ(t.con.attr_at(19, 32), attr::light_magenta);
    t.con.keys({key::space, 'a', key::f2, key::f2});
    t.run();
    EXPECT_EQ(t.at(18, 31, 1), " ");
    EXPECT_EQ(t.at(19, 33, 12), "Why 1 line 1");           // the explanation it covered is back

    // F5 with the hint up takes both down; F5 again brings only the explanation.
    t.con.keys({key::space, 'a', key::f2, key::f5});
    t.run();
    EXPECT_EQ(t.at(18, 31, 1), " ");
    EXPECT_EQ(t.at(18, 32, 1), " ");
    t.con.keys({key::space, 'a', key::f2, key::f5, key::f5});
    t.run();
    EXPECT_EQ(t.at(18, 31, 1), " ");
    EXPECT_EQ(t.at(19, 33, 12), "Why 1 line 1");

    // The second try: the "*" on the first bracket, the cursor on the second;
    // the first choice is refused by Enter and by its letter.
    t.con.keys({key::space, 'a', key::f2, key::space});
    t.run();
    EXPECT_EQ(t.at(22, 3, 22), "A      B      C      D");
    EXPECT_EQ(t.at(23, 3, 1), "*");
    EXPECT_EQ(t.con.attr_at(23, 3), attr::light_red);
    EXPECT_EQ(t.mark_column(), 10);
    EXPECT_EQ(t.at(18, 31, 1), " ");
    t.con.keys({key::space, 'a', key::space, key::left, key::enter, 'a'});
    t.run();
    EXPECT_EQ(t.at(23, 3, 1), "*");
    EXPECT_EQ(t.mark_column(), 10);
    EXPECT_EQ(t.at(23, 1, 10), " [*]    [X");

    t.con.keys({key::space, 'a', key::space, 'c', key::f8});
    t.run();
    EXPECT_EQ(t.counts(2), " 1| 0| 1");
    t.con.keys({key::space, 'a', key::space, 'c', key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.saved_answers()[0], '1');                  // the first try is the answer
}

// A key the screen does not take leaves no mark on it: the refused first
// choice, a letter of the other set, control characters, Backspace.
TEST(PreptutrAnswer, RefusedKeysLeaveNoMark) {
    TutorCourse t;
    t.replace(four_row_record());
    auto answer_rows = [&] { return t.at(22, 0, 80) + t.at(23, 0, 80) + t.at(24, 0, 80); };
    t.con.keys({key::space, 'a', key::space});                 // the second try
    t.run();
    const std::string before = answer_rows();
    t.con.keys({key::space, 'a', key::space, 'a', 'g', 1, 9, key::backspace, 'x'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(answer_rows(), before);
    EXPECT_EQ(t.at(23, 1, 10), " [*]    [X");
}

TEST(PreptutrAnswer, WrongTwiceShowsBothExplanationsInTurn) {
    TutorCourse t;
    t.replace(four_row_record());
    t.con.keys({key::space, 'a', key::space, 'd'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(15, 3, 1), "*");                        // the second wrong choice marked too
    EXPECT_NE(t.at(16, 33, 40).find(" INCORRECT CHOICE D "), std::string::npos);
    EXPECT_EQ(t.at(17, 33, 12), "Why 4 line 1");
    EXPECT_EQ(t.at(23, 1, 41), " <SPACE BAR> CONTINUE :  <F5> EXPLANATION");
    t.con.keys({key::space, 'a', key::space, 'd', key::space});
    t.run();
    EXPECT_EQ(t.con.attr_at(14, 3), attr::reverse);         // the right one highlighted
    EXPECT_NE(t.at(19, 33, 40).find(" BEST ANSWER C "), std::string::npos);
    EXPECT_EQ(t.at(20, 33, 12), "Why 3 line 1");
    EXPECT_EQ(t.con.attr_at(20, 33), attr::light_green);
    EXPECT_EQ(t.at(16, 32, 1), " ");                       // the wrong one's window is gone
    t.con.keys({key::space, 'a', key::space, 'd', key::space, key::f8});
    t.run();
    EXPECT_EQ(t.counts(2), " 1| 0| 0");
    t.con.keys({key::space, 'a', key::space, 'd', key::space, key::space});
    t.run();
    EXPECT_EQ(t.question_on_screen(), 2);
}

TEST(PreptutrRecord, EscAtQuestion31WritesTheFirstTriesAndStatus5) {
    // Questions 1..20 answered before; this run answers 21..30 right and leaves at 31.
    const std::string before = given_answers(20);
    TutorCourse t(before, 1);
    t.con.keys({key::space});
    for (int k = 21; k <= 30; ++k) t.con.keys({right_letter(k), key::space});
    t.con.keys({key::esc});
    RunResult r = t.run();
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(t.question_on_screen(), 31);
    EXPECT_EQ(t.scores(), "Ann\r\n1500\r\n1500\r\n5\r\n99\r\n" + before + right_answers().substr(20, 10) +
                              std::string(55, '0'));
}

TEST(PreptutrRecord, ARunToTheEndShowsTheLastStatusAndWritesStatus8) {
    TutorCourse t(given_answers(74) + "0" + "1234567891", 1);
    t.con.keys({key::space, 'd', key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(22, 28, 16), "-LAST QUESTION- ");
    EXPECT_EQ(t.at(23, 31, 10), "<ESC> EXIT");
    t.con.keys({key::space, 'd', key::space, key::space, 'x', key::esc});
    RunResult r = t.run();
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(t.scores().substr(0, 24), "Ann\r\n1500\r\n1500\r\n8\r\n99\r\n");
    EXPECT_EQ(t.saved_answers(), given_answers(74) + "4" + "1234567891");   // the extra ten as read
}

TEST(PreptutrRecord, AHangUpDuringTheQuestionsSavesAsEscWould) {
    TutorCourse t("", 0);
    t.con.keys({key::space, 'b', key::space, key::hangup});
    RunResult r = t.run();
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(t.saved_answers(), "2" + std::string(84, '0'));
    EXPECT_EQ(t.scores().substr(0, 24), "Ann\r\n1500\r\n1500\r\n5\r\n99\r\n");

    TutorCourse before_questions("", 0);
    const std::string untouched = before_questions.scores();
    before_questions.con.keys({key::hangup});
    EXPECT_EQ(before_questions.run().status, 157);
    EXPECT_EQ(before_questions.scores(), untouched);
}

// Each try goes into the learning record: the first one wrong, the hint
// read, the second one right.
TEST(PreptutrRecord, EachTryIsRecordedWithItsHint) {
    TutorCourse t;
    t.replace(four_row_record());
    t.con.keys({key::space}).advance(6).keys({'a', key::f2, key::space}).advance(9).keys({'c', key::esc});
    EXPECT_EQ(t.run().status, 157);
    std::vector<JsonValue> record = read_learning_record(t.folder.file(learning_record_file_name));
    ASSERT_EQ(record.size(), 2u);
    struct Expect {
        int try_number;
        bool hint, success;
        const char* response;
    } expects[] = {{1, false, false, "A"}, {2, true, true, "C"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const JsonValue& extensions = record[i]["context"]["extensions"];
        EXPECT_EQ(extensions[record_extension::mode].text(), "tutorial");
        EXPECT_EQ(extensions[record_extension::try_number].number(), expects[i].try_number);
        EXPECT_EQ(extensions[record_extension::hint].flag(), expects[i].hint);
        EXPECT_EQ(record[i]["result"]["success"].flag(), expects[i].success);
        EXPECT_EQ(record[i]["result"]["response"].text(), expects[i].response);
    }
    EXPECT_EQ(record[0]["result"]["duration"].text(), "PT6S");
    EXPECT_EQ(record[1]["result"]["duration"].text(), "PT9S");
}

}  // namespace
}  // namespace zel::testing
