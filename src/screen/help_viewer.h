// The help viewer: a page of a help file in window 4 until the student
// presses Space.
#pragma once

#include "help_file.h"
#include "screen.h"

namespace zel {

constexpr int help_window = 4;

// How a program shows its help window.
struct HelpWindow {
    bool made_by_viewer;   // the menus make window 4 on every call and release it after
    int frame_style;       // style of open_window
};
constexpr HelpWindow menu_help_window{true, 1};
constexpr HelpWindow question_help_window{false, 3};
constexpr HelpWindow report_help_window{false, 1};

// Writes the lines of `page` into window 4 (which must be open), from its top.
void write_help_page(Screen& screen, const HelpBuffer& help, int page);

// Shows `page` in window 4 and returns when Space is pressed.
void show_help_page(Screen& screen, const HelpBuffer& help, int page, HelpWindow how);

}  // namespace zel
