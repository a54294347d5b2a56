/*
 * Checks how Test Mode turns keys into answers, moves between questions and saves its state to the
 * score file and the learning record. A test sets up the score file it needs, queues keys and
 * clock steps on the console, runs the program, then looks at the screen or the files. Each run
 * starts the program from its beginning, so a script that wants a question opens with the Space
 * that leaves the instructions, and a second run needs its keys queued again. Saved answers are
 * one digit per question: 1 to 4 for a choice, 9 for a skip, 0 for no answer.
 */
#include <gtest/gtest.h>

#include "learning_record.h"
#include "preptest_course.h"

namespace zel::testing {
namespace {

// The letter that gives `code` on question k (9: skip).
int key_for(int k, int code) {
    // Code 9 has no choice letter of its own, so it must be caught before choice_letter is asked.
    if (code == 9) return 's';
    return choice_letter(k, code);
}

// Each case runs twice from the same starting answers: once without Esc, to see the screen while
// the program waits, and once with Esc, to see what is saved. The mark stands in column 3 on SKIP
// and six columns further for each choice, so the third choice is at 3 + 3 * 6 = 21. Moving the
// mark alone stores nothing: Left from SKIP shows column 27 but still saves 0 until Enter is
// pressed.
TEST(PreptestAnswers, KeysOfTheAnswerArea) {
    struct Case {
        const char* name;
        std::string before;          // answers already given: the test opens after them
        std::vector<int> keys;
        int question_after;          // question on screen after the keys
        int mark_column;             // screen column of the mark there
        char stored;                 // code saved for the question the keys were typed on
    } cases[] = {
        {"letter D", "", {'d'}, 2, 3, '4'},
        {"capital D", "", {'D'}, 2, 3, '4'},
        {"s skips", "", {'s'}, 2, 3, '9'},
        {"Enter on SKIP skips", "", {key::enter}, 2, 3, '9'},
        {"F G H J letter on A B C D", "", {'f'}, 1, 3, '0'},
        {"other characters", "", {'x', '1', key::tab}, 1, 3, '0'},
        {"Right twice, Enter", "", {key::right, key::right, key::enter}, 2, 3, '2'},
        {"Space wraps past the fourth bracket", "", {' ', ' ', ' ', ' ', ' '}, 1, 3, '0'},
        {"Left wraps to the fourth bracket", "", {key::left}, 1, 27, '0'},
        {"Left, Enter", "", {key::left, key::enter}, 2, 3, '4'},
        {"A B C D letter on F G H J", "1", {'b'}, 2, 3, '0'},
        {"g answers the second choice", "1", {'g'}, 3, 3, '2'},
        {"J", "1", {'J'}, 3, 3, '4'},
        {"an answered question starts on its choice", "13", {key::f3}, 2, 21, '3'},
        {"Enter keeps the stored answer", "13", {key::f3, key::enter}, 3, 3, '3'},
    };
    for (const Case& c : cases) {
        TestCourse t;
        const std::string scores = score_file(c.before);
        t.folder.write("se_zel.dat", scores);
        t.con.keys({key::space});
        for (int k : c.keys) t.con.keys({k});
        EXPECT_TRUE(t.run().waiting) << c.name;
        EXPECT_EQ(t.question_on_screen(), c.question_after) << c.name;
        EXPECT_EQ(t.mark_column(), c.mark_column) << c.name;

        t.con.keys({key::space});
        for (int k : c.keys) t.con.keys({k});
        t.con.keys({key::esc});
        EXPECT_EQ(t.run().status, 157) << c.name;
        // The test opens on the question after the given answers, whose zero-based index is their
        // count. A leading F3 steps back one: "13" opens question 3, F3 goes to question 2, and
        // index 1 holds the expected '3'.
        int typed_on = static_cast<int>(c.before.size());
        if (!c.keys.empty() && c.keys[0] == key::f3) --typed_on;
        EXPECT_EQ(t.saved_answers()[typed_on], c.stored) << c.name;
    }
}

TEST(PreptestAnswers, F3GoesBackAcrossFilesAndStopsAtTheFirstQuestion) {
    TestCourse t;
    // Fifteen answers open the test at question 16, the first of the second file, so a single F3
    // has to bring the first file back.
    t.folder.write("se_zel.dat", score_file(given_answers(14) + "3"));
    t.con.keys({key::space, key::f3});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 15);
    EXPECT_EQ(t.at(11, 3, 20), "Stem of question 15.");
    EXPECT_EQ(t.mark_column(), 21);                  // its stored third choice
    EXPECT_EQ(t.at(3, 4, 9), "P6 line 2");           // the first file's passage again

    t.con.keys({key::space, key::f3, key::enter});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 16);
    EXPECT_EQ(t.at(11, 3, 20), "Stem of question 16.");

