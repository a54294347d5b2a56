// The whole course in the line mode: the main menu and every part it
// starts, as lines on a LineConsole, in the current folder's course files.
#pragma once

#include "line_console.h"

namespace zel {

// Runs until the student leaves the menu or the input ends; the exit status
// (157 as every program of the course, 99 when the menu itself cannot read
// its files).
int run_plain_course(LineConsole& console);

}  // namespace zel
