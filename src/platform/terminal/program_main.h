// The main() of every program: the program body runs on the terminal
// console, and however it ends the terminal is given back before the
// program's last words (the fatal error text) are written to the shell.
#pragma once

#include "console.h"

namespace zel {

struct PrinterDriver;

// Creates the TerminalConsole (with `printer`, if the program prints), runs
// `body`, and returns its exit status (0-255). A ProgramExit gives its status
// and its after_exit_text; any other exception gives status 99 and its
// message. When the terminal was too small (video mode 0) a line saying so
// follows the text.
//
//     int main(int c, char** v) { return zel::run_on_terminal(c, v, prepmenu_main); }
int run_on_terminal(int argc, char** argv, int (*body)(Console&, int argc, char** argv),
                    const PrinterDriver* printer = nullptr);

}  // namespace zel
