#include "terminal_console.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>
// term.h names every terminfo capability as a macro; this one collides
// with key::hangup.
#undef hangup

#include "cp437.h"
#include "launch.h"
#include "terminal_keys.h"
#include "terminal_render.h"

namespace zel {

TerminalRole terminal_role_from_environment() {
    const char* v = std::getenv(terminal_role_variable);
    if (v == nullptr) return TerminalRole::outermost;
    if (std::strcmp(v, "nested") == 0) return TerminalRole::nested;
    if (std::strcmp(v, "outer") == 0) return TerminalRole::outermost_exec;
    return TerminalRole::outermost;
}

namespace {

// --- what the signal handlers need -------------------------------------
//
// Handlers may only touch this, with async-signal-safe calls: the bytes that
// put the terminal back (attributes, cursor, keypad, and for the outermost
// program the main screen) and the terminal modes found at start.

constexpr int caught_signals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGWINCH, SIGTSTP,
                                  SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int caught_count = sizeof caught_signals / sizeof caught_signals[0];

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
SignalState sig_state;

void wake_up() {
    int saved = errno;
    char b = 1;
    ssize_t ignored = write(sig_state.wake_pipe[1], &b, 1);
    (void)ignored;
    errno = saved;
}

void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

void restore_terminal_from_signal() {
    if (!sig_state.active) return;
    sig_state.active = 0;
    write_all(sig_state.tty_fd, sig_state.reset_bytes, sig_state.reset_len);
    tcsetattr(sig_state.tty_fd, TCSANOW, &sig_state.shell_modes);
}

[[noreturn]] void die_by_signal(int sig) {
    restore_terminal_from_signal();
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    raise(sig);
    _exit(128 + sig);
}

// Ctrl-C and Ctrl-\ reach every program on the terminal. While a child runs
// they are its business: it saves its work and ends, and this program takes
// the screen back as after any child (as system() ignores them meanwhile).
// A hang-up or SIGTERM is held until the child has ended.
void on_stop_request(int sig) {
    if (sig_state.child_running && (sig == SIGINT || sig == SIGQUIT)) return;
    sig_state.hung_up = 1;
    wake_up();
}

void on_resize(int) {
    sig_state.resized = 1;
    wake_up();
}

void on_fault(int sig) { die_by_signal(sig); }

void install_handlers() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < caught_count; ++i) {
        int sig = caught_signals[i];
        sa.sa_flags = 0;
        switch (sig) {
            // Ctrl-C and Ctrl-\ ask the program to stop as SIGTERM does: a
            // program that saves its work on a hang-up saves it then too.
            case SIGHUP: case SIGTERM: case SIGINT: case SIGQUIT:
                sa.sa_handler = on_stop_request;
                sa.sa_flags = SA_RESTART;
                break;
            case SIGWINCH: sa.sa_handler = on_resize; sa.sa_flags = SA_RESTART; break;
            case SIGTSTP: sa.sa_handler = SIG_IGN; break;   // no job control: DOS had none
            default: sa.sa_handler = on_fault; break;
        }
        sigaction(sig, &sa, nullptr);
    }
}

void save_previous_handlers() {
    for (int i = 0; i < caught_count; ++i) sigaction(caught_signals[i], nullptr, &sig_state.previous[i]);
}

void restore_previous_handlers() {
    for (int i = 0; i < caught_count; ++i) sigaction(caught_signals[i], &sig_state.previous[i], nullptr);
}

