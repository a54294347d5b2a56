#include <gtest/gtest.h>

#include "memory_console.h"
#include "passage_viewer.h"

namespace zel {
namespace {

// Screen positions of the passage window's interior and the full view's.
constexpr int window_top = 3, window_left = 4;
// Row and column of the first character of text in the full view; 19 rows of text follow from
// here, and the key line stands in the row after them.
constexpr int full_top = 4, full_left = 5;

struct Viewer : ::testing::Test {
    MemoryConsole con;
    Screen s{con};
    PassageView view;

    // A window covering the screen is opened first as the background, then the passage windows are
    // made before one of them can be opened. Nothing is loaded yet: a test sets the colours it
    // wants and then calls load, which draws.
    void SetUp() override {
        s.make_window(0, "", 0, 0, 24, 78, 0);
        s.open_window(0, 1);
        make_passage_windows(s);
        s.open_window(passage_window, 1);
    }

    // A passage of n lines after line 1: slot i reads "line i".
    void load(int n) {
        view.buffer.lines[1] = std::to_string(n) + " TITLE\n";
        for (int i = 2; i < passage_slots; ++i)
            view.buffer.lines[i] = i <= n + 1 ? "line " + std::to_string(i) + "\n" : "stale " + std::to_string(i) + "\n";
        view.buffer.loaded = passage_slots - 1;   // as a load of a file with every slot filled
        show_passage(s, view);
    }

    // The text of window row r, trimmed at the first blank pair.
    std::string window_row(int r) const { return trimmed(con.text(window_top + r, window_left, 71)); }
    std::string full_row(int r) const { return trimmed(con.text(full_top + r, full_left, 72)); }
    // Strips blanks from the end and keeps those in front, so the key line of the full view is
    // compared with its leading blank.
    static std::string trimmed(std::string t) {
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }

