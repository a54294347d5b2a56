#include "terminal_console.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

#include "cga_picture.h"
#include "cursor_motion.h"
#include "terminal_signals.h"

namespace zel {

using namespace terminal_signals;

TerminalRole terminal_role_from_environment() {
    const char* v = std::getenv(terminal_role_variable);
    if (v == nullptr) return TerminalRole::outermost;
    if (std::strcmp(v, "nested") == 0) return TerminalRole::nested;
    if (std::strcmp(v, "outer") == 0) return TerminalRole::outermost_exec;
    return TerminalRole::outermost;
}

namespace {

// Colours when the terminal has them and NO_COLOR does not ask for none
// (bright colours of their own from 16 up, else bold); Unicode in a UTF-8
// locale, else ASCII stand-ins.
RenderStyle render_style_for(const TerminalCaps& caps) {
    std::setlocale(LC_CTYPE, "");
    RenderStyle style;
    style.unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const char* no_color = std::getenv("NO_COLOR");
    bool refused = no_color != nullptr && no_color[0] != '\0';
    if (!refused && caps.colours >= 8 && !caps.foreground.empty() && !caps.background.empty()) {
        style.colour = true;
        style.sixteen_colours = caps.colours >= 16;
    }
    return style;
}

}  // namespace

// ---------------------------------------------------------------------------

// Each step takes one thing over in a holder of its own, so that a step that
// fails leaves the terminal as the steps before found it.
TerminalConsole::TerminalConsole(const PrinterDriver* printer)
    : printer_(printer),
      role_(terminal_role_from_environment()),
      output_(),
      caps_(TerminalCaps::load(nullptr)),
      style_(render_style_for(caps_)),
      writer_(caps_, screen_rows, screen_cols),
      decoder_(caps_.key_strings, style_.unicode),
      modes_(output_.fd()),
      text_grid_(screen_rows, screen_cols) {
    for (int i = 0; i < video_bytes; i += 2) {
        video_[i] = ' ';
        video_[i + 1] = 7;
    }
    open_wake_pipe();
    take_over_terminal();
}

void TerminalConsole::take_over_terminal() {
    // The way out: the alternate screen left, or without one the last screen
    // cleared, so that it does not stay under the shell's prompt.
    leave_screen_ = caps_.exit_full_screen.empty() ? caps_.clear : caps_.exit_full_screen;

    // What a signal handler sends before the program dies: CAN ends any
    // sequence cut short, then pen, cursor, keypad and screen as they were.
    std::string reset = "\x18" + caps_.exit_line_drawing + caps_.attributes_off + caps_.colours_off +
                        caps_.cursor_normal + caps_.keypad_off;
    if (role_ != TerminalRole::nested) reset += leave_screen_;
    if (reset.size() < sizeof sig_state.reset_bytes) {
        std::memcpy(sig_state.reset_bytes, reset.data(), reset.size());
        sig_state.reset_len = reset.size();
    }
    sig_state.tty_fd = output_.fd();
    sig_state.shell_modes = modes_.saved();

    read_terminal_size();
    modes_.use_program_modes();
    sig_state.hung_up = 0;
    sig_state.resized = 0;
    sig_state.active = 1;
    handlers_.install();
    active_ = true;

    // Only the outermost program enters the alternate screen; a program
    // started by another takes the screen as it is. The first present()
    // clears it and draws every cell.
    std::string start;
    if (role_ == TerminalRole::outermost) start += caps_.enter_full_screen;
    start += caps_.keypad_on;
    output_.write(start);
    writer_.forget();
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
    if (!active_) return;
    active_ = false;
    sig_state.active = 0;
    std::string bytes = writer_.reset_pen() + caps_.cursor_normal + caps_.keypad_off;
    if (role_ != TerminalRole::nested) bytes += leave_screen_;
    output_.write(bytes);
    modes_.use_saved_modes();
    handlers_.uninstall();
    sig_state.tty_fd = -1;
}

void TerminalConsole::read_terminal_size() {
    if (!output_.size(term_rows_, term_cols_)) {
        term_rows_ = caps_.lines;
        term_cols_ = caps_.columns;
    }
    writer_.set_terminal_size(term_rows_, term_cols_);
}

bool TerminalConsole::too_small() const { return term_rows_ < screen_rows || term_cols_ < screen_cols; }

int TerminalConsole::video_mode() {
    int mode = video_mode_for_terminal(term_rows_, term_cols_, style_.colour);
    if (mode == 0 && too_small_rows_ == 0) {
        too_small_rows_ = term_rows_;
        too_small_cols_ = term_cols_;
    }
    return mode;
}

bool TerminalConsole::graphics_available() { return style_.colour && style_.unicode && !too_small(); }

void TerminalConsole::set_cursor(int row, int col) {
    cursor_row_ = row < 0 ? 0 : row >= screen_rows ? screen_rows - 1 : row;
    cursor_col_ = col < 0 ? 0 : col >= screen_cols ? screen_cols - 1 : col;
}

// --- drawing ----------------------------------------------------------------

void TerminalConsole::paint_notice() {
    char line1[96], line2[96];
    std::snprintf(line1, sizeof line1, "ZEL ENGLISH needs a window of 80 x 25;");
    std::snprintf(line2, sizeof line2, "this one is %d x %d. Please enlarge it.", term_cols_, term_rows_);
    std::string bytes = writer_.reset_pen();
    bytes += caps_.clear.empty() ? cursor_motion(caps_, {}, 0, 0) : caps_.clear;
    bytes += std::string(line1).substr(0, static_cast<std::size_t>(term_cols_));
    if (term_rows_ > 1) {
        bytes += cursor_motion(caps_, {}, 1, 0);
        bytes += std::string(line2).substr(0, static_cast<std::size_t>(term_cols_));
    }
    bytes += cursor_motion(caps_, {}, 0, 0) + caps_.cursor_normal;
    output_.write(bytes);
    notice_shown_ = true;
    // Once the window is large enough again, everything is drawn anew.
    writer_.forget();
}

void TerminalConsole::paint() {
    if (!active_) return;
    if (too_small()) {
        if (!notice_shown_) paint_notice();
        return;
    }
    notice_shown_ = false;
    if (picture_showing_) {
        output_.write(writer_.update(picture_grid_, 0, 0, false));
        return;
    }
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) {
            int i = r * 160 + c * 2;
            text_grid_.at(r, c) = text_cell(video_[i], video_[i + 1], style_);
        }
    output_.write(writer_.update(text_grid_, cursor_row_, cursor_col_, true));
}

void TerminalConsole::present() {
    if (!active_) return;
    service_signals();
    paint();
}

void TerminalConsole::show_cga_picture(const uint8_t* picture) {
    picture_grid_ = TermGrid(screen_rows, screen_cols);
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) picture_grid_.at(r, c) = picture_cell(cga_cell_halves(picture, r, c), style_);
    picture_showing_ = true;
    paint();
}

void TerminalConsole::show_text_screen() {
    if (!picture_showing_) return;
    picture_showing_ = false;
    paint();
}

}  // namespace zel