    // With no answers the test opens at question 1, where F3 has nowhere to go and puts up a
    // message instead. Space must wipe the message and leave the mark on SKIP.
    t.folder.write("se_zel.dat", score_file(""));
    t.con.keys({key::space, key::f3});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 16), "-FIRST QUESTION-");
    EXPECT_EQ(t.at(23, 26, 20), "<SPACE BAR> CONTINUE");
    t.con.keys({key::space, key::f3, key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 1);
    EXPECT_EQ(t.at(18, 28, 16), std::string(16, ' '));
    EXPECT_EQ(t.mark_column(), 3);
}

TEST(PreptestAnswers, EscAtQuestionThirtyWritesTheAnswersSoFarAndTheTimeLeft) {
    TestCourse t;
    const std::string codes = given_answers(29);
    t.con.keys({key::space});
    for (int k = 1; k <= 29; ++k) {
        // The 1800 seconds pass once, before question 10 is answered, and leave 2700 - 1800 = 900
        // in both time lines of the file.
        if (k == 10) t.con.advance(1800);
        t.con.keys({key_for(k, codes[k - 1] - '0')});
    }
    t.con.keys({key::esc});
    TestCourse::Outcome end = t.run();
    EXPECT_EQ(end.status, 157);
    EXPECT_EQ(t.question_on_screen(), 30);
    // The 29 typed codes are filled up with 46 zeros to 75 digits. Question 30 was on screen but
    // unanswered, so its digit is 0 and not 9.
    EXPECT_EQ(t.scores(), "Ann\r\n0900\r\n0900\r\n1\r\n99\r\n" + codes + std::string(46, '0'));
}

