#include "terminal_signals.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace zel::terminal_signals {

SignalState sig_state;

namespace {

constexpr int caught_signals[caught_count] = {SIGHUP,  SIGTERM,   SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,
                                              SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGWINCH, SIGTSTP,
                                              SIGSEGV, SIGBUS,    SIGFPE,  SIGILL,  SIGABRT};

void wake_up() {
    int saved = errno;
    char b = 1;
    ssize_t ignored = write(sig_state.wake_pipe[1], &b, 1);
    (void)ignored;
    errno = saved;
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

}  // namespace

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

void install_handlers() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < caught_count; ++i) {
        int sig = caught_signals[i];
        sa.sa_flags = 0;
        switch (sig) {
            // Ctrl-C and Ctrl-\ ask the program to stop as SIGTERM does: a
            // program that saves its work on a hang-up saves it then too. So
            // do the other signals that would end it (timers, a CPU limit,
            // the user signals): their default would lose the work.
            case SIGHUP: case SIGTERM: case SIGINT: case SIGQUIT:
            case SIGUSR1: case SIGUSR2: case SIGALRM: case SIGVTALRM: case SIGPROF: case SIGXCPU:
                sa.sa_handler = on_stop_request;
                sa.sa_flags = SA_RESTART;
                break;
            case SIGWINCH: sa.sa_handler = on_resize; sa.sa_flags = SA_RESTART; break;
            case SIGTSTP: sa.sa_handler = SIG_IGN; break;   // no job control: DOS had none
            default: sa.sa_handler = on_fault; break;   // a crash: no save from a broken state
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

}  // namespace zel::terminal_signals