    // The lines shown in the six window rows.
    std::vector<std::string> window_rows() const {
        std::vector<std::string> rows;
        for (int r = 0; r < 6; ++r) rows.push_back(window_row(r));
        return rows;
    }
    static std::vector<std::string> lines(int first, int last) {
        std::vector<std::string> rows;
        for (int i = first; i <= last; ++i) rows.push_back(i == 1 ? "40 TITLE" : "line " + std::to_string(i));
        return rows;
    }
    void press(Scroll direction, int times) {
        for (int i = 0; i < times; ++i) scroll_passage(s, view, direction);
    }
};

TEST_F(Viewer, AFortyLinePassageScrollsFromLineOneToItsLastLine) {
    load(40);
    EXPECT_EQ(window_rows(), lines(2, 7));
    EXPECT_EQ(con.attr_at(window_top, window_left), attr::cyan);          // line 2
    EXPECT_EQ(con.attr_at(window_top + 1, window_left), attr::yellow);    // line 3
    press(Scroll::forward, 33);
    EXPECT_EQ(window_rows(), lines(35, 40));
    press(Scroll::forward, 1);
    EXPECT_EQ(window_rows(), lines(36, 41));
    EXPECT_EQ(con.attr_at(window_top + 5, window_left), attr::yellow);    // line 41 came in yellow
    EXPECT_EQ(con.attr_at(window_top + 4, window_left), attr::cyan);      // line 40 kept its colour
    press(Scroll::forward, 6);
    EXPECT_EQ(window_rows(), lines(36, 41));
    press(Scroll::back, 35);
    EXPECT_EQ(window_rows(), lines(1, 6));
    press(Scroll::back, 1);
    EXPECT_EQ(window_rows(), lines(1, 6));
    EXPECT_EQ(view.passage_top, 1);
    EXPECT_EQ(view.passage_bottom, 6);
}

TEST_F(Viewer, OneDownArrowAfterANewPassageBringsLineOneIntoTheTopRow) {
    load(40);
    press(Scroll::back, 1);
    EXPECT_EQ(window_row(0), "40 TITLE");
    EXPECT_EQ(con.attr_at(window_top, window_left), attr::yellow);
    EXPECT_EQ(window_row(1), "line 2");
}

TEST_F(Viewer, AShortPassageShowsAllItsLinesAndCannotScrollOn) {
    load(4);
    EXPECT_EQ(window_rows(), (std::vector<std::string>{"line 2", "line 3", "line 4", "line 5", "", ""}));
    press(Scroll::forward, 3);
    EXPECT_EQ(window_row(0), "line 2");
    press(Scroll::back, 1);
    EXPECT_EQ(window_rows(), (std::vector<std::string>{"4 TITLE", "line 2", "line 3", "line 4", "line 5", ""}));
}

TEST_F(Viewer, ScrollingMovesTheWindowWithoutTouchingItsFrame) {
    load(40);
    // Rows 2 and 9 lie directly above and below the six text rows 3 to 8; columns 3 and 75 are the
    // sides around the 71 columns of text.
    auto frame = [&] { return std::make_pair(con.text(2, 3, 73), con.text(9, 3, 73)); };
    auto before = frame();
    press(Scroll::forward, 2);
    press(Scroll::back, 1);
    EXPECT_EQ(frame(), before);
    EXPECT_EQ(con.char_at(5, 3), static_cast<char>(179));
    EXPECT_EQ(con.char_at(5, 75), static_cast<char>(179));
}

TEST_F(Viewer, EveryLineIsCyanWhereTheProgramAsksForIt) {
    // Has to be set before load, which draws the first six lines at once. The step back then
    // checks a line drawn by scrolling.
    view.colours = PassageColours::cyan;
    load(40);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(con.attr_at(window_top + r, window_left), attr::cyan) << r;
    press(Scroll::back, 1);
    EXPECT_EQ(con.attr_at(window_top, window_left), attr::cyan);
}

TEST_F(Viewer, FullViewPagesForwardAndBackAndClampsAtBothEnds) {
    struct Case {
        const char* name;
        int n;
        std::vector<int> keys;
        int first, last;     // lines on the page; last < first: an empty page
    } cases[] = {
        {"first page", 40, {}, 1, 19},
        {"second page", 40, {key::page_up}, 20, 38},
        {"last page", 40, {key::page_up, key::page_up}, 39, 41},
        {"past the last page", 40, {key::page_up, key::page_up, key::page_up}, 39, 41},
        {"back from the last page", 40, {key::page_up, key::page_up, key::page_up, key::page_down}, 20, 38},
        {"back twice", 40, {key::page_up, key::page_up, key::page_down, key::page_down}, 1, 19},
        {"back on the first page", 40, {key::page_down}, 1, 19},
        {"other keys ignored", 40, {key::down, key::esc, 'q'}, 1, 19},
        {"short passage", 15, {}, 1, 16},
        {"short passage, on", 15, {key::page_up}, 20, 16},
        {"short passage, on and back", 15, {key::page_up, key::page_down}, 1, 16},
    };
    for (const Case& c : cases) {
        load(c.n);
        for (int k : c.keys) con.keys({k});
        // None of these scripts has End, so the view asks for a key after the last one and the
        // console throws. The page drawn last is still on the screen for the checks below.
        EXPECT_THROW(show_full_passage(s, view), ScriptExhausted) << c.name;
        for (int r = 0; r < 19; ++r) {
            int line = c.first + r;
            std::string expected = line <= c.last ? (line == 1 ? std::to_string(c.n) + " TITLE" : "line " + std::to_string(line)) : "";
            EXPECT_EQ(full_row(r), expected) << c.name << ", row " << r;
            if (line <= c.last) {
                EXPECT_EQ(con.attr_at(full_top + r, full_left), passage_line_colour(view.colours, line));
            }
        }
        EXPECT_EQ(full_row(19), " <Pg Up> :  <Pg Dn> :  <End>") << c.name;
        // The exception skipped the view's own closing, so the window is closed here before the
        // next case opens it again.
        s.close_window(full_view_window, 0);
    }
}

TEST_F(Viewer, EndClosesTheFullViewAndTheScreenUnderItComesBack) {
    load(40);
    // Row 20, column 10 is outside the passage window but under the full view, so this text comes
    // back only if the view restores what it covered.
    s.screen_puts(20, 10, "question text", attr::cyan);
    auto before = con.video;
    con.keys({key::page_up, key::end});
    show_full_passage(s, view);
    EXPECT_EQ(con.video, before);
}

TEST_F(Viewer, ChangingToThePassageShownKeepsItsScrollPosition) {
    load(40);
    // The passage number asked for below equals this one, so the missing file is never opened;
    // loading it would end in a fatal error. The top line stays at 2 + 3 = 5.
    view.current_passage = 6;
    press(Scroll::forward, 3);
    change_passage(s, view, 6, "no-such-file.p1");   // not read again
    EXPECT_EQ(window_row(0), "line 5");
}

TEST(PassageHint, ArrowsAreTheScreenCharacters24And25) {
    // Hexadecimal 18 and 19 are 24 and 25. The ">" after each is no hexadecimal digit, so the
    // escape ends where it should.
    EXPECT_EQ(passage_hint(test_passage_label), "PASSAGE| Line <\x18> <\x19>, Full <Home>");
    EXPECT_EQ(passage_hint(bottom_row_passage_label), ":  PASSAGE| Line <\x18> <\x19>, Full <Home>");
}

}  // namespace
}  // namespace zel
