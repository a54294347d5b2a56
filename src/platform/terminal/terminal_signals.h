// The signals a program on the terminal takes, and all that their handlers
// may touch, with async-signal-safe calls only: the bytes that put the
// terminal back (attributes, cursor, keypad, and for the outermost program
// the main screen), the terminal modes found at start, and the flags the
// console's wait for a key reads. Only the terminal console uses this.
#pragma once

#include <csignal>
#include <cstddef>
#include <termios.h>

namespace zel::terminal_signals {

constexpr int caught_count = 17;

struct SignalState {
    int tty_fd = -1;
    termios shell_modes{};
    char reset_bytes[512] = {};
    std::size_t reset_len = 0;
    int wake_pipe[2] = {-1, -1};
    struct sigaction previous[caught_count] = {};
    volatile sig_atomic_t active = 0;
    volatile sig_atomic_t hung_up = 0;         // SIGHUP, SIGTERM, Ctrl-C or Ctrl-\ arrived, or the input went away
    volatile sig_atomic_t resized = 0;
    volatile sig_atomic_t child_running = 0;
};
extern SignalState sig_state;

// Writes all of `n` bytes, retrying after an interruption (signal-safe).
void write_all(int fd, const char* p, std::size_t n);
// The reset bytes and the shell's modes, once (signal-safe).
void restore_terminal_from_signal();

void install_handlers();
void save_previous_handlers();
void restore_previous_handlers();

// The pipe through which a handler wakes the wait for a key.
void open_wake_pipe();
void drain_wake_pipe();

}  // namespace zel::terminal_signals
