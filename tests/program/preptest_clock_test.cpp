/*
 * Checks how Test Mode shows, counts down, limits and saves the time left. The tests let scripted
 * seconds pass between keys, then compare the clock on row 1 with the two time lines of the score
 * file. A fresh score file gives 2700 seconds, so the expected values are that number less the
 * time passed, unless a test writes its own time.
 */
#include <gtest/gtest.h>

#include "preptest_clock.h"
#include "preptest_course.h"

namespace zel::testing {
namespace {

// Minutes are padded with a blank to two places and seconds with a zero: 305 is 5 * 60 + 5 and
// reads " 5:05".
TEST(PreptestClock, TimeLeftIsShownAsMinutesAndTwoDigitSeconds) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{2700, "TIME LEFT: 45:00\n"}, {2699, "TIME LEFT: 44:59\n"}, {305, "TIME LEFT:  5:05\n"},
                 {59, "TIME LEFT:  0:59\n"}, {0, "TIME LEFT:  0:00\n"}};
    for (const Case& c : cases) EXPECT_EQ(clock_text(c.seconds), c.text) << c.seconds;
}

// 2700 - 61 = 2639 seconds, which is 43 * 60 + 59.
TEST(PreptestClock, TheClockCountsDownWhileAQuestionWaits) {
    TestCourse t;
    t.con.keys({key::space}).advance(61);
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(1, 56, 16), "TIME LEFT: 43:59");
}

TEST(PreptestClock, WhenTheTimeRunsOutTheFileIsWrittenTwiceWithStatusFour) {
    struct Case {
        const char* name;
        std::string answers;
        int time_left;
        // One more than time_left in each case, because the test goes on while the clock reads
        // 0:00 and ends in the second after.
        long wait;               // seconds on the question before the deadline has passed
    } cases[] = {
        {"full time at question 1", "", 2700, 2701},
        {"at question 40", given_answers(39), 1200, 1201},
        {"no time left", given_answers(5), 0, 1},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.folder.write("se_zel.dat", score_file(c.answers, c.time_left));
        t.con.keys({key::space}).advance(c.wait - 1);
        EXPECT_TRUE(t.run().waiting) << c.name;
        EXPECT_EQ(t.at(1, 56, 16), "TIME LEFT:  0:00") << c.name;   // the last second still counts

        t.con.keys({key::space}).advance(c.wait);
        EXPECT_TRUE(t.run().waiting) << c.name;
        EXPECT_EQ(t.at(18, 28, 16), "-TIME EXPIRED-  ") << c.name;
        EXPECT_EQ(t.at(23, 26, 20), "<SPACE BAR> CONTINUE") << c.name;
        const std::string expired = "Ann\r\n0000\r\n0000\r\n4\r\n99\r\n" + c.answers + std::string(75 - c.answers.size(), '0');
        // The run is still waiting at the message, so this write happened before any key was
        // pressed there.
        EXPECT_EQ(t.scores(), expired) << c.name;

        // Space after the message writes the file once more.
        t.folder.write("se_zel.dat", score_file(c.answers, c.time_left));
        std::string first_write;
        // The hook sees the key before the program acts on it. It keeps the first write and
        // removes the file, so the later comparison can succeed only if the program writes it
        // again. The message text is checked because Space also leaves the instructions.
        t.con.on_key = [&](int k) {
            if (k == key::space && t.at(18, 28, 14) == "-TIME EXPIRED-") {
                first_write = t.scores();
                t.folder.remove("se_zel.dat");
            }
        };
        // Esc must not leave the message: if it did, the hook would not see a Space there and
        // first_write would stay empty.
        t.con.keys({key::space}).advance(c.wait).keys({key::esc, key::space});
        EXPECT_EQ(t.run().status, 157) << c.name;
        EXPECT_EQ(first_write, expired) << c.name;
        EXPECT_EQ(t.scores(), expired) << c.name;
    }
}

TEST(PreptestClock, TimeThatRunsOutInAWindowEndsTheTestAsTheQuestionComesBack) {
    TestCourse t;
    // The 3000 seconds in the help page exceed the 2700 left, but the expiry shows up once Space
    // closes the page.
    t.con.keys({key::space, key::f1}).advance(3000).keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 14), "-TIME EXPIRED-");
    // Nothing is left of the time, however long ago the clock was last drawn.
    EXPECT_EQ(t.scores(), "Ann\r\n0000\r\n0000\r\n4\r\n99\r\n" + std::string(75, '0'));
}

