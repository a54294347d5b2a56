/*
 * Runs a loop that marks the current option, reads a key, and either returns a choice or moves the
 * mark. `marks` must not be empty and `start` must be an index into it.
 */
#include "selector.h"

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

bool contains(const std::vector<int>& scans, int scan) {
    return std::find(scans.begin(), scans.end(), scan) != scans.end();
}

}  // namespace

int run_selector(Screen& screen, const Selector& s, int start) {
    const int count = static_cast<int>(s.marks.size());
    int current = start;
    auto draw_mark = [&](int ch, int attribute) {
        screen.window_xy(0, s.marks[current].row, s.marks[current].col);
        screen.window_puts(0, std::string(1, static_cast<char>(ch)), attribute);
    };
    draw_mark('X', attr::cyan);
    for (;;) {
        int k = screen.window_getche(0);
        // Erased before `current` can change, since draw_mark writes at the current option.
        draw_mark(' ', attr::normal);
        int ch = key_char(k);
        if (ch != 0) {
            // Letters are tried before Enter, Esc and Space; the 1-based position becomes an
            // index.
            int position = char_position(s.letters, std::tolower(ch));
            if (position > 0) return position - 1;
            if (ch == character::enter) return current;
            if (ch == character::esc && s.esc_leaves) return selector_esc;
            if (ch == character::space) current = (current + 1) % count;
        } else {
            int scan = key_scan(k);
            if (scan == scan::f1 && s.on_f1) s.on_f1();
            else if (contains(s.previous_scans, scan)) current = (current + count - 1) % count;
            else if (contains(s.next_scans, scan)) current = (current + 1) % count;
        }
        draw_mark('X', attr::cyan);
    }
}

}  // namespace zel
