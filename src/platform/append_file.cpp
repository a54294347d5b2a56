#include "append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "own_file.h"
#include "write_steps.h"

namespace zel {

AppendFile::AppendFile(const std::string& path, unsigned mode) : path_(path) {
    // O_NONBLOCK: a FIFO in the file's place must not hold the program up
    // before it is found to be no regular file.
    OwnFile own = open_own_file(path, O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK, mode);
    if (own.fd < 0) {
        error_ = own.error != 0 ? own.error : EPERM;
        return;
    }
    const int fd = own.fd;
    const struct stat& st = own.file;
    if (st.st_size > 0) {
        // Read the last byte through a second descriptor: this one may only append.
        int reader = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        char last = '\n';
        if (reader >= 0 && ::pread(reader, &last, 1, st.st_size - 1) == 1) mid_line_ = last != '\n';
        if (reader >= 0) ::close(reader);
    }
    fd_ = fd;
}

AppendFile::~AppendFile() {
    if (fd_ >= 0) ::close(fd_);
}

int AppendFile::append(const std::string& line) {
    if (fd_ < 0) return error_;
    const std::string bytes = mid_line_ ? "\n" + line : line;
    // A test may make the write stop short, as a full disk does.
    const StepOutcome step = before_write_step(WriteStep::append_line, path_);
    ssize_t n = step.error == 0 ? ::write(fd_, bytes.data(), bytes.size())
                                : ::write(fd_, bytes.data(), std::min(step.bytes_written, bytes.size()));
    if (step.error != 0) {
        if (n > 0) mid_line_ = true;
        return error_ = step.error;
    }
    if (n == static_cast<ssize_t>(bytes.size())) {
        mid_line_ = !bytes.empty() && bytes.back() != '\n';
        return error_ = 0;
    }
    // Part of the line may be there: the next line starts on a line of its own.
    if (n > 0) mid_line_ = true;
    error_ = n < 0 ? errno : ENOSPC;
    return error_;
}

unsigned file_mode_of(const std::string& path, unsigned fallback) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return fallback;
    return static_cast<unsigned>(st.st_mode & 07777);
}

}  // namespace zel
