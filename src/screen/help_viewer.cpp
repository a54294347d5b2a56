/*
 * Shows one page of help text in a window over the screen and puts the screen back after Space.
 */
#include "help_viewer.h"

namespace zel {

void write_help_page(Screen& screen, const HelpBuffer& help, int page) {
    // No more rows than the window holds.
    const HelpRows rows = help_page_rows(help, page);
    for (int row = rows.first; row <= rows.last && !screen.window_filled(help_window); ++row)
        screen.window_puts(help_window, help.rows[static_cast<std::size_t>(row)], attr::normal);
}

void show_help_page(Screen& screen, const HelpBuffer& help, int page, HelpWindow how) {
    // Without this step window 4 must already be defined, or open_window ends the program.
    if (how.made_by_viewer) screen.make_window(help_window, "", 3, 7, 23, 73, 1);
    screen.open_window(help_window, how.frame_style);
    screen.clear_window(help_window);
    screen.window_xy(help_window, 0, 0);
    write_help_page(screen, help, page);
    wait_for_space(screen);
    screen.close_window(help_window, how.made_by_viewer ? 1 : 0);
}

}  // namespace zel