void open_wake_pipe() {
    if (sig_state.wake_pipe[0] >= 0) return;
    if (pipe2(sig_state.wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
}

void drain_wake_pipe() {
    char buf[64];
    while (read(sig_state.wake_pipe[0], buf, sizeof buf) > 0) {
    }
}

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

long monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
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

// --- signals, resizing, input ------------------------------------------------

void TerminalConsole::service_signals() {
    drain_wake_pipe();
    if (sig_state.resized) {
        sig_state.resized = 0;
        winsize ws{};
        if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
            (ws.ws_row != LINES || ws.ws_col != COLS)) {
            resizeterm(ws.ws_row, ws.ws_col);
        }
        // The terminal may have reflowed or cleared its screen: draw it all.
        clearok(curscr, TRUE);
        shown_valid_ = false;
        shown_cursor_row_ = -1;
        notice_shown_ = false;
        if (too_small()) {
            paint_notice();
        } else {
            erase();
            if (picture_showing_) {
                paint_picture();
            } else {
                paint_text();
            }
        }
    }
}

void TerminalConsole::check_stop() {
    if (sig_state.hung_up && !hangup_as_key) throw ProgramExit{157, {}};
}

void TerminalConsole::collect_keys() {
    // Everything that is there, at once: an Esc is told from the start of an
    // Alt key or a sequence by what follows it without waiting.
    std::vector<CursesInput> input;
    wint_t code = 0;
    int r;
    while ((r = get_wch(&code)) != ERR) {
        empty_reads_ = 0;
        if (r == KEY_CODE_YES && code == KEY_RESIZE) continue;   // handled through SIGWINCH
        input.push_back({r == KEY_CODE_YES, static_cast<int>(code)});
    }
    for (int k : bios_keys_from_curses(input)) keys_.push_back(k);
}

bool TerminalConsole::wait_input(int timeout_ms) {
    long deadline = timeout_ms < 0 ? 0 : monotonic_ms() + timeout_ms;
    for (;;) {
        check_stop();
        if (sig_state.hung_up) return true;   // delivered as key::hangup
        service_signals();
        std::size_t before = keys_.size();
        collect_keys();
        if (!keys_.empty() && !too_small()) return true;

        int wait_ms = -1;
        if (timeout_ms >= 0) {
            long left = deadline - monotonic_ms();
            if (left <= 0) return false;
            wait_ms = static_cast<int>(left);
        }
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {sig_state.wake_pipe[0], POLLIN, 0}};
        int n = poll(fds, 2, wait_ms);
        if (n < 0 && errno != EINTR) {
            sig_state.hung_up = 1;
            continue;
        }
        if (n > 0 && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            // The terminal is gone: as if it had hung up.
            sig_state.hung_up = 1;
            continue;
        }
        if (n > 0 && (fds[0].revents & POLLIN)) {
            // Input that never yields a key (end of file) would wake us
            // forever; after a few such wake-ups it counts as a hangup.
            collect_keys();
            if (keys_.size() == before && ++empty_reads_ >= 20) sig_state.hung_up = 1;
        }
    }
}

bool TerminalConsole::wait_for_key(int timeout_ms) {
    if (!active_) return false;
    present();
    return wait_input(timeout_ms < 0 ? 0 : timeout_ms);
}

int TerminalConsole::read_key() {
    if (!active_) throw ProgramExit{157, {}};
    present();
    for (;;) {
        wait_input(-1);
        if (sig_state.hung_up) {
            check_stop();
            return key::hangup;
        }
        if (!keys_.empty()) {
            int k = keys_.front();
            keys_.pop_front();
            return k;
        }
    }
}

int TerminalConsole::ms_to_next_second() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    int ms = 1000 - static_cast<int>(ts.tv_nsec / 1000000L);
    return ms < 1 ? 1 : ms;
}

// The same clock as ms_to_next_second(): time() may still give the old second
// just after a wait that ended on the new one.
long TerminalConsole::now() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<long>(ts.tv_sec);
}

void TerminalConsole::sleep_past(long t) {
    present();
    while (now() <= t) {
        check_stop();
        if (sig_state.hung_up) return;   // the program's next read gets key::hangup
        // Keys typed meanwhile stay in the terminal's queue: only the wake-up
        // pipe (signals) is watched.
        pollfd fd = {sig_state.wake_pipe[0], POLLIN, 0};
        poll(&fd, 1, ms_to_next_second() + 1);
        if (active_) present();
    }
}

// --- other programs ------------------------------------------------------------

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
