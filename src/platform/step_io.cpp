/*
 * Asks before_write_step ahead of each write or flush, and an error in its outcome makes the step
 * fail, a write possibly after part of its bytes. Errors come back as errno values, with 0 for
 * success.
 */
#include "step_io.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace zel {

namespace {

int write_all_at(int fd, const char* data, std::size_t size, off_t offset, std::size_t& written) {
    while (written < size) {
        // A short write goes round again: if 4 of 10 bytes at offset 100 go out, the next call
        // asks for 6 at 104.
        const ssize_t n = ::pwrite(fd, data + written, size - written, offset + static_cast<off_t>(written));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

int write_step(WriteStep step, int fd, const std::string& bytes, off_t offset, const std::string& file,
               std::size_t& written) {
    written = 0;
    const StepOutcome outcome = before_write_step(step, file);
    if (outcome.error != 0) {
        // A write that fails part way: what got out before the failure is real.
        const std::size_t part = std::min(outcome.bytes_written, bytes.size());
        // A real error while writing the part takes precedence over the outcome's own.
        const int error = write_all_at(fd, bytes.data(), part, offset, written);
        return error != 0 ? error : outcome.error;
    }
    return write_all_at(fd, bytes.data(), bytes.size(), offset, written);
}

int sync_step(WriteStep step, int fd, const std::string& file) {
    if (const StepOutcome outcome = before_write_step(step, file); outcome.error != 0) return outcome.error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace zel
