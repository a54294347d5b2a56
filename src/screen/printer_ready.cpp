/*
 * Turns the printer's state into a go-ahead or a message that waits for Space.
 */
#include "screen.h"

namespace zel {

namespace {
constexpr int message_window = 9;
}  // namespace

// Needs window 0 open as well, since wait_for_space reads there. The message is still in window 9
// on return.
void show_printer_message(Screen& screen, const char* first_line) {
    screen.clear_window(message_window);
    screen.window_xy(message_window, 1, 2);
    screen.window_puts(message_window, first_line, attr::red);
    screen.window_xy(message_window, 2, 2);
    screen.window_puts(message_window, "<Space Bar to Continue>", attr::red);
    wait_for_space(screen);
}

int printer_ready(Screen& screen) {
    switch (screen.console.printer_state()) {
        case PrinterState::ready: return 0;
        case PrinterState::busy: show_printer_message(screen, printer_busy_message); break;
        case PrinterState::not_selected: show_printer_message(screen, printer_not_selected_message); break;
    }
    return -1;
}

}  // namespace zel
