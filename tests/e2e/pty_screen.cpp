/*
 * Runs a program on a pseudo-terminal and keeps the screen it draws, so that a test can act as the
 * user in front of it. Output read from the master side goes through feed() into libvterm, which
 * holds cells, colours and cursor, and into a scan for modes that libvterm does not report. There
 * is no reader thread: the screen advances only inside pump(), which the waiting methods call,
 * while the queries just look at what has been read so far. Keys go the other way, encoded for the
 * cursor key mode the program last chose. The slave side stays open here too, so terminal modes
 * can be compared after the program has ended.
 */
#include "pty_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cp437.h"

extern char** environ;

namespace zel::e2e {

namespace {

// Silence that ends a burst of output.
constexpr int settle_ms = 5;

long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Carries libvterm's own replies, such as the answer to a cursor position query, back to the
// program as if typed. The descriptor is read through the pointer on each call, so after hang_up()
// the write fails on -1 and the reply is dropped.
void output_cb(const char* s, size_t len, void* user) {
    int fd = *static_cast<int*>(user);
    while (len > 0) {
        ssize_t w = write(fd, s, len);
        if (w <= 0) return;
        s += w;
        len -= static_cast<size_t>(w);
    }
}

// The "=" right after the name is required, so TERM matches "TERM=xterm" but not "TERMINFO=/x".
bool starts_with_name(const std::string& entry, const std::string& name) {
    return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 && entry[name.size()] == '=';
}

}  // namespace

// Called by libvterm from within vterm_input_write, so both flags are current as soon as feed()
// returns.
int PtyScreen::settermprop_cb(VTermProp prop, VTermValue* val, void* user) {
    auto* self = static_cast<PtyScreen*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen_ = val->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = val->boolean != 0;
    return 1;
}

PtyScreen::PtyScreen(const std::string& program, const std::vector<std::string>& args,
                     const PtyOptions& options)
    : rows_(options.rows), cols_(options.cols) {
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows_);
    ws.ws_col = static_cast<unsigned short>(cols_);
    if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0)
        throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
    // Both descriptors close on exec, so the program keeps just the copies on 0, 1 and 2. If it
    // held the master as well, closing ours in hang_up() would not hang up the terminal.
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // pump() reads until nothing is left, which on a blocking descriptor would hang after the last
    // byte. The price is that send() has to deal with EAGAIN.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // Taken before the program starts, as the reference for terminal_problems().
    tcgetattr(slave_, &initial_modes_);

    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    vterm_output_set_callback(vt_, output_cb, &master_);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    // Static because libvterm keeps the pointer and not a copy. It can be shared by all screens,
    // since each passes its own this as user data.
    static VTermScreenCallbacks callbacks{};
    callbacks.settermprop = settermprop_cb;
    vterm_screen_set_callbacks(screen_, &callbacks, this);
    vterm_screen_reset(screen_, 1);
    // Goes straight to the emulator and not through feed(), so it is on the screen but does not
    // count as output of the program.
    if (!options.shell_text.empty()) vterm_input_write(vt_, options.shell_text.data(), options.shell_text.size());

    // Environment: the test's, with a known terminal and locale, none of the
    // suite's own hand-over variable, and the test's additions.
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        std::string entry = *e;
        bool drop = false;
        for (const char* name : {"TERM", "LANG", "LC_ALL", "LC_CTYPE", "LINES", "COLUMNS", "NO_COLOR",
                                 "ZEL_TERMINAL", "TMUX", "STY"})
            if (starts_with_name(entry, name)) drop = true;
        if (!drop) env.push_back(entry);
    }
    env.push_back("TERM=" + options.term);
    env.push_back("LC_ALL=C.UTF-8");
    // "NAME=value" replaces a variable and a bare "NAME" removes it: for "PRINTER" find() gives
    // npos, the whole string becomes the name, and nothing is added back. As these come last, they
    // can also override TERM and LC_ALL.
    for (const std::string& extra : options.env) {
        std::string name = extra.substr(0, extra.find('='));
        std::vector<std::string> kept;
        for (const std::string& e : env)
            if (!starts_with_name(e, name)) kept.push_back(e);
        env = kept;
        if (extra.find('=') != std::string::npos) env.push_back(extra);
    }
    std::vector<std::string> argv_store = args;
    if (argv_store.empty()) argv_store.push_back(program);
    std::vector<char*> argv, envp;
    // The pointers lead into argv_store and env, so neither may be changed from here until execve.
    for (std::string& a : argv_store) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // Only a session leader without a controlling terminal can take one, so setsid() has to
        // come before TIOCSCTTY. With the pty as controlling terminal, the program gets the
        // signals for Ctrl-C, resizing and hang-up.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        dup2(slave_, 0);
        dup2(slave_, 1);
        dup2(slave_, 2);
        // Ignored signals and the signal mask survive execve, so whatever the test runner has set
        // would otherwise change how the program reacts.
        for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGCHLD}) signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // 126 for a folder that cannot be entered and 127 for a program that cannot be started let
        // a test tell these from most exits of the program itself.
        if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

