#include "standard_line_console.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

namespace zel {

namespace {

volatile std::sig_atomic_t stop_requested = 0;
// A signal also writes a byte here, so that a wait that began just after the
// flag was looked at still wakes up.
int wake_read = -1, wake_write = -1;

void request_stop(int) {
    stop_requested = 1;
    if (wake_write >= 0) {
        const int saved = errno;
        [[maybe_unused]] ssize_t n = ::write(wake_write, "!", 1);
        errno = saved;
    }
}

// One clock for now() and for the wait on a deadline: time() reads a coarser
// clock that can still show the deadline's second after the wait has seen the
// next one begin, and the test would end with its time not marked as run out.
timespec realtime_now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return t;
}

const int handled_signals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGPIPE};

// A line longer than this (a paste without line ends) is taken as it stands.
constexpr std::size_t longest_line = 1 << 16;

}  // namespace

StandardLineConsole::StandardLineConsole() {
    std::setlocale(LC_CTYPE, "");
    unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    stop_requested = 0;
    int wake[2];
    if (wake_read < 0 && pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        wake_read = wake[0];
        wake_write = wake[1];
    }
    struct sigaction action {};
    action.sa_handler = request_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;   // no SA_RESTART: a signal wakes the wait for input
    for (std::size_t i = 0; i < std::size(handled_signals); ++i)
        sigaction(handled_signals[i], &action, &previous_[i]);
}

StandardLineConsole::~StandardLineConsole() {
    for (std::size_t i = 0; i < std::size(handled_signals); ++i) sigaction(handled_signals[i], &previous_[i], nullptr);
}

void StandardLineConsole::write(std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, text.data(), text.size());
        if (n < 0 && errno == EINTR && !stop_requested) continue;
        if (n <= 0) {
            input_ended_ = true;   // nobody reads what the course says
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

void StandardLineConsole::note(std::string_view line) {
    std::string text(line);
    text += '\n';
    [[maybe_unused]] ssize_t n = ::write(STDERR_FILENO, text.data(), text.size());
}

long StandardLineConsole::now() { return static_cast<long>(realtime_now().tv_sec); }

bool StandardLineConsole::take_line(std::string& line) {
    std::size_t end = pending_.find('\n');
    if (end == std::string::npos) {
        if (pending_.size() < longest_line && !input_ended_) return false;
        if (pending_.empty()) return false;
        end = pending_.size();
    }
    line = pending_.substr(0, end);
    pending_.erase(0, end + 1 > pending_.size() ? pending_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool StandardLineConsole::wait_for_input(long deadline) {
    for (;;) {
        if (stop_requested) return true;
        int timeout = -1;
        if (deadline != no_deadline) {
            const timespec t = realtime_now();
            if (t.tv_sec > deadline) return false;
            // Until the second after the deadline begins.
            long long ms = (static_cast<long long>(deadline) + 1 - t.tv_sec) * 1000 - t.tv_nsec / 1000000;
            timeout = static_cast<int>(ms > 1000000 ? 1000000 : ms < 1 ? 1 : ms);
        }
        pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {wake_read, POLLIN, 0}};
        int r = ::poll(fds, wake_read >= 0 ? 2 : 1, timeout);
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return true;   // the read that follows tells
    }
}

LineConsole::Read StandardLineConsole::read_line(long deadline) {
    Read result;
    for (;;) {
        if (stop_requested) {
            // Asked to stop: what was typed ahead is not acted on.
            input_ended_ = true;
            pending_.clear();
        }
        if (take_line(result.text)) {
            result.input = Input::line;
            return result;
        }
        if (input_ended_) return {Input::ended, {}};
        if (!wait_for_input(deadline)) return {Input::deadline_passed, {}};
        if (stop_requested) continue;
        char buffer[4096];
        ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) input_ended_ = true;
        else pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace zel
