// The one-key choice used by the menus and the No/Yes question: an "X" marks
// the current option inside its brackets; a letter chooses at once, Enter
// chooses the marked option, keys move the mark with wrap-around.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen.h"

namespace zel {

struct Selector {
    struct Mark {
        int row, col;                       // window 0 position of the option's mark
    };
    std::vector<Mark> marks;
    std::string letters;                    // lower-case letter of each option, in order
    bool esc_leaves = true;                 // Esc returns selector_esc
    std::vector<int> previous_scans;        // extended keys moving the mark back
    std::vector<int> next_scans;            // extended keys moving it on (Space always does)
    std::function<void()> on_f1;            // F1, when the screen has help
};

constexpr int selector_esc = -99;

// Returns the index of the chosen option, or selector_esc.
int run_selector(Screen& screen, const Selector& selector, int start = 0);

}  // namespace zel
