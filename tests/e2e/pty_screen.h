// End-to-end test harness: runs a built program on a pseudo-terminal and
// keeps a libvterm emulation of the screen, so that tests read what a
// person would see and type what a terminal would send.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <vterm.h>

#include "temp_folder.h"

namespace zel::e2e {

struct PtyOptions {
    std::string cwd;                 // working directory of the program ("" = the test's)
    std::vector<std::string> env;    // "NAME=value" added, "NAME" alone removed
    int rows = 25;
    int cols = 80;
    std::string term = "xterm-256color";
    std::string shell_text;          // shown on the main screen before the program starts
};

// Keys as an xterm sends them (cursor keys follow the application-cursor
// mode the program has set).
enum class Key {
    esc, enter, backspace, tab, up, down, left, right, home, end, page_up, page_down,
    insert, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10,
};

struct ExitInfo {
    bool exited = false;     // false: still running when the wait gave up
    int status = -1;         // exit status, when it exited normally
    int signal = 0;          // the signal that killed it, if one did
    long max_rss_kib = 0;    // peak resident memory
};

class PtyScreen {
public:
    PtyScreen(const std::string& program, const std::vector<std::string>& args = {},
              const PtyOptions& options = {});
    ~PtyScreen();   // a program still running is killed
    PtyScreen(const PtyScreen&) = delete;
    PtyScreen& operator=(const PtyScreen&) = delete;

    // --- the screen -----------------------------------------------------
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    std::string row_text(int row) const;       // UTF-8, one character a cell
    std::string row_cp437(int row) const;      // each cell as its cp437 byte ('?' when none)
    std::string screen_text() const;           // all rows, each followed by '\n'
    bool contains(const std::string& utf8) const;
    char32_t char_at(int row, int col) const;  // ' ' for an empty cell
    // Colour of a cell: palette index (0-15 the ANSI colours, bright from 8),
    // -1 for the terminal's default colour.
    int fg(int row, int col) const;
    int bg(int row, int col) const;
    bool bold(int row, int col) const;
    bool reverse(int row, int col) const;
    bool underline(int row, int col) const;
    int cursor_row() const;
    int cursor_col() const;
    bool cursor_visible() const { return cursor_visible_; }
    bool alt_screen() const { return alt_screen_; }
    // How often the program switched the alternate screen on and off.
    int alt_screen_entries() const { return alt_entries_; }
    int alt_screen_exits() const { return alt_exits_; }
    bool application_cursor_keys() const { return app_cursor_keys_; }

    // --- talking to the program -----------------------------------------
    void send(const std::string& bytes);
    void send(Key key);
    static std::string key_bytes(Key key, bool application_mode);
    // Reads output for up to timeout_ms (returns early once something came).
    void pump(int timeout_ms);
    bool wait_for_text(const std::string& utf8, int timeout_ms = 5000);
    bool wait_until(const std::function<bool()>& done, int timeout_ms = 5000);
    // Reads until the program has sent nothing for quiet_ms (at most timeout_ms).
    void wait_quiet(int quiet_ms = 150, int timeout_ms = 5000);
    std::size_t bytes_received() const { return bytes_received_; }
    const std::string& output() const { return output_; }   // every byte received
    void resize(int rows, int cols);
    void kill(int sig);
    // Closes the terminal's master side, as when a terminal window is closed.
    // Nothing more is read or sent afterwards.
    void hang_up();
    pid_t pid() const { return pid_; }
    // Nanoseconds of CPU the program has used so far (scheduler statistics,
    // finer than clock ticks, where the kernel keeps them).
    long long cpu_ns() const;
    bool running();
    ExitInfo wait_exit(int timeout_ms = 5000);

    // --- after the program ----------------------------------------------
    // What is wrong with the terminal as the program left it: on the
    // alternate screen, cursor hidden, application cursor keys, attributes
    // or colours set, or the terminal modes differing from those at start.
    // Empty when all is as before.
    std::string terminal_problems() const;
    const termios& modes_at_start() const { return initial_modes_; }
    termios current_modes() const;

private:
    void feed(const char* data, std::size_t n);
    void scan_modes();
    static int settermprop_cb(VTermProp prop, VTermValue* val, void* user);

    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    int rows_, cols_;
    termios initial_modes_{};
    ExitInfo exit_{};
    std::size_t bytes_received_ = 0;
    std::string output_;
    std::size_t scanned_ = 0;
    bool alt_screen_ = false;
    bool cursor_visible_ = true;
    bool app_cursor_keys_ = false;
    int alt_entries_ = 0, alt_exits_ = 0;
};

// The tests' one temporary folder.
using testing::TempFolder;
using testing::dos_lines;

}  // namespace zel::e2e
