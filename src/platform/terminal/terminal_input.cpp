// The terminal console's waits: for a key (with what the signals and a
// resize ask for on the way) and for the clock.
#include <cerrno>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal_console.h"
#include "terminal_keys.h"
#include "terminal_signals.h"

namespace zel {

using namespace terminal_signals;

namespace {

constexpr int escape_delay_ms = 25;

long monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

}  // namespace

void TerminalConsole::service_signals() {
    drain_wake_pipe();
    if (sig_state.resized) {
        sig_state.resized = 0;
        read_terminal_size();
        // The terminal may have reflowed or cleared its screen: draw it all.
        writer_.forget();
        notice_shown_ = false;
        paint();
    }
}

void TerminalConsole::check_stop() {
    if (sig_state.hung_up && !hangup_as_key) throw ProgramExit{157, {}};
}

// Whether more input arrives within `ms`.
static bool input_within(int ms) {
    pollfd fd = {STDIN_FILENO, POLLIN, 0};
    return poll(&fd, 1, ms) > 0 && (fd.revents & POLLIN);
}

bool TerminalConsole::collect_keys() {
    // Everything that is there, at once. A sequence or character cut short
    // at the end waits a moment for its rest; an Esc that nothing follows
    // within that moment is Esc.
    bool got = false;
    char buf[512];
    for (;;) {
        while (input_within(0)) {
            ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) break;
            decoder_.feed(buf, static_cast<std::size_t>(n));
            got = true;
        }
        // While the notice hides the screen a key would act blind: it is
        // read and dropped.
        std::vector<int> keys = decoder_.take(false);
        bool rest_may_come = decoder_.incomplete() && input_within(escape_delay_ms);
        if (decoder_.incomplete() && !rest_may_come) {
            std::vector<int> rest = decoder_.take(true);
            keys.insert(keys.end(), rest.begin(), rest.end());
        }
        if (!too_small()) keys_.insert(keys_.end(), keys.begin(), keys.end());
        if (!rest_may_come) return got;
    }
}

bool TerminalConsole::wait_input(int timeout_ms) {
    long deadline = timeout_ms < 0 ? 0 : monotonic_ms() + timeout_ms;
    for (;;) {
        check_stop();
        if (sig_state.hung_up) return true;   // delivered as key::hangup
        service_signals();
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
            // Input that never yields a byte (end of file) would wake us
            // forever; after a few such wake-ups it counts as a hangup.
            if (collect_keys()) {
                empty_reads_ = 0;
            } else if (++empty_reads_ >= 20) {
                sig_state.hung_up = 1;
            }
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

}  // namespace zel
