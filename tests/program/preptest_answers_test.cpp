#include <gtest/gtest.h>

#include "preptest_course.h"

namespace zel::testing {
namespace {

// The letter that gives `code` on question k (9: skip).
int key_for(int k, int code) {
    if (code == 9) return 's';
    return choice_letter(k, code);
}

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
        int typed_on = static_cast<int>(c.before.size());
        if (!c.keys.empty() && c.keys[0] == key::f3) --typed_on;
        EXPECT_EQ(t.saved_answers()[typed_on], c.stored) << c.name;
    }
}

TEST(PreptestAnswers, F3GoesBackAcrossFilesAndStopsAtTheFirstQuestion) {
    TestCourse t;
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
        if (k == 10) t.con.advance(1800);
        t.con.keys({key_for(k, codes[k - 1] - '0')});
    }
    t.con.keys({key::esc});
    TestCourse::Outcome end = t.run();
    EXPECT_EQ(end.status, 157);
    EXPECT_EQ(t.question_on_screen(), 30);
    EXPECT_EQ(t.scores(), "Ann\r\n0900\r\n0900\r\n1\r\n99\r\n" + codes + std::string(46, '0'));
}

TEST(PreptestAnswers, PastTheLastQuestionTheTestIsReviewedOrLeft) {
    TestCourse t;
    const std::string before = given_answers(74);
    t.folder.write("se_zel.dat", score_file(before, 600));
    t.con.keys({key::space, key::enter});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 16), "-LAST QUESTION- ");
    EXPECT_EQ(t.at(23, 18, 37), "<SPACE BAR> REVIEW TEST :  <ESC> EXIT");

    t.con.keys({key::space, key::enter, key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.scores(), "Ann\r\n0600\r\n0600\r\n4\r\n99\r\n" + before + "9");

    // Space reviews from question 1, its answer marked; answers may change.
    t.folder.write("se_zel.dat", score_file(before, 600));
    t.con.keys({key::space, key::enter, key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.question_on_screen(), 1);
    EXPECT_EQ(t.mark_column(), 9);
    EXPECT_EQ(t.at(18, 28, 16), std::string(16, ' '));
    t.con.keys({key::space, key::enter, key::space, 'c', key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.saved_answers(), "3" + before.substr(1) + "9");
    EXPECT_EQ(t.scores().substr(17, 1), "4");
}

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

        t.folder.write("se_zel.dat", fresh_score_file("Ann"));
        t.con.keys({key::space}).advance(70);
        for (int k : c.answers) t.con.keys({k});
        t.con.keys({key::esc});
        EXPECT_EQ(t.run().status, 157) << c.name;
        EXPECT_EQ(after_hangup, t.scores()) << c.name;
        EXPECT_EQ(after_hangup.substr(5, 4), "2630") << c.name;
    }
}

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
        EXPECT_EQ(t.scores().substr(5, 15), c.time_and_status) << c.name;
    }
}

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

}  // namespace
}  // namespace zel::testing
