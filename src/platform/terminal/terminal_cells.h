// A screen as the terminal shows it: each cell a character (Unicode, or the
// ASCII stand-in) and the pen it is drawn with.
#pragma once

#include <cstdint>
#include <vector>

namespace zel {

namespace look {
constexpr uint8_t bold = 1, reverse = 2, underline = 4;
}

// Terminal colours 0-255; -1 is the terminal's own default colour.
struct Pen {
    int16_t fg = -1;
    int16_t bg = -1;
    uint8_t attrs = 0;   // look::bold | look::reverse | look::underline
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct TermCell {
    char32_t glyph = U' ';
    Pen pen;
    friend bool operator==(const TermCell&, const TermCell&) = default;
};

// A blank without attributes: what erasing leaves in the pen's colours.
inline bool plain_blank(const TermCell& c) { return c.glyph == U' ' && c.pen.attrs == 0; }

struct TermGrid {
    int rows = 0, cols = 0;
    std::vector<TermCell> cells;

    TermGrid() = default;
    TermGrid(int r, int c, TermCell fill = {}) : rows(r), cols(c), cells(static_cast<std::size_t>(r * c), fill) {}
    TermCell& at(int r, int c) { return cells[static_cast<std::size_t>(r * cols + c)]; }
    const TermCell& at(int r, int c) const { return cells[static_cast<std::size_t>(r * cols + c)]; }
};

}  // namespace zel
