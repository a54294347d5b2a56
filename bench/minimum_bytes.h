// The fewest bytes an xterm needs to turn one screen into another, as the
// benchmark counts them (see bench/README): the changed cells with the
// cheapest cursor motions, the shortest SGR changes, REP for runs, the
// line-drawing set for single lines, ECH and EL for blank runs, clearing in
// the commonest background, and a scroll region for lines that moved.
#pragma once

#include <vector>

namespace zel::bench {

struct ScreenCell {
    char32_t ch = U' ';
    int fg = -1, bg = -1;   // palette index, -1 the terminal's default
    bool bold = false, reverse = false, underline = false;
    friend bool operator==(const ScreenCell&, const ScreenCell&) = default;
};

struct ScreenShot {
    int rows = 0, cols = 0;
    std::vector<ScreenCell> cells;
    int cursor_row = 0, cursor_col = 0;
    bool cursor_visible = true;
    const ScreenCell& at(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
};

// An empty terminal: blanks in the default colours, the cursor at the top left.
ScreenShot blank_screen(int rows, int cols);

long minimum_bytes(const ScreenShot& before, const ScreenShot& after);

}  // namespace zel::bench
