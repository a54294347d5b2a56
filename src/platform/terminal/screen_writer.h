// Turns the difference between what the terminal shows and what it should
// show into bytes, near the fewest the terminal's capabilities allow: the
// cheapest cursor motion, the shortest pen change, REP for runs, the
// line-drawing set where it is shorter, erasing for blank runs and a scroll
// region for lines that moved. It keeps the terminal's state (cells, pen,
// character set, cursor) as those bytes leave it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cursor_motion.h"
#include "terminal_caps.h"
#include "terminal_cells.h"

namespace zel {

// What the writer may use, beyond cursor motion and pen changes. Each is
// also left out when the terminal lacks it.
struct WriterFeatures {
    bool repeat = true;         // REP
    bool line_drawing = true;   // the terminal's line-drawing set for single lines
    bool erase = true;          // ECH, EL and clearing with the background colour
    bool scroll = true;         // a scroll region for lines that moved
};

// True when the line-drawing set shows single lines as the Unicode box
// characters do: the Linux console and GNU screen ignore it in UTF-8 mode.
bool line_drawing_shows_lines(const TerminalCaps& caps);

class ScreenWriter {
public:
    ScreenWriter(const TerminalCaps& caps, int rows, int cols, WriterFeatures features = {});

    // The terminal's own size (at least rows x cols for update()).
    void set_terminal_size(int rows, int cols);

    // What the terminal shows is not known (at the start, after another
    // program or a resize): the next update clears the screen first.
    void forget();

    // The bytes that make the terminal show `wanted` with the cursor at
    // (row, col), shown or hidden.
    std::string update(const TermGrid& wanted, int cursor_row, int cursor_col, bool cursor_visible);

    // The bytes that put the pen and the character set back to the
    // terminal's defaults (before leaving, before a child, on suspend).
    std::string reset_pen();

    const TermGrid& shown() const { return shown_; }

private:
    struct ScrollPlan {
        int top = 0, bottom = 0, direction = 0, gain = 0;
    };
    void clear_screen(const TermGrid& wanted);
    void scroll_moved_lines(const TermGrid& wanted);
    ScrollPlan plan_scroll(const TermGrid& wanted, int direction) const;
    Pen incoming_line_pen(const TermGrid& wanted, int row) const;
    std::string scroll_bytes(const ScrollPlan& plan) const;
    void write_row(const TermGrid& wanted, int row);
    void write_span(const TermGrid& wanted, int row, int first, int last);
    void move_to(int row, int col);
    void set_pen(const Pen& pen);
    void set_line_drawing(bool on);
    void advance(int row, int col, int n);
    int glyph_bytes(char32_t glyph) const;
    // Bytes for `more` more of a character of `each` bytes, the last of them
    // at column `end`.
    int repeat_cost(int more, int each, int end) const;
    char line_drawing_byte(char32_t glyph) const;
    bool erases_right(const Pen& pen) const;
    int pen_cost(const std::optional<Pen>& from, const Pen& to) const;

    const TerminalCaps& caps_;
    WriterFeatures features_;
    int rows_, cols_;
    int term_rows_, term_cols_;
    TermGrid shown_;
    bool shown_valid_ = false;
    std::optional<Pen> pen_;           // none: not known
    int line_drawing_ = -1;            // 0 normal set, 1 line drawing, -1 not known
    bool line_drawing_enabled_ = false;   // enacs sent
    CursorPos cursor_;
    int cursor_visible_ = -1;          // -1 not known
    std::array<int, 128> repeat_len_{};   // bytes of REP for 1..127 more, 0 without
    std::string out_;
};

}  // namespace zel
