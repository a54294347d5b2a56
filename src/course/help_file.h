// Help files: line 1 is a page index, lines 2..49 the text; a page is shown
// in window 4 until the student presses Space.
#pragma once

#include <array>
#include <string>

#include "screen.h"

namespace zel {

struct HelpBuffer {
    std::array<std::string, 50> rows;   // row n holds file line n; row 0 unused
    int loaded = 0;                     // rows 1..loaded hold text
};

// How a program shows its help window.
struct HelpWindow {
    bool made_by_viewer;   // the menus make window 4 on every call and release it after
    int frame_style;       // style of open_window
};
constexpr HelpWindow menu_help_window{true, 1};
constexpr HelpWindow question_help_window{false, 3};
constexpr HelpWindow report_help_window{false, 1};

// Loads `file_name`; a missing file ends the program with HELP_FILE.
void load_help_file(Screen& screen, HelpBuffer& help, const char* file_name);

// First and last line of `page` from the index line.
int help_page_first(const HelpBuffer& help, int page);
int help_page_last(const HelpBuffer& help, int page);

// Writes the lines of `page` into window 4 (which must be open), from its top.
void write_help_page(Screen& screen, const HelpBuffer& help, int page);

// Shows `page` in window 4 and returns when Space is pressed.
void show_help_page(Screen& screen, const HelpBuffer& help, int page, HelpWindow how);

}  // namespace zel
