#include "help_viewer.h"

#include <algorithm>

namespace zel {

void write_help_page(Screen& screen, const HelpBuffer& help, int page) {
    // Whatever the index says, only loaded rows are shown, and no more of
    // them than the window holds.
    const int first = std::max(help_page_first(help, page), 1);
    const int last = std::min(help_page_last(help, page), help.loaded);
    for (int row = first; row <= last && !screen.window_filled(help_window); ++row)
        screen.window_puts(help_window, help.rows[static_cast<std::size_t>(row)], attr::normal);
}

void show_help_page(Screen& screen, const HelpBuffer& help, int page, HelpWindow how) {
    if (how.made_by_viewer) screen.make_window(help_window, "", 3, 7, 23, 73, 1);
    screen.open_window(help_window, how.frame_style);
    screen.clear_window(help_window);
    screen.window_xy(help_window, 0, 0);
    write_help_page(screen, help, page);
    wait_for_space(screen);
    screen.close_window(help_window, how.made_by_viewer ? 1 : 0);
}

}  // namespace zel
