/*
 * Draws one status screen in the window the layout names, then holds the program there until its
 * closing key is typed. Every text is placed by row and column, so heads and counts need no
 * newlines.
 */
#include "session_status.h"

namespace zel {

const char* const no_status_message = "                                      ";

void show_session_status(Screen& screen, const StatusLayout& layout, const std::vector<std::string>& count_lines,
                         const char* message, bool at_end) {
    const int w = layout.window;
    screen.open_window(w, 2);
    screen.clear_window(w);
    for (const StatusHead& head : layout.heads) {
        screen.window_xy(w, head.row, 0);
        screen.window_puts(w, head.text, attr::normal);
    }
    int row = layout.first_count_row;
    for (const std::string& line : count_lines) {
        screen.window_xy(w, row++, 0);
        screen.window_puts(w, line, attr::light_magenta);
    }
    screen.window_xy(w, layout.message_row, 17);
    screen.window_puts(w, message, attr::light_red);
    screen.window_xy(w, layout.message_row + 1, at_end ? 20 : 15);
    screen.window_puts(w, at_end ? "<ESC> EXIT" : "<SPACE BAR> CONTINUE", attr::normal);
    const int closing = at_end ? character::esc : character::space;
    // Keys are read through window 0, which must be open too; other keys change nothing.
    while (key_char(screen.window_getche(0)) != closing) {
    }
    // Release 0 keeps the window defined, ready for the next opening.
    screen.close_window(w, 0);
}

}  // namespace zel
