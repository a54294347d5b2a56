#include "cursor_motion.h"

namespace zel {

namespace {

// The shorter of two candidates; an empty candidate means "not possible".
void keep_shorter(std::string& best, bool& found, const std::string& candidate, bool possible = true) {
    if (!possible) return;
    if (!found || candidate.size() < best.size()) {
        best = candidate;
        found = true;
    }
}

std::string times(const std::string& step, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += step;
    return s;
}

// Steps of one, or the parametrised move, whichever is shorter ("" and
// false when neither exists).
bool relative(const TerminalCaps& caps, const std::string& one, const std::string& many, int n, std::string& out) {
    bool found = false;
    if (!one.empty() && n <= 8) keep_shorter(out, found, times(one, n));
    if (!many.empty()) keep_shorter(out, found, caps.format(many, n));
    return found;
}

// Along the row, from column `from` (< 0: pending wrap) to `to`.
bool horizontal(const TerminalCaps& caps, int from, int to, std::string& out) {
    bool found = false;
    if (from == to) {
        out.clear();
        return true;
    }
    std::string s;
    if (from >= 0 && to > from && relative(caps, caps.cursor_right, caps.cursor_right_n, to - from, s))
        keep_shorter(out, found, s);
    if (from >= 0 && to < from && relative(caps, caps.cursor_left, caps.cursor_left_n, from - to, s))
        keep_shorter(out, found, s);
    if (!caps.column_address.empty()) keep_shorter(out, found, caps.format(caps.column_address, to));
    if (!caps.carriage_return.empty()) {
        if (to == 0) {
            keep_shorter(out, found, caps.carriage_return);
        } else if (relative(caps, caps.cursor_right, caps.cursor_right_n, to, s)) {
            keep_shorter(out, found, caps.carriage_return + s);
        }
    }
    return found;
}

bool vertical(const TerminalCaps& caps, int from, int to, std::string& out) {
    bool found = false;
    if (from == to) {
        out.clear();
        return true;
    }
    std::string s;
    if (to > from && relative(caps, caps.cursor_down, caps.cursor_down_n, to - from, s)) keep_shorter(out, found, s);
    if (to < from && relative(caps, caps.cursor_up, caps.cursor_up_n, from - to, s)) keep_shorter(out, found, s);
    if (!caps.row_address.empty()) keep_shorter(out, found, caps.format(caps.row_address, to));
    return found;
}

}  // namespace

std::string cursor_motion(const TerminalCaps& caps, CursorPos from, int row, int col) {
    if (from.row == row && from.col == col) return {};
    std::string best = caps.format(caps.cursor_address, row, col);
    bool found = true;
    if (row == 0 && col == 0 && !caps.home.empty()) keep_shorter(best, found, caps.home);
    if (from.row < 0) return best;
    std::string across, down;
    if (horizontal(caps, from.col, col, across) && vertical(caps, from.row, row, down)) {
        // With a wrap pending the column is settled first (a carriage
        // return or HPA ends the pending wrap); otherwise either order.
        keep_shorter(best, found, from.col < 0 ? across + down : down + across);
    }
    return best;
}

}  // namespace zel
