/*
 * Gives the menu programs one way to open window 0, to choose an option and to start a program.
 * choose_menu_option expects window 0 to be open and the options to be drawn already.
 */
#include "menu_screen.h"

#include "selector.h"

namespace zel {

void open_full_screen(Screen& screen, const std::string& title, int border) {
    screen.clear_screen();
    screen.set_cursor(0, 0);
    screen.make_window(0, title, 0, 0, 24, 78, border);
    screen.open_window(0);
    screen.clear_window(0);
}

int choose_menu_option(Screen& screen, const HelpBuffer& help, const std::string& prompt,
                       const std::vector<int>& rows, const std::string& letters) {
    screen.window_xy(0, 21, 0);
    screen.window_puts(0, prompt, attr::normal);
    Selector s;
    // Marks and letters pair up by position, so rows and letters need the same length and order.
    for (int row : rows) s.marks.push_back({row, 24});
    s.letters = letters;
    s.previous_scans = {scan::up};
    s.next_scans = {scan::down};
    s.on_f1 = [&] { show_help_page(screen, help, 0, menu_help_window); };
    return run_selector(screen, s);
}

void run_mode_program(Screen& screen, const char* name, const std::vector<std::string>& args) {
    LaunchResult result = screen.console.spawn_wait(name, args);
    if (result.status == -1) screen.launch_failed(result.error);
}

}  // namespace zel
