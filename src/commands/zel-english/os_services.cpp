#include "os_services.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace zel::launcher {

namespace {

long read_holder(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

}  // namespace

FolderLock::FolderLock(const std::string& lock_file) {
    // No O_CLOEXEC: the programs started from here keep the lock.
    int fd = ::open(lock_file.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            busy_ = true;
            holder_ = read_holder(fd);
        } else {
            error_ = errno;
        }
        ::close(fd);
        return;
    }
    // Who holds it, for the message of a second start.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
        (void)written;   // the lock holds without it; only the message loses the number
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string account_home_folder() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr) return {};
    return entry->pw_dir;
}

}  // namespace zel::launcher
