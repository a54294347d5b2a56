#include "terminal_console.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>
// term.h names every terminfo capability as a macro; this one collides
// with key::hangup.
#undef hangup

#include "cp437.h"
#include "terminal_render.h"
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

// A terminfo string capability of the current terminal, or "". Its delays
// ("$<50>") are left out: only tputs understands them, and written as they
// stand they would show as text.
std::string capability(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    std::string text;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        text += *p;
    }
    return text;
}

// Blanks a terminfo string in place, so ncurses never sends it.
void silence_capability(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (s != nullptr && s != reinterpret_cast<char*>(-1)) s[0] = '\0';
}

constexpr int escape_delay_ms = 25;
// Colour pairs: 128 for text (16 foregrounds x 8 backgrounds), then 16 for
// the four picture colours in each half of a cell.
constexpr int picture_pair_base = 129;

}  // namespace

// ---------------------------------------------------------------------------

TerminalConsole::TerminalConsole(const PrinterDriver* printer) : printer_(printer) {
    for (int i = 0; i < video_bytes; i += 2) {
        video_[i] = ' ';
        video_[i + 1] = 7;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");
    if (sig_state.active) throw std::runtime_error("the terminal is already in use by this program");

    role_ = terminal_role_from_environment();
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    open_wake_pipe();

    // ncurses writes to its own descriptor of the terminal, so that its
    // start-up output can be diverted without touching standard output.
    out_fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (out_fd_ < 0) throw std::runtime_error(std::string("cannot use the terminal: ") + std::strerror(errno));
    out_ = fdopen(out_fd_, "w");
    if (out_ == nullptr) {
        close(out_fd_);
        throw std::runtime_error("cannot use the terminal");
    }
    tcgetattr(out_fd_, &sig_state.shell_modes);
    sig_state.tty_fd = out_fd_;
    save_previous_handlers();

    screen_ = newterm(nullptr, out_, stdin);
    if (screen_ == nullptr) {
        fclose(out_);
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot use the terminal type \"") + (term ? term : "") + "\"");
    }
    if (capability("cup").empty()) {
        // A terminal that cannot place the cursor cannot show a screen.
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
        fclose(out_);
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("the terminal type \"") + (term ? term : "") +
                                 "\" cannot place the cursor");
    }

    // newterm has queued the switch to the alternate screen. A program that
    // finds the screen already set up by another sends none of that: the
    // queued bytes are flushed into /dev/null.
    if (role_ != TerminalRole::outermost) {
        int keep = fcntl(out_fd_, F_DUPFD_CLOEXEC, 3);
        int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (keep >= 0 && null_fd >= 0) {
            dup3(null_fd, out_fd_, O_CLOEXEC);
            keypad(stdscr, TRUE);   // flushes the output queue
            refresh();              // and so does this, whatever the terminal type
            dup3(keep, out_fd_, O_CLOEXEC);
        }
        if (keep >= 0) close(keep);
        if (null_fd >= 0) close(null_fd);
    }

    // From here on ncurses neither enters nor leaves the alternate screen
    // (not even around a child program); the outermost program leaves it
    // itself at the end.
    std::string leave_alternate = capability("rmcup");
    // Without an alternate screen the last screen would stay under the
    // shell's prompt: the way out clears it instead.
    if (leave_alternate.empty()) leave_alternate = capability("clear");
    silence_capability("smcup");
    silence_capability("rmcup");

    std::string reset = "\x18";   // CAN: ends any escape sequence cut short
    reset += capability("sgr0");
    reset += capability("op");
    reset += capability("cnorm");
    reset += capability("rmkx");
    if (role_ != TerminalRole::nested) reset += leave_alternate;
    if (reset.size() < sizeof sig_state.reset_bytes) {
        std::memcpy(sig_state.reset_bytes, reset.data(), reset.size());
        sig_state.reset_len = reset.size();
    }
    leave_screen_ = leave_alternate;

    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    typeahead(-1);
    set_escdelay(escape_delay_ms);
    curs_set(1);

    // Every key is a key: no flow control (Ctrl-S, Ctrl-Q), no suspend
    // (Ctrl-Z), no literal-next or discard (Ctrl-V, Ctrl-O). Ctrl-C and
    // Ctrl-\ still ask the program to stop.
    termios modes{};
    if (tcgetattr(out_fd_, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        modes.c_lflag &= ~static_cast<tcflag_t>(IEXTEN);
        modes.c_cc[VSUSP] = _POSIX_VDISABLE;
        tcsetattr(out_fd_, TCSANOW, &modes);
        def_prog_mode();
    }

    setup_colours();

    sig_state.hung_up = 0;
    sig_state.resized = 0;
    sig_state.active = 1;
    install_handlers();
    active_ = true;

    // The first present() clears the screen and draws every cell.
    clearok(curscr, TRUE);
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::restore() {
    if (!active_) return;
    active_ = false;
    sig_state.active = 0;
    endwin();   // modes, attributes, cursor, keypad; the alternate screen stays
    if (role_ != TerminalRole::nested) write_all(out_fd_, leave_screen_.data(), leave_screen_.size());
    delscreen(screen_);
    screen_ = nullptr;
    restore_previous_handlers();
    fclose(out_);
    out_ = nullptr;
    out_fd_ = -1;
    sig_state.tty_fd = -1;
}

void TerminalConsole::setup_colours() {
    const char* no_color = std::getenv("NO_COLOR");
    if ((no_color != nullptr && no_color[0] != '\0') || !has_colors()) return;
    if (start_color() != OK) return;
    if (COLORS >= 16 && COLOR_PAIRS >= picture_pair_base + 16) {
        sixteen_colours_ = true;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 16; ++fg)
                init_pair(static_cast<short>(1 + bg * 16 + fg), static_cast<short>(terminal_colour(fg)),
                          static_cast<short>(terminal_colour(bg)));
        for (int upper = 0; upper < 4; ++upper)
            for (int lower = 0; lower < 4; ++lower)
                init_pair(static_cast<short>(picture_pair_base + upper * 4 + lower),
                          static_cast<short>(terminal_colour(cga_palette_colour(upper))),
                          static_cast<short>(terminal_colour(cga_palette_colour(lower))));
        picture_pairs_ = true;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
        // Eight colours; bright foregrounds as bold. 64 combinations: the
        // pair numbers 1-63 and pair 0 as black on black.
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg) {
                int n = bg * 8 + fg;
                if (n == 0) continue;
                init_pair(static_cast<short>(n), static_cast<short>(terminal_colour(fg)),
                          static_cast<short>(terminal_colour(bg)));
            }
        assume_default_colors(COLOR_BLACK, COLOR_BLACK);
        pair_zero_used_ = true;
    } else {
        return;
    }
    colour_ = true;
}

