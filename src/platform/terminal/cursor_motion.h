// The cheapest way the terminal's capabilities give to move the cursor:
// absolute (CUP, HPA, VPA, home), relative (CUF, CUB, CUU, CUD and their
// one-step forms), carriage return and line feed.
#pragma once

#include <string>

#include "terminal_caps.h"

namespace zel {

// Where the terminal's cursor is. row < 0: not known. col < 0 with a known
// row: just past the last column (a wrap is pending), so only a carriage
// return or an absolute move is safe.
struct CursorPos {
    int row = -1;
    int col = -1;
    friend bool operator==(const CursorPos&, const CursorPos&) = default;
};

std::string cursor_motion(const TerminalCaps& caps, CursorPos from, int row, int col);

}  // namespace zel