TEST(PreptestAnswers, PastTheLastQuestionTheTestIsReviewedOrLeft) {
    TestCourse t;
    const std::string before = given_answers(74);
    // With 74 answers the test opens at question 75, and Enter on SKIP then carries it past the
    // end.
    t.folder.write("se_zel.dat", score_file(before, 600));
    t.con.keys({key::space, key::enter});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");
    EXPECT_EQ(t.at(23, 18, 37), "<SPACE BAR> REVIEW TEST :  <ESC> EXIT");

    // Esc at the end message saves the last skip as a 9, and the status line reads 4 where leaving
    // at question 30 gave 1.
    t.con.keys({key::space, key::enter, key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.scores(), "Ann\r\n0600\r\n0600\r\n4\r\n99\r\n" + before + "9");

    // Space reviews from question 1, its answer marked; answers may change.
    t.folder.write("se_zel.dat", score_file(before, 600));
    t.con.keys({key::space, key::enter, key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 1);
    // Column 9 is the first choice, the stored 1 of question 1.
    EXPECT_EQ(t.mark_column(), 9);
    EXPECT_EQ(t.at(18, 28, 16), std::string(16, ' '));
    // The letter C replaces the 1 of question 1 by 3 and Esc leaves from the next question. The
    // other digits, the 9 of the skipped last question included, must survive the review.
    t.con.keys({key::space, key::enter, key::space, 'c', key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.saved_answers(), "3" + before.substr(1) + "9");
    EXPECT_EQ(t.scores().substr(17, 1), "4");
}

// The same answers are saved once by a hang-up and once by Esc, and the two files must be equal.
// No time passes while the window is open, so both hold 2700 - 70 = 2630 seconds.
TEST(PreptestAnswers, AHangupSavesExactlyAsEscWouldWhereverTheTestWaits) {
    struct Case {
        const char* name;
        std::vector<int> answers;    // typed first
        int window;                  // the key that opens the window the hang-up meets, or 0
    } cases[] = {
        {"at a question", {'a', 'g'}, 0},
        {"in the help page", {'a'}, key::f1},
        {"in the status window", {'a'}, key::f8},
        {"in the full passage", {}, key::home},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.con.keys({key::space}).advance(70);
        for (int k : c.answers) t.con.keys({k});
        if (c.window != 0) t.con.keys({c.window});
        t.con.keys({key::hangup});
        EXPECT_EQ(t.run().status, 157) << c.name;
        const std::string after_hangup = t.scores();

        // The hang-up has rewritten the score file, so a fresh one is needed for the Esc run to
        // start from the same place.
        t.folder.write("se_zel.dat", fresh_score_file("Ann"));
        t.con.keys({key::space}).advance(70);
        for (int k : c.answers) t.con.keys({k});
        t.con.keys({key::esc});
        EXPECT_EQ(t.run().status, 157) << c.name;
        EXPECT_EQ(after_hangup, t.scores()) << c.name;
        EXPECT_EQ(after_hangup.substr(5, 4), "2630") << c.name;
    }
}

// No key closes the window here, so the hang-up itself has to bring the time up to date. 600
// seconds leave 2100, while 3000 are more than the 2700 available, so the time stops at zero and
// the status becomes 4.
TEST(PreptestAnswers, AHangupInAWindowChargesTheTimeTheWindowWasUp) {
    struct Case {
        const char* name;
        long seconds_in_window;
        const char* time_and_status;     // lines 2 to 4 of the saved file
    } cases[] = {
        {"ten minutes in the help page", 600, "2100\r\n2100\r\n1\r\n"},
        {"past the deadline in the help page", 3000, "0000\r\n0000\r\n4\r\n"},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.con.keys({key::space, 'a', key::f1}).advance(c.seconds_in_window).keys({key::hangup});
        EXPECT_EQ(t.run().status, 157) << c.name;
        // The 15 characters after the name line are two time lines of 6 and a status line of 3.
        EXPECT_EQ(t.scores().substr(5, 15), c.time_and_status) << c.name;
    }
}

// Neither page has a question open, so there is nothing to save: the program still ends with 157,
// but the file must match its earlier text to the last character.
TEST(PreptestAnswers, AHangupBeforeTheQuestionsLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        std::string scores;
        std::vector<int> keys;
    } cases[] = {
        {"instructions page", fresh_score_file("Ann"), {key::hangup}},
        {"test completed message", score_file(given_answers(75), 42), {key::space, key::hangup}},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.folder.write("se_zel.dat", c.scores);
        for (int k : c.keys) t.con.keys({k});
        EXPECT_EQ(t.run().status, 157) << c.name;
        EXPECT_EQ(t.scores(), c.scores) << c.name;
    }
}

// The learning record of a visit through the test: each answer or skip with
// the seconds its question took, earlier visits that ended without an
// answer (F3) included; the end of the test with its score.
TEST(PreptestAnswers, TheLearningRecordTellsEachAnswerAndItsTime) {
    TestCourse t;
    t.con.keys({key::space}).advance(12).keys({'b'});            // question 1, right
    t.con.advance(3).keys({'s'});                                  // question 2 skipped
    t.con.advance(2).keys({key::f3});                              // question 3, back to 2
    t.con.advance(4).keys({'h'});                                  // question 2, right
    // The F3 visit to question 3 wrote no record, so its 2 seconds are added to these 5 and give
    // PT7S. The skip of question 2 did write one, so its second visit starts again from zero and
    // gives PT4S.
    t.con.advance(5).keys({'a'});                                  // question 3, wrong
    t.con.keys({key::esc});
    EXPECT_EQ(t.run().status, 157);
    std::vector<JsonValue> record = read_learning_record(t.folder.file(learning_record_file_name));
    struct Expect {
        const char* verb;
        int question;
        const char* response;
        bool success;
        const char* duration;
    } expects[] = {
        {"answered", 1, "B", true, "PT12S"},
        {"attempted", 2, "", false, "PT3S"},
        {"answered", 2, "H", true, "PT4S"},
        {"answered", 3, "A", false, "PT7S"},
    };
    // This must stop the test on a mismatch, since the loop indexes expects by the size of the
    // record. Leaving question 4 with Esc adds no entry.
    ASSERT_EQ(record.size(), std::size(expects));
    for (std::size_t i = 0; i < record.size(); ++i) {
        const JsonValue& s = record[i];
        const Expect& e = expects[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(s["verb"]["display"]["en-US"].text(), e.verb);
        EXPECT_EQ(item_of(s["object"]["id"].text())->question, e.question);
        EXPECT_EQ(s["result"]["response"].text(), e.response);
        EXPECT_EQ(s["result"]["success"].flag(), e.success);
        EXPECT_EQ(s["result"]["duration"].text(), e.duration);
        EXPECT_EQ(s["context"]["extensions"][record_extension::mode].text(), "test");
        EXPECT_EQ(s["actor"]["name"].text(), "Ann");
    }
}

TEST(PreptestAnswers, TheEndOfTheTestIsRecordedWithItsScore) {
    TestCourse t;
    t.folder.write("se_zel.dat", score_file(std::string(74, '9')));
    // The two blocks of 75 digits differ, so the result shows which one is the key: D on question
    // 75 is code 4 and right by the first block, but would be wrong by the second. The 74 skips
    // earn nothing, which makes the score 1 of 75.
    t.folder.write_dos("ze_zel.dat", "KEY\n" + std::string(75, '4') + std::string(75, '1'));
    t.con.keys({key::space}).advance(20).keys({'d', key::esc});
    EXPECT_EQ(t.run().status, 157);
    std::vector<JsonValue> record = read_learning_record(t.folder.file(learning_record_file_name));
    // The answer to question 75 comes first and the end of the test second.
    ASSERT_EQ(record.size(), 2u);
    const JsonValue& end = record[1];
    EXPECT_EQ(end["verb"]["id"].text(), "http://adlnet.gov/expapi/verbs/completed");
    EXPECT_EQ(end["object"]["id"].text(), test_activity().id);
    EXPECT_EQ(end["result"]["score"]["raw"].number(), 1);
    EXPECT_EQ(end["result"]["score"]["max"].number(), 75);
    EXPECT_TRUE(end["result"]["completion"].flag());
}

}  // namespace
}  // namespace zel::testing
