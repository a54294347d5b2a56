#include "folder_lock.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "own_file.h"

namespace zel {

namespace {

long recorded_holder(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    return std::strtol(text, nullptr, 10);
}

// Whether process `pid` has the file (device, inode) open.
bool has_open(long pid, const struct stat& file) {
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(fds.c_str());
    if (dir == nullptr) return false;
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        struct stat st {};
        if (e->d_name[0] != '.' && ::stat((fds + "/" + e->d_name).c_str(), &st) == 0 && st.st_dev == file.st_dev &&
            st.st_ino == file.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// A process that has the lock file open: the one that wrote its number
// there when it still does (it may have ended while a child holds the
// lock), else the first found. 0 when none can be seen.
long live_holder(int fd, const struct stat& file) {
    const long recorded = recorded_holder(fd);
    if (recorded > 0 && has_open(recorded, file)) return recorded;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) return 0;
    long found = 0;
    while (const dirent* e = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || pid == ::getpid()) continue;
        if (has_open(pid, file) && (found == 0 || pid < found)) found = pid;
    }
    ::closedir(proc);
    return found;
}

}  // namespace

FolderLock::FolderLock(const std::string& lock_file) {
    // No O_CLOEXEC: the programs started from here keep the lock.
    OwnFile own = open_own_file(lock_file, O_RDWR | O_NONBLOCK, 0600);
    if (own.fd < 0) {
        untrusted_ = own.untrusted;
        error_ = own.error;
        return;
    }
    const int fd = own.fd;
    const struct stat& file = own.file;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            busy_ = true;
            holder_ = live_holder(fd, file);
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

}  // namespace zel
