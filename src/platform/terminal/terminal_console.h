// The console that a user runs: the 80 x 25 screen drawn on a terminal (the
// bytes are our own screen writer's, the terminal's capabilities come from
// terminfo), keys read from it, sibling programs started on it.
//
// Several programs share one terminal: a menu starts a mode program, which
// draws on the same screen. Only the outermost program switches the terminal
// to its alternate screen and back; a program started by another (it learns
// so from ZEL_TERMINAL in its environment) takes the screen as it is and
// leaves it so, with the terminal modes as it found them.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "console.h"
#include "screen_writer.h"
#include "terminal_caps.h"
#include "terminal_cells.h"
#include "terminal_holders.h"
#include "terminal_keys.h"
#include "terminal_render.h"

namespace zel {

// How this process shares the terminal with the programs around it.
enum class TerminalRole {
    outermost,        // started from a shell: enters the alternate screen, leaves it at the end
    outermost_exec,   // took the place of the outermost program (exec): the alternate
                      // screen is already on; leaves it at the end
    nested,           // started by another program: leaves the screen as it found it
};

// The environment variable that tells a program its role: unset for the
// outermost, "outer" after an exec by the outermost, "nested" otherwise.
inline constexpr const char* terminal_role_variable = "ZEL_TERMINAL";
TerminalRole terminal_role_from_environment();

// A printer for the terminal console. The program that prints hands one
// over (cups_printer.h); the others have none, and so need no CUPS library.
struct PrinterDriver {
    PrinterState (*state)();
    bool (*print_text)(const std::string& title, const std::string& text);
};

class TerminalConsole : public Console {
public:
    // Takes over the terminal on standard input and output. Throws
    // std::runtime_error when they are not a usable terminal. Without a
    // printer the printer is never selected.
    explicit TerminalConsole(const PrinterDriver* printer = nullptr);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    // Gives the terminal back for good: modes as they were before, cursor
    // shown, and (outermost only) the alternate screen left, or the screen
    // cleared on a terminal that has none. Text written to
    // standard output afterwards shows on the shell's screen. Idempotent.
    void restore();

    TerminalRole role() const { return role_; }
    int terminal_rows() const { return active_ ? term_rows_ : 0; }
    int terminal_cols() const { return active_ ? term_cols_ : 0; }
    // True once video_mode() has answered 0; the size it saw then.
    bool reported_too_small() const { return too_small_rows_ > 0; }
    int too_small_rows() const { return too_small_rows_; }
    int too_small_cols() const { return too_small_cols_; }

    // --- Console --------------------------------------------------------
    uint8_t* video_memory() override { return video_.data(); }
    int video_mode() override;
    bool graphics_available() override;
    void show_cga_picture(const uint8_t* picture) override;
    void show_text_screen() override;
    void set_cursor(int row, int col) override;
    void set_cursor_shape(int start, int end) override {}   // the cursor stays visible
    void present() override;
    int read_key() override;
    bool wait_for_key(int timeout_ms) override;
    int ms_to_next_second() override;
    long now() override;
    void sleep_past(long t) override;
    LaunchResult spawn_wait(const std::string& name, const std::vector<std::string>& args) override;
    int exec(const std::string& name, const std::vector<std::string>& args) override;
    PrinterState printer_state() override {
        present();
        return printer_ ? printer_->state() : PrinterState::not_selected;
    }
    bool print_text(const std::string& title, const std::string& text) override {
        present();
        return printer_ && printer_->print_text(title, text);
    }

private:
    void take_over_terminal();
    void read_terminal_size();
    bool too_small() const;
    void paint();
    void paint_notice();
    // Waits until a key can be delivered (true), a hangup is to be delivered
    // as a key (true) or the time runs out (false); timeout_ms < 0: no limit.
    bool wait_input(int timeout_ms);
    // Reads what the terminal has sent; keys typed while the screen is too
    // small are dropped. False when there was nothing to read.
    bool collect_keys();
    void service_signals();
    void check_stop();
    void suspend();
    void resume();

    // In the order they are set up (and given back in reverse).
    const PrinterDriver* printer_;
    TerminalRole role_;
    TerminalOutput output_;       // the terminal, checked and ours to write
    TerminalCaps caps_;           // what it can do
    RenderStyle style_;           // colours and character set for the PC's cells
    ScreenWriter writer_;
    KeyDecoder decoder_;
    TerminalModes modes_;         // the shell's modes, put back at the end
    SignalHandlers handlers_;

    std::string leave_screen_;    // rmcup (or clear, without an alternate screen), sent
                                  // by the program that entered full screen
    bool active_ = false;
    int term_rows_ = 0, term_cols_ = 0;

    std::array<uint8_t, video_bytes> video_{};
    TermGrid text_grid_;
    int cursor_row_ = 0, cursor_col_ = 0;
    bool notice_shown_ = false;

    TermGrid picture_grid_;
    bool picture_showing_ = false;

    std::deque<int> keys_;
    int empty_reads_ = 0;            // input said ready but held no byte
    int too_small_rows_ = 0, too_small_cols_ = 0;
};

}  // namespace zel
