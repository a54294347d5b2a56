// What the menu programs draw and do alike: a screen-wide window 0, the
// one-key choice of an option, and starting a mode program.
#pragma once

#include <string>
#include <vector>

#include "help_viewer.h"
#include "screen.h"

namespace zel {

// Clears the screen and opens window 0 over all of it (rows 0-24, columns
// 0-78) with `title` centred in its top line.
void open_full_screen(Screen& screen, const std::string& title, int border);

// The two prompt lines at window 0 row 21, then the choice among the options
// whose marks stand at column 24 of `rows`: their letters choose at once,
// Up/Down and Space move the "X", Enter chooses it, F1 shows help page 0.
// Returns the option's index, or selector_esc.
int choose_menu_option(Screen& screen, const HelpBuffer& help, const std::string& prompt,
                       const std::vector<int>& rows, const std::string& letters);

// Starts a mode program and waits for it, whatever its exit status; one that
// cannot be started ends this program with the system's message.
void run_mode_program(Screen& screen, const char* name, const std::vector<std::string>& args);

}  // namespace zel
