/*
 * Runs Screen against a console held in memory, then reads characters, attributes and cursor
 * values back from that console. Paths that end the program arrive here as a ProgramExit
 * exception, so one test can look at the exit status, the text meant for after the exit and the
 * rows left on screen. Rows and columns count from 0, while char_position counts from 1 and keeps
 * 0 for "not found".
 */
#include <gtest/gtest.h>

#include "memory_console.h"
#include "screen.h"

namespace zel {
namespace {

TEST(VideoCheck, TextModesPassOthersGiveTheFatalScreen) {
    for (int mode : {2, 3, 7}) {
        MemoryConsole con;
        con.mode = mode;
        Screen s(con);
        EXPECT_NO_THROW(s.startup_video_check());
        EXPECT_EQ(con.cursor_start, 0);
        EXPECT_EQ(con.cursor_end, 0);
    }
    for (int mode : {0, 1, 4}) {
        MemoryConsole con;
        con.mode = mode;
        Screen s(con);
        // The fatal message fills rows 0 to 22 only, so text on row 24 can disappear only if the
        // screen is cleared first.
        s.screen_puts(24, 0, "leftover", 7);
        try {
            s.startup_video_check();
            FAIL() << "mode " << mode << " accepted";
        } catch (const ProgramExit& e) {
            const std::string line = "ERROR : video must be in 80 column text mode MAIN";
            EXPECT_EQ(e.status, 99);
            std::string expected;
            for (int i = 0; i < 23; ++i) expected += line + "\n";
            EXPECT_EQ(e.after_exit_text, expected);
            // The message is 49 characters long, so each row must end in 31 blanks.
            for (int r = 0; r < 23; ++r) EXPECT_EQ(con.row_text(r), line + std::string(80 - line.size(), ' '));
            EXPECT_EQ(con.row_text(24), std::string(80, ' '));   // the screen was cleared
        }
    }
}

TEST(CharPosition, FindsTheFirstOccurrenceOneBased) {
    EXPECT_EQ(char_position("abcdef", 'c'), 3);
    EXPECT_EQ(char_position("abcdef", 'z'), 0);
    EXPECT_EQ(char_position("abca", 'a'), 1);
    EXPECT_EQ(char_position("abc", 0), 0);   // the terminating zero is never matched
}

TEST(ScrollRegion, MovesOneLineAndBlanksTheIncomingLineInBlack) {
    MemoryConsole con;
    Screen s(con);
    // Each row starts with its own number as a digit, so the text shows where a line came from
    // after a move.
    for (int r = 3; r <= 8; ++r) s.screen_puts(r, 4, std::string(1, static_cast<char>('0' + r)) + "line", 14);
    s.screen_puts(3, 3, "|", 7);   // outside the rectangle: must stay
    s.scroll_top = 3, s.scroll_left = 4, s.scroll_bottom = 8, s.scroll_right = 74;
    // Function 6 moves the lines up: row 3 takes the text of row 4, and row 8 comes in blank with
    // attribute 0.
    s.scroll_region(6);
    EXPECT_EQ(con.text(3, 4, 5), "4line");
    EXPECT_EQ(con.text(7, 4, 5), "8line");
    EXPECT_EQ(con.text(8, 4, 5), "     ");
    EXPECT_EQ(con.attr_at(8, 4), 0);
    EXPECT_EQ(con.char_at(3, 3), '|');
    // Function 7 moves the lines down again, so the blank line now comes in at row 3, up to and
    // including column 74.
    s.scroll_region(7);
    EXPECT_EQ(con.text(3, 4, 5), "     ");
    EXPECT_EQ(con.attr_at(3, 74), 0);
    EXPECT_EQ(con.text(4, 4, 5), "4line");
}

TEST(LaunchFailure, FillsTheScreenWithTheSystemMessage) {
    MemoryConsole con;
    Screen s(con);
    try {
        s.launch_failed(ENOENT);
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 99);
        EXPECT_EQ(con.row_text(24).substr(0, 25), "No such file or directory");
        EXPECT_EQ(e.after_exit_text.substr(0, 26), "No such file or directory\n");
    }
}

}  // namespace
}  // namespace zel
