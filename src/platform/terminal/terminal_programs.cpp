// The terminal console hands the screen to another program of the suite and
// takes it back afterwards, or gives its place to one.
#include <cerrno>
#include <unistd.h>

#include "launch.h"
#include "terminal_console.h"
#include "terminal_signals.h"

namespace zel {

using namespace terminal_signals;

// Before another program takes the screen: pen, cursor and keypad as the
// terminal's defaults, the shell's modes.
void TerminalConsole::suspend() {
    output_.write(writer_.reset_pen() + caps_.cursor_normal + caps_.keypad_off);
    modes_.use_saved_modes();
}

// Afterwards this program's modes and keypad come back, and every cell is
// drawn anew, whatever the other program left on the screen.
void TerminalConsole::resume() {
    modes_.use_program_modes();
    sig_state.resized = 0;
    read_terminal_size();
    output_.write(caps_.keypad_on);
    writer_.forget();
    notice_shown_ = false;
    paint();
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
    handlers_.uninstall();
    int err = replace_program(path, args, {{terminal_role_variable, role}});
    handlers_.install();
    sig_state.active = 1;
    resume();
    return err;
}

}  // namespace zel
