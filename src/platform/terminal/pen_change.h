// The shortest way the terminal's capabilities give to change its pen
// (colours and attributes) from one to another.
#pragma once

#include <optional>
#include <string>

#include "terminal_caps.h"
#include "terminal_cells.h"

namespace zel {

struct PenChange {
    std::string bytes;
    bool leaves_line_drawing = false;   // the change went through sgr0, which ends the line-drawing set
};

// From `from` (none: not known) to `to`. Attributes are added one by one
// where only added, the foreground alone when the background stays, and
// every reset goes through sgr0; the select-graphic-rendition sequences of
// one change are sent as one.
PenChange pen_change(const TerminalCaps& caps, const std::optional<Pen>& from, const Pen& to);

// The SGR sequences (ESC [ ... m) among `bytes` joined into one, after the
// other bytes: "\e[1m\e[33m" becomes "\e[1;33m".
std::string merge_sgr(const std::string& bytes);

}  // namespace zel