short TerminalConsole::text_pair(int fg, int bg) const {
    if (sixteen_colours_) return static_cast<short>(1 + bg * 16 + fg);
    return static_cast<short>(bg * 8 + (fg & 7));
}

int TerminalConsole::terminal_rows() const { return active_ ? LINES : 0; }
int TerminalConsole::terminal_cols() const { return active_ ? COLS : 0; }

bool TerminalConsole::too_small() const { return LINES < screen_rows || COLS < screen_cols; }

int TerminalConsole::video_mode() {
    int mode = video_mode_for_terminal(LINES, COLS, colour_);
    if (mode == 0 && too_small_rows_ == 0) {
        too_small_rows_ = LINES;
        too_small_cols_ = COLS;
    }
    return mode;
}

bool TerminalConsole::graphics_available() { return colour_ && utf8_ && !too_small(); }

void TerminalConsole::set_cursor(int row, int col) {
    cursor_row_ = row < 0 ? 0 : row >= screen_rows ? screen_rows - 1 : row;
    cursor_col_ = col < 0 ? 0 : col >= screen_cols ? screen_cols - 1 : col;
}

// --- drawing ----------------------------------------------------------------

void TerminalConsole::put_cell(int row, int col, uint8_t ch, uint8_t attr) {
    attr_t a = A_NORMAL;
    short pair = 0;
    if (colour_) {
        AttributeColours c = attribute_colours(attr);
        pair = text_pair(c.fg, c.bg);
        if (!sixteen_colours_ && (c.fg & 8)) a |= A_BOLD;
    } else {
        MonoLook m = mono_look(attr);
        if (m.invisible) ch = ' ';
        if (m.reverse) a |= A_REVERSE;
        if (m.bold) a |= A_BOLD;
        if (m.underline) a |= A_UNDERLINE;
    }
    if (utf8_) {
        wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(ch)), L'\0'};
        cchar_t cell;
        setcchar(&cell, text, a, pair, nullptr);
        mvadd_wch(row, col, &cell);
    } else {
        mvaddch(row, col, static_cast<chtype>(static_cast<unsigned char>(cp437_to_ascii(ch))) | a | COLOR_PAIR(pair));
    }
}

