// The terminal console hands the screen to another program of the suite and
// takes it back afterwards, or gives its place to one.
#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>

#include <curses.h>

#include "launch.h"
#include "terminal_console.h"
#include "terminal_signals.h"

namespace zel {

using namespace terminal_signals;

void TerminalConsole::suspend() {
    endwin();   // shell modes back; the alternate screen stays (rmcup is blank)
}

void TerminalConsole::resume() {
    // The first refresh after endwin puts back this program's modes,
    // attributes, scroll region and cursor; clearok makes it draw every cell,
    // whatever the other program left on the screen.
    winsize ws{};
    if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resizeterm(ws.ws_row, ws.ws_col);
    sig_state.resized = 0;
    reset_prog_mode();
    clearok(curscr, TRUE);
    erase();
    shown_valid_ = false;
    shown_cursor_row_ = -1;
    notice_shown_ = false;
    if (too_small()) {
        paint_notice();
    } else if (picture_showing_) {
        paint_picture();
    } else {
        paint_text();
    }
}

LaunchResult TerminalConsole::spawn_wait(const std::string& name, const std::vector<std::string>& args) {
    std::string path = sibling_program_path(name);
    if (path.empty()) return {-1, ENOENT};
    if (access(path.c_str(), X_OK) != 0) return {-1, errno};
    if (!active_) return run_program(path, args, {{terminal_role_variable, "nested"}});

    present();
    suspend();
    sig_state.child_running = 1;
    LaunchResult result = run_program(path, args, {{terminal_role_variable, "nested"}});
    sig_state.child_running = 0;
    resume();
    return result;
}

int TerminalConsole::exec(const std::string& name, const std::vector<std::string>& args) {
    std::string path = sibling_program_path(name);
    if (path.empty()) return ENOENT;
    if (access(path.c_str(), X_OK) != 0) return errno;
    // The successor takes over this program's duty to leave the alternate screen.
    const char* role = role_ == TerminalRole::nested ? "nested" : "outer";
    if (!active_) return replace_program(path, args, {{terminal_role_variable, role}});

    present();
    suspend();
    sig_state.active = 0;
    restore_previous_handlers();
    int err = replace_program(path, args, {{terminal_role_variable, role}});
    install_handlers();
    sig_state.active = 1;
    resume();
    return err;
}

}  // namespace zel
