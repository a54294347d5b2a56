/*
 * The tests drive a Screen that writes into a MemoryConsole, then read characters and attributes
 * back from the console's cells. A window goes through make_window, open_window, output and
 * close_window in that order, and the tests also check what happens when a step is left out.
 * Console positions are absolute, while window_xy and the window table's col count from the first
 * interior cell, so with a window at 0,0 interior column 4 is console column 5. Failing calls are
 * wrapped in fatal_line, which gives the error text, or an empty string when the call went
 * through.
 */
#include <gtest/gtest.h>

#include "memory_console.h"
#include "program_run.h"
#include "screen.h"

namespace zel {
namespace {

using testing::fatal_line;

struct Windows : ::testing::Test {
    MemoryConsole con;
    // Built from con, so con must stay declared above it: members are initialised in declaration
    // order.
    Screen s{con};
};

TEST_F(Windows, MarkupSwitchesColoursAndTakesNoCells) {
    s.make_window(1, "", 0, 0, 5, 40, 1);
    s.open_window(1);
    // The braces and the @ take no cell: a lands in column 1, big in 3..5, hi in 7..8 and x in 9.
    // The closing brace after hi ends the @ colour too, so x is back to 7.
    s.window_puts(1, "a {big} @hi}x", attr::normal);
    EXPECT_EQ(con.text(1, 1, 9), "a big hix");
    EXPECT_EQ(con.attr_at(1, 1), 7);
    EXPECT_EQ(con.attr_at(1, 3), 112);
    EXPECT_EQ(con.attr_at(1, 5), 112);
    EXPECT_EQ(con.attr_at(1, 6), 7);
    EXPECT_EQ(con.attr_at(1, 7), 14);
    EXPECT_EQ(con.attr_at(1, 9), 7);
}

TEST_F(Windows, AnOpenBraceCarriesIntoLaterWindowsUntilClosed) {
    s.make_window(1, "", 0, 0, 5, 40, 0);
    s.make_window(2, "", 10, 0, 15, 40, 0);
    s.open_window(1);
    s.open_window(2);
    // The brace opened here is state of the screen, not of window 1: zz in window 2 comes out as
    // 112 although cyan was asked for. Once the brace is closed, w gets cyan's 3.
    s.window_puts(1, "x{y", attr::normal);
    s.window_puts(2, "zz", attr::cyan);
    EXPECT_EQ(con.attr_at(11, 1), 112);
    s.window_puts(2, "}w", attr::cyan);
    EXPECT_EQ(con.attr_at(11, 3), 3);
}

TEST_F(Windows, OutputIsClippedAtTheRightEdgeAndBelowTheLastRow) {
    s.make_window(1, "", 0, 0, 3, 39, 1);   // interior 38 columns, 2 rows
    s.open_window(1);
    s.window_puts(1, std::string(100, 'a'), attr::normal);
    EXPECT_EQ(con.text(1, 1, 38), std::string(38, 'a'));
    EXPECT_EQ(con.char_at(1, 39), static_cast<char>(179));   // the frame is untouched
    EXPECT_EQ(s.window_table[1].col, 38);                    // just past the last column
    s.window_puts(1, "\nb", attr::normal);                 // past the edge even a newline is dropped
    EXPECT_EQ(con.char_at(2, 1), ' ');
    // Back inside the interior, newlines count again: a goes to row 1, b to row 2, and c would
    // fall on row 3, which is the frame.
    s.window_xy(1, 0, 0);
    s.window_puts(1, "a\nb\nc\nd", attr::normal);
    EXPECT_EQ(con.char_at(2, 1), 'b');
    EXPECT_EQ(con.char_at(3, 1), static_cast<char>(196));    // row below the interior dropped
}

TEST_F(Windows, WindowXyAcceptsFarPositionsAndRefusesNegativeOnes) {
    s.make_window(1, "", 0, 0, 3, 10, 1);
    EXPECT_EQ(fatal_line([&] { s.window_xy(1, 50, 50); }), "");
    EXPECT_EQ(fatal_line([&] { s.window_xy(1, -1, 0); }), "ERROR : range error WINDOW_XY");
    EXPECT_EQ(fatal_line([&] { s.window_xy(1, 0, -1); }), "ERROR : range error WINDOW_XY");
    // Top 0 and bottom 1 leave no row between the frame lines, so even position 0, 0 is out of
    // range.
    s.make_window(2, "", 0, 0, 1, 10, 1);   // no interior row
    EXPECT_EQ(fatal_line([&] { s.window_xy(2, 0, 0); }), "ERROR : range error WINDOW_XY");
}

TEST_F(Windows, MakeWindowChecksInOrder) {
    // Window numbers are tested first, then the top left corner, then the fit of the bottom right
    // corner. The last row is the largest window accepted, the whole screen of rows 0..24 and
    // columns 0..79.
    struct Case {
        int n, top, left, bottom, right;
        const char* error;
    } cases[] = {
        {10, 0, 0, 5, 5, "ERROR : too many windows MAKE_WINDOW"},
        {-1, 0, 0, 5, 5, "ERROR : too many windows MAKE_WINDOW"},
        {0, 0, 79, 24, 79, "ERROR : range error MAKE_WINDOW"},
        {0, -1, 0, 5, 5, "ERROR : range error MAKE_WINDOW"},
        {0, 25, 0, 5, 5, "ERROR : range error MAKE_WINDOW"},
        {0, 0, 0, 25, 78, "ERROR : window won't fit MAKE_WINDOW"},
        {0, 0, 0, 24, 80, "ERROR : window won't fit MAKE_WINDOW"},
        {0, 0, 0, 24, 79, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fatal_line([&] { s.make_window(c.n, "", c.top, c.left, c.bottom, c.right, 1); }), c.error)
            << c.n << " " << c.top << " " << c.left << " " << c.bottom << " " << c.right;
}

TEST_F(Windows, OpenKeepsCoveredColoursBlanksTextAndCloseBringsItBack) {
    s.screen_puts(5, 5, "HELLO", 12);
    auto before = con.video;
    // The interior is row 5, columns 5..9, exactly the cells of HELLO, so the checks below see the
    // letters blanked while their colour 12 stays.
    s.make_window(3, "", 4, 4, 6, 10, 0);
    s.open_window(3);
    EXPECT_EQ(con.text(5, 5, 5), "     ");
    EXPECT_EQ(con.attr_at(5, 5), 12);
    s.window_puts(3, "xyz", attr::normal);
    // With 0 the window survives closing and can be opened again without another make_window; with
    // 1 it is released.
    s.close_window(3, 0);
    EXPECT_EQ(con.video, before);
    s.open_window(3);              // kept for another opening
    s.close_window(3, 1);
    EXPECT_EQ(con.video, before);
    s.close_window(3, 1);          // releasing twice does nothing
}

TEST_F(Windows, OverlappingWindowsClosedInReverseOrderRestoreTheScreen) {
    s.screen_puts(2, 0, "background text here", 3);
    auto before = con.video;
    s.make_window(1, "ONE", 0, 0, 10, 30, 1);
    // Window 2 covers rows 5..10 and columns 10..30 of window 1, so what lies under it is partly
    // window 1's own cells. Closing 2 first puts those back, and closing 1 then uncovers the
    // background text.
    s.make_window(2, "TWO", 5, 10, 15, 40, 1);
    s.open_window(1);
    s.window_puts(1, "first", attr::normal);
    s.open_window(2, 2);
    s.window_puts(2, "second", attr::normal);
    s.close_window(2, 0);
    s.close_window(1, 0);
    EXPECT_EQ(con.video, before);
}

TEST_F(Windows, FrameStylesAndCentredTitle) {
    // Styles 1 and 3 draw the same single lines and differ only in colour, 7 against 112. Style 4
    // mixes the double vertical of style 2 with the single horizontal of style 1.
    struct Case {
        int style, vertical, horizontal, corner, attribute;
    } cases[] = {{1, 179, 196, 218, 7}, {2, 186, 205, 201, 7}, {3, 179, 196, 218, 112}, {4, 186, 196, 214, 7}};
    for (const Case& c : cases) {
        s.make_window(1, " T ", 0, 0, 4, 20, 1);
        s.open_window(1, c.style);
        // char may be signed, in which case 179 would read back as a negative number; the cast
        // makes it comparable with the table.
        EXPECT_EQ(static_cast<uint8_t>(con.char_at(2, 0)), c.vertical);
        EXPECT_EQ(static_cast<uint8_t>(con.char_at(4, 5)), c.horizontal);
        EXPECT_EQ(static_cast<uint8_t>(con.char_at(0, 0)), c.corner);
        EXPECT_EQ(con.attr_at(2, 20), c.attribute);
        EXPECT_EQ(con.text(0, 8, 3), " T ");   // (20 - 0 - 3) / 2 = 8
        s.close_window(1, 1);
    }
    // The 20 characters of this title do not fit into the 9 columns between the corners, so it is
    // left out whole and the top line stays unbroken.
    s.make_window(2, "A TITLE FAR TOO LONG", 0, 0, 4, 10, 1);
    s.open_window(2);
    EXPECT_EQ(con.text(0, 1, 9), std::string(9, static_cast<char>(196)));
}

TEST_F(Windows, GetchxEchoesStopsAtTheEdgeAndBackspaceBlanks) {
    s.make_window(1, "", 21, 37, 23, 41, 0);   // interior: 3 columns on row 22
    s.open_window(1);
    // All nine keys are queued ahead, and the nine window_getchx calls below take them one by one,
    // so adding or removing a call shifts every later expectation.
    con.type("abcd").keys({key::backspace, key::backspace, key::backspace, key::backspace, key::f1});
    EXPECT_EQ(s.window_getchx(1), key_for_char('a'));
    s.window_getchx(1);
    s.window_getchx(1);
    EXPECT_EQ(s.window_getchx(1), key_for_char('d'));   // returned but not echoed at the edge
    // The fourth cell read here is column 41, just outside the interior, where an echoed d would
    // have shown.
    EXPECT_EQ(con.text(22, 38, 4), "abc ");
    EXPECT_EQ(s.window_table[1].col, 3);
    for (int i = 0; i < 4; ++i) s.window_getchx(1);     // the fourth Backspace stays at column 0
    EXPECT_EQ(con.text(22, 38, 3), "   ");
    EXPECT_EQ(s.window_table[1].col, 0);
    EXPECT_EQ(s.window_getchx(1), key::f1);             // extended keys come back unchanged
}

TEST_F(Windows, GetcheNeverChangesTheScreen) {
    s.make_window(0, "", 0, 0, 24, 78, 1);
    s.open_window(0);
    auto before = con.video;
    // The queue mixes plain characters, a Backspace, Enter and an extended key, since echoing any
    // of them would alter the screen.
    con.type("xy\b").keys({key::enter, key::f3});
    for (int i = 0; i < 5; ++i) s.window_getche(0);
    EXPECT_EQ(con.video, before);
}

TEST_F(Windows, WritingToAClosedWindowIsAnError) {
    // The window is made but never opened, and making it does not activate it, so all four calls
    // must fail.
    s.make_window(1, "", 0, 0, 5, 5, 1);
    EXPECT_EQ(fatal_line([&] { s.window_puts(1, "x", 7); }), "ERROR : window not active WINDOW_PUTS");
    EXPECT_EQ(fatal_line([&] { s.window_putchar(1, 'x', 7); }), "ERROR : window not active WINDOW_PUTCHAR");
    EXPECT_EQ(fatal_line([&] { s.window_getche(1); }), "ERROR : window not active WINDOW_GETCHE");
    EXPECT_EQ(fatal_line([&] { s.window_getchx(1); }), "ERROR : window not active WINDOW_GETCHX");
}

TEST_F(Windows, ClearLineFollowsMarkupAndFillLineMovesTheCursor) {
    s.make_window(1, "", 0, 0, 3, 11, 0);   // 10 interior columns
    s.open_window(1);
    s.window_puts(1, "abcdefghij", 7);
    s.window_xy(1, 0, 4);
    // The lone brace takes no cell and leaves the cursor at column 4, but it switches the colour.
    // The clearing that follows therefore blanks columns 4..9 in 112 and not in 7.
    s.window_puts(1, "{", 7);
    s.clear_window_line(1);
    EXPECT_EQ(con.text(1, 1, 10), "abcd      ");
    EXPECT_EQ(con.attr_at(1, 5), 112);
    EXPECT_EQ(s.window_table[1].col, 4);
    s.window_puts(1, "}", 7);
    s.window_xy(1, 1, 2);
    // Filling starts at the cursor, column 2, which is console column 3, and leaves the cursor at
    // 10, past the last of the ten columns. Clearing, by contrast, left it where it was.
    s.fill_window_line(1, 12);
    EXPECT_EQ(con.attr_at(2, 3), 12);
    EXPECT_EQ(s.window_table[1].col, 10);
}

}  // namespace
}  // namespace zel