PtyScreen::~PtyScreen() {
    // Once the program has been reaped its pid may belong to another process, so it must not be
    // signalled again.
    if (pid_ > 0 && !exit_.exited) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    if (vt_) vterm_free(vt_);
}

// --- reading ---------------------------------------------------------------

void PtyScreen::feed(const char* data, std::size_t n) {
    // The count lets wait_quiet() notice new output even when it leaves the screen looking the
    // same.
    bytes_received_ += n;
    output_.append(data, n);
    vterm_input_write(vt_, data, n);
    scan_modes();
}

// Follows the private modes that libvterm does not report: application
// cursor keys (DECCKM) and the switches of the alternate screen.
void PtyScreen::scan_modes() {
    while (true) {
        std::size_t esc = output_.find("\x1b[?", scanned_);
        if (esc == std::string::npos) {
            // Keeps the last two bytes for the next search, as a read may end inside the three
            // byte introducer. With "ESC [" at the end of 10 bytes scanned_ becomes 8, and the
            // search finds the sequence there once "?" has arrived.
            scanned_ = output_.size() >= 2 ? output_.size() - 2 : 0;
            return;
        }
        std::size_t p = esc + 3;
        std::vector<int> params;
        int value = 0;
        bool digits = false;
        while (p < output_.size()) {
            char c = output_[p];
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                digits = true;
            } else if (c == ';') {
                params.push_back(value);
                value = 0;
                digits = false;
            } else {
                break;
            }
            ++p;
        }
        if (p >= output_.size()) {
            scanned_ = esc;   // incomplete: wait for the rest
            return;
        }
        // The last parameter has no ";" after it and is added here. "ESC [ ? 1 ; 1049 h" gives 1
        // and 1049, which turns application cursor keys on and counts one entry to the alternate
        // screen.
        if (digits) params.push_back(value);
        char final = output_[p];
        if (final == 'h' || final == 'l') {
            bool on = final == 'h';
            for (int m : params) {
                if (m == 1) app_cursor_keys_ = on;
                // Entries and exits are counted, not just the current state, so a program that
                // left the alternate screen and came back can be noticed.
                if (m == 47 || m == 1047 || m == 1049) ++(on ? alt_entries_ : alt_exits_);
            }
        }
        scanned_ = p + 1;
    }
}

void PtyScreen::pump(int timeout_ms) {
    // After hang_up() there is nothing to read, but the time still has to pass, or the waiting
    // loops would spin.
    if (master_ < 0) {
        if (timeout_ms > 0) usleep(static_cast<useconds_t>(timeout_ms) * 1000);
        return;
    }
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeout_ms) <= 0) return;
    // A screen update comes as a burst of writes: read until the burst has
    // ended, so that a test sees whole updates, not half of one.
    char buf[8192];
    // timeout_ms limits just the wait for the first output. After that, reading goes on until
    // settle_ms pass in silence, so a call can take longer than its timeout.
    do {
        while (true) {
            ssize_t n = read(master_, buf, sizeof buf);
            if (n <= 0) break;
            feed(buf, static_cast<std::size_t>(n));
        }
        fd.revents = 0;
    } while (poll(&fd, 1, settle_ms) > 0 && (fd.revents & POLLIN));
}

// The condition is tested after pending output has been read, and at least once even with a
// timeout of 0. Waiting in slices of 20 ms at most also catches conditions that change without
// terminal output, such as a file appearing.
bool PtyScreen::wait_until(const std::function<bool()>& done, int timeout_ms) {
    long deadline = now_ms() + timeout_ms;
    while (true) {
        pump(0);
        if (done()) return true;
        long left = deadline - now_ms();
        if (left <= 0) return false;
        pump(static_cast<int>(left < 20 ? left : 20));
    }
}

bool PtyScreen::wait_for_text(const std::string& utf8, int timeout_ms) {
    return wait_until([&] { return contains(utf8); }, timeout_ms);
}

// The silence is measured from the call at the earliest, and each new byte restarts it. Running
// into timeout_ms returns in the same way, so the caller cannot tell the two apart.
void PtyScreen::wait_quiet(int quiet_ms, int timeout_ms) {
    long deadline = now_ms() + timeout_ms;
    long last = now_ms();
    std::size_t seen = bytes_received_;
    while (now_ms() < deadline) {
        pump(10);
        if (bytes_received_ != seen) {
            seen = bytes_received_;
            last = now_ms();
        } else if (now_ms() - last >= quiet_ms) {
            return;
        }
    }
}