// F7 changes what is drawn and not what is counted: each case saves 2700 - 600 = 2100 seconds,
// even where the clock area is blank.
TEST(PreptestClock, AHiddenClockRunsOnAsAShownOne) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* clock;
    } cases[] = {
        {"shown", {}, "TIME LEFT: 35:00"},
        {"hidden with F7", {key::f7}, "                "},
        {"F7 twice shows it again", {key::f7, key::f7}, "TIME LEFT: 35:00"},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.con.keys({key::space});
        for (int k : c.keys) t.con.keys({k});
        t.con.advance(600).keys({key::esc});
        EXPECT_EQ(t.run().status, 157) << c.name;
        EXPECT_EQ(t.at(1, 56, 16), c.clock) << c.name;
        EXPECT_EQ(t.scores(), "Ann\r\n2100\r\n2100\r\n1\r\n99\r\n" + std::string(75, '0')) << c.name;
    }
}

// Larger times are cut to 32767 and not wrapped, so three of the cases give 32767 - 60 = 32707
// seconds, or 545:07. Wrapping at sixteen bits would make 40000 negative and end the test at once.
// The saved number grows past four digits when it has to.
TEST(PreptestClock, ATimeBeyondSixteenBitsIsShownCountedAndSavedAlike) {
    struct Case {
        int in_file;
        const char* clock;     // after a minute on question 1
        const char* saved;
    } cases[] = {
        {40000, "TIME LEFT: 545:07", "32707"},
        {99999999, "TIME LEFT: 545:07", "32707"},
        {32767, "TIME LEFT: 545:07", "32707"},
        {6060, "TIME LEFT: 100:00", "6000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in_file);
        TestCourse t;
        t.folder.write("se_zel.dat", score_file("", c.in_file));
        t.con.keys({key::space}).advance(60).keys({key::esc});
        EXPECT_EQ(t.run().status, 157);
        // Three-digit minutes make the text 17 characters long, one more than the usual clock.
        EXPECT_EQ(t.at(1, 56, 17), c.clock);
        EXPECT_EQ(t.scores(), "Ann\r\n" + std::string(c.saved) + "\r\n" + c.saved + "\r\n1\r\n99\r\n" +
                                  std::string(75, '0'));
    }
    // F7 erases a clock of three-digit minutes whole.
    TestCourse t;
    t.folder.write("se_zel.dat", score_file("", 40000));
    t.con.keys({key::space, key::f7});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(1, 56, 18), std::string(18, ' '));
}

// A negative time counts as none left. Wrapped at sixteen bits, -40000 would become 25536 and give
// hours instead.
TEST(PreptestClock, ATimeFarBelowZeroEndsTheTestAtTheFirstLook) {
    TestCourse t;
    t.folder.write("se_zel.dat", score_file("", -40000));
    t.con.keys({key::space});
    EXPECT_TRUE(t.run().waiting);
    EXPECT_EQ(t.at(18, 28, 16), "-TIME EXPIRED-  ");
    EXPECT_EQ(t.scores(), "Ann\r\n0000\r\n0000\r\n4\r\n99\r\n" + std::string(75, '0'));
}

// 300 seconds in the window leave 2400, shown as 40:00. The full passage closes with End, the
// other two with Space.
TEST(PreptestClock, MinutesInAWindowAreChargedWhenTheQuestionComesBack) {
    struct Case {
        const char* name;
        int opener, closer;
    } cases[] = {
        {"help page", key::f1, key::space},
        {"status window", key::f8, key::space},
        {"full passage", key::home, key::end},
    };
    for (const Case& c : cases) {
        TestCourse t;
        t.con.keys({key::space, c.opener}).advance(300).keys({c.closer});
        EXPECT_TRUE(t.run().waiting) << c.name;
        EXPECT_EQ(t.at(1, 56, 16), "TIME LEFT: 40:00") << c.name;
    }
}

TEST(PreptestClock, TheTimeAQuestionFileTakesToLoadIsNotCharged) {
    TestCourse t;
    t.folder.write("se_zel.dat", score_file(given_answers(14)));
    std::vector<int> loaded;
    auto slow_disk = [&](int file_index) {
        loaded.push_back(file_index);
        // The clock is moved directly, during the load itself; advance would place the seconds
        // between keys, where they are charged.
        t.con.clock += 2;
    };
    // Question 15 is the last of file 1, so answering it loads file 2. Two loads take 4 seconds,
    // yet the clock must still read 45:00.
    t.con.keys({key::space, 'a'});
    EXPECT_TRUE(t.run(slow_disk).waiting);
    EXPECT_EQ(t.question_on_screen(), 16);
    EXPECT_EQ(t.at(1, 56, 16), "TIME LEFT: 45:00");
    EXPECT_EQ(loaded, (std::vector<int>{1, 2}));

    // F3 and Enter cross the file boundary back and forth, and the saved time must still be the
    // full 2700.
    t.con.keys({key::space, 'a', key::f3, key::enter, key::esc});
    EXPECT_EQ(t.run(slow_disk).status, 157);
    EXPECT_EQ(t.scores().substr(0, 17), "Ann\r\n2700\r\n2700\r\n");
}

}  // namespace
}  // namespace zel::testing
