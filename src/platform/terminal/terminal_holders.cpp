#include "terminal_holders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

#include "terminal_signals.h"

namespace zel {

using namespace terminal_signals;

TerminalOutput::TerminalOutput() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("standard input and output must be a terminal");
    if (sig_state.active) throw std::runtime_error("the terminal is already in use by this program");
    fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd_ < 0) throw std::runtime_error(std::string("cannot use the terminal: ") + std::strerror(errno));
}

TerminalOutput::~TerminalOutput() {
    if (fd_ >= 0) close(fd_);
}

void TerminalOutput::write(const std::string& bytes) const { write_all(fd_, bytes.data(), bytes.size()); }

bool TerminalOutput::size(int& rows, int& cols) const {
    winsize ws{};
    if (ioctl(fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
    rows = ws.ws_row;
    cols = ws.ws_col;
    return true;
}

TerminalModes::TerminalModes(int fd) : fd_(fd) { have_saved_ = tcgetattr(fd_, &saved_) == 0; }

TerminalModes::~TerminalModes() { use_saved_modes(); }

void TerminalModes::use_program_modes() {
    if (!have_saved_) return;
    termios modes = saved_;
    modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF);
    modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
    modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    modes.c_lflag |= ISIG;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    if (tcsetattr(fd_, TCSANOW, &modes) == 0) changed_ = true;
}

void TerminalModes::use_saved_modes() {
    if (!changed_) return;
    tcsetattr(fd_, TCSANOW, &saved_);
    changed_ = false;
}

void SignalHandlers::install() {
    if (installed_) return;
    if (!saved_) {
        save_previous_handlers();
        saved_ = true;
    }
    install_handlers();
    installed_ = true;
}

void SignalHandlers::uninstall() {
    if (!installed_) return;
    restore_previous_handlers();
    installed_ = false;
}

}  // namespace zel