// --- the screen ------------------------------------------------------------

namespace {
VTermScreenCell cell_at(VTermScreen* screen, int row, int col) {
    VTermScreenCell cell{};
    VTermPos pos{row, col};
    vterm_screen_get_cell(screen, pos, &cell);
    return cell;
}

int colour_index(const VTermColor& c, bool foreground) {
    // The default test has to come first: libvterm marks a default colour with an extra flag on a
    // colour that is also indexed or RGB, so the later tests would accept it too.
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
    if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
    return -2;   // a direct RGB colour: the programs never send one
}
}  // namespace

char32_t PtyScreen::char_at(int row, int col) const {
    VTermScreenCell cell = cell_at(screen_, row, col);
    // 0 is a cell never written and -1 the right half of a wide character. Both read as a space,
    // so a row always yields one character per column.
    if (cell.chars[0] == 0 || cell.chars[0] == static_cast<uint32_t>(-1)) return U' ';
    return cell.chars[0];
}

std::string PtyScreen::row_text(int row) const {
    std::string s;
    for (int c = 0; c < cols_; ++c) s += zel::utf8_encode(char_at(row, c));
    return s;
}

// One byte per column, so an index into the result is a screen column, which does not hold for the
// UTF-8 of row_text(). Characters that code page 437 lacks become "?".
std::string PtyScreen::row_cp437(int row) const {
    std::string s;
    for (int c = 0; c < cols_; ++c) {
        int ch = zel::unicode_to_cp437(char_at(row, c));
        s += ch < 0 ? '?' : static_cast<char>(ch);
    }
    return s;
}

std::string PtyScreen::screen_text() const {
    std::string s;
    for (int r = 0; r < rows_; ++r) s += row_text(r) + "\n";
    return s;
}

// Each row is searched on its own, so text that wraps onto the next row is not found.
bool PtyScreen::contains(const std::string& utf8) const {
    for (int r = 0; r < rows_; ++r)
        if (row_text(r).find(utf8) != std::string::npos) return true;
    return false;
}

int PtyScreen::fg(int row, int col) const { return colour_index(cell_at(screen_, row, col).fg, true); }
int PtyScreen::bg(int row, int col) const { return colour_index(cell_at(screen_, row, col).bg, false); }
bool PtyScreen::bold(int row, int col) const { return cell_at(screen_, row, col).attrs.bold; }
bool PtyScreen::reverse(int row, int col) const { return cell_at(screen_, row, col).attrs.reverse; }
bool PtyScreen::underline(int row, int col) const { return cell_at(screen_, row, col).attrs.underline != 0; }

// The position comes from libvterm's state layer, which follows the cursor whether it is visible
// or not.
int PtyScreen::cursor_row() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

int PtyScreen::cursor_col() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

// --- writing ---------------------------------------------------------------