void TerminalConsole::paint_notice() {
    erase();
    char line1[96], line2[96];
    std::snprintf(line1, sizeof line1, "ZEL ENGLISH needs a window of 80 x 25;");
    std::snprintf(line2, sizeof line2, "this one is %d x %d. Please enlarge it.", COLS, LINES);
    mvaddnstr(0, 0, line1, COLS);
    if (LINES > 1) mvaddnstr(1, 0, line2, COLS);
    move(0, 0);
    refresh();
    notice_shown_ = true;
    shown_valid_ = false;
}

void TerminalConsole::paint_text() {
    bool changed = false;
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) {
            int i = r * 160 + c * 2;
            if (shown_valid_ && shown_[i] == video_[i] && shown_[i + 1] == video_[i + 1]) continue;
            put_cell(r, c, video_[i], video_[i + 1]);
            changed = true;
        }
    shown_ = video_;
    shown_valid_ = true;
    if (changed || cursor_row_ != shown_cursor_row_ || cursor_col_ != shown_cursor_col_) {
        move(cursor_row_, cursor_col_);
        refresh();
        shown_cursor_row_ = cursor_row_;
        shown_cursor_col_ = cursor_col_;
    }
}

void TerminalConsole::paint_picture() {
    curs_set(0);
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) {
            CellHalves h = cga_cell_halves(picture_.data(), r, c);
            short pair = 0;
            attr_t a = A_NORMAL;
            wchar_t glyph = h.upper == h.lower ? L' ' : static_cast<wchar_t>(0x2580);   // upper half block
            if (picture_pairs_) {
                pair = static_cast<short>(picture_pair_base + h.upper * 4 + h.lower);
            } else if (colour_) {
                pair = text_pair(cga_palette_colour(h.upper), cga_palette_colour(h.lower) & 7);
                if (!sixteen_colours_ && h.upper != 0) a |= A_BOLD;
            } else {
                // No colours: light pixels as blocks.
                static const wchar_t blocks[2][2] = {{L' ', 0x2584}, {0x2580, 0x2588}};
                glyph = blocks[h.upper != 0][h.lower != 0];
            }
            if (utf8_) {
                wchar_t text[2] = {glyph, L'\0'};
                cchar_t cell;
                setcchar(&cell, text, a, pair, nullptr);
                mvadd_wch(r, c, &cell);
            } else {
                chtype ch = glyph == L' ' ? ' ' : '#';
                mvaddch(r, c, ch | a | COLOR_PAIR(pair));
            }
        }
    refresh();
    shown_valid_ = false;
}

void TerminalConsole::paint() {
    if (!active_) return;
    if (too_small()) {
        if (!notice_shown_) paint_notice();
        return;
    }
    if (notice_shown_) {
        // Large enough again: everything comes back.
        notice_shown_ = false;
        erase();
        clearok(curscr, TRUE);
        shown_valid_ = false;
        shown_cursor_row_ = -1;
        if (picture_showing_) paint_picture();
    }
    if (!picture_showing_) paint_text();
}

void TerminalConsole::present() {
    if (!active_) return;
    service_signals();
    paint();
}

void TerminalConsole::show_cga_picture(const uint8_t* picture) {
    picture_.assign(picture, picture + cga_picture_bytes);
    picture_showing_ = true;
    if (!active_) return;
    if (too_small()) {
        paint();
        return;
    }
    paint_picture();
}

void TerminalConsole::show_text_screen() {
    if (!picture_showing_) return;
    picture_showing_ = false;
    if (!active_) return;
    curs_set(1);
    shown_valid_ = false;
    shown_cursor_row_ = -1;
    paint();
}

}  // namespace zel