void PtyScreen::send(const std::string& bytes) {
    if (master_ < 0) return;
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    while (n > 0) {
        ssize_t w = write(master_, p, n);
        if (w < 0) {
            // A full pty buffer can mean that the program is itself stuck writing output that
            // nobody has read. Reading for a moment lets it go on and take its input; sleeping
            // here could leave both sides waiting.
            if (errno == EINTR || errno == EAGAIN) {
                pump(5);
                continue;
            }
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

// Application mode changes just the arrows, Home and End: up is "ESC O A" with it and "ESC [ A"
// without. The other keys send the same bytes in both modes.
std::string PtyScreen::key_bytes(Key key, bool app) {
    std::string ss3 = app ? "\x1bO" : "\x1b[";
    switch (key) {
        case Key::esc: return "\x1b";
        case Key::enter: return "\r";
        case Key::backspace: return "\x7f";
        case Key::tab: return "\t";
        case Key::up: return ss3 + "A";
        case Key::down: return ss3 + "B";
        case Key::right: return ss3 + "C";
        case Key::left: return ss3 + "D";
        case Key::home: return ss3 + "H";
        case Key::end: return ss3 + "F";
        case Key::page_up: return "\x1b[5~";
        case Key::page_down: return "\x1b[6~";
        case Key::insert: return "\x1b[2~";
        case Key::del: return "\x1b[3~";
        case Key::f1: return "\x1bOP";
        case Key::f2: return "\x1bOQ";
        case Key::f3: return "\x1bOR";
        case Key::f4: return "\x1bOS";
        case Key::f5: return "\x1b[15~";
        case Key::f6: return "\x1b[17~";
        case Key::f7: return "\x1b[18~";
        case Key::f8: return "\x1b[19~";
        case Key::f9: return "\x1b[20~";
        case Key::f10: return "\x1b[21~";
    }
    return {};
}

void PtyScreen::send(Key key) {
    // Reads pending output first, as the program may just have switched the cursor key mode that
    // decides the bytes to send.
    pump(0);
    send(key_bytes(key, app_cursor_keys_));
}

void PtyScreen::resize(int rows, int cols) {
    rows_ = rows;
    cols_ = cols;
    // The emulator is resized before the pty, because TIOCSWINSZ sends SIGWINCH and the redraw
    // that follows must meet a screen of the new size.
    vterm_set_size(vt_, rows, cols);
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    ioctl(master_, TIOCSWINSZ, &ws);
}

void PtyScreen::kill(int sig) {
    if (pid_ > 0 && !exit_.exited) ::kill(pid_, sig);
}

void PtyScreen::hang_up() {
    // Closing the master makes the kernel hang up the terminal, and the program gets SIGHUP as if
    // its window had been closed. From then on -1 makes send() return at once and pump() merely
    // wait.
    if (master_ >= 0) close(master_);
    master_ = -1;
}

bool PtyScreen::running() {
    if (exit_.exited) return false;
    // A timeout of 0 checks once without waiting, and reaps the program if it has ended; its
    // status stays in exit_ for later calls.
    wait_exit(0);
    return !exit_.exited;
}

ExitInfo PtyScreen::wait_exit(int timeout_ms) {
    if (exit_.exited) return exit_;
    long deadline = now_ms() + timeout_ms;
    while (true) {
        int status = 0;
        rusage usage{};
        // wait4 rather than waitpid, as it also gives the resource usage of this one child. On
        // Linux ru_maxrss is already in KiB.
        pid_t r = wait4(pid_, &status, WNOHANG, &usage);
        if (r == pid_) {
            exit_.exited = true;
            if (WIFEXITED(status)) exit_.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) exit_.signal = WTERMSIG(status);
            exit_.max_rss_kib = usage.ru_maxrss;
            // What it wrote before it ended is still in the pty.
            for (int i = 0; i < 3; ++i) pump(10);
            return exit_;
        }
        long left = deadline - now_ms();
        if (left <= 0) return exit_;
        // Output has to be read while waiting: a program blocked on a full pty would never get as
        // far as exiting.
        pump(static_cast<int>(left < 10 ? left : 10));
    }
}

// --- the terminal after the program ---------------------------------------

termios PtyScreen::current_modes() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
}

// Lists what the program failed to restore, each item ending in "; ". An empty result means that
// no difference was found.
std::string PtyScreen::terminal_problems() const {
    std::ostringstream out;
    if (alt_screen_) out << "still on the alternate screen; ";
    if (!cursor_visible_) out << "cursor hidden; ";
    if (app_cursor_keys_) out << "application cursor keys left on; ";
    VTermState* state = vterm_obtain_state(vt_);
    VTermValue v{};
    // The pen is what the next character would be drawn with, so this finds attributes left on
    // even when no cell on the screen shows them.
    vterm_state_get_penattr(state, VTERM_ATTR_BOLD, &v);
    if (v.boolean) out << "bold left on; ";
    vterm_state_get_penattr(state, VTERM_ATTR_REVERSE, &v);
    if (v.boolean) out << "reverse left on; ";
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &v);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&v.color)) out << "foreground colour left set; ";
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
    if (!VTERM_COLOR_IS_DEFAULT_BG(&v.color)) out << "background colour left set; ";
    termios now = current_modes();
    if (now.c_iflag != initial_modes_.c_iflag) out << "input modes changed; ";
    if (now.c_oflag != initial_modes_.c_oflag) out << "output modes changed; ";
    if (now.c_lflag != initial_modes_.c_lflag) out << "local modes changed; ";
    if (now.c_cflag != initial_modes_.c_cflag) out << "control modes changed; ";
    if (std::memcmp(now.c_cc, initial_modes_.c_cc, sizeof now.c_cc) != 0) out << "control characters changed; ";
    return out.str();
}

long long PtyScreen::cpu_ns() const {
    // The first number in schedstat is the time spent on the CPU in nanoseconds. Where it cannot
    // be read, the coarser clock ticks from stat are used.
    std::ifstream sched("/proc/" + std::to_string(pid_) + "/schedstat");
    long long ns = -1;
    if (sched >> ns) return ns;
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name in field 2 stands in parentheses and may itself contain spaces or ")".
    // Starting two characters after the last ")" lands on field 3, whatever the name is.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    // Skips fields 3 to 13, so the next two read are 14 and 15, user and system time in ticks.
    for (int i = 3; i < 14; ++i) fields >> skip;
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    // Multiplies before dividing to keep the precision: 7 + 3 ticks at 100 per second give
    // 100000000 ns.
    return (utime + stime) * 1000000000LL / sysconf(_SC_CLK_TCK);
}

}  // namespace zel::e2e
