#include "in_place_write.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_errors.h"
#include "step_io.h"

namespace zel {

namespace {

// The whole file as it is now; false (and errno) when it cannot be read.
bool read_whole(int fd, std::size_t size, std::string& bytes) {
    bytes.assign(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

std::error_code overwrite(int fd, const std::string& file, const std::string& bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return system_error_code(errno);
    std::string current;
    if (!read_whole(fd, static_cast<std::size_t>(st.st_size), current)) return system_error_code(errno);
    std::size_t written = 0;
    // Lengthened first by marks that end the old text where it ended: the
    // file still reads as the old one, and the overwrite needs no new room.
    if (bytes.size() > current.size()) {
        const std::string marks(bytes.size() - current.size(), end_of_file_mark);
        if (int error = write_step(WriteStep::grow_in_place, fd, marks, static_cast<off_t>(current.size()), file,
                                   written))
            return system_error_code(error);
        current += marks;
    }
    const std::string new_bytes = bytes + std::string(current.size() - bytes.size(), end_of_file_mark);
    if (int error = write_step(WriteStep::write_in_place, fd, new_bytes, 0, file, written)) {
        std::size_t restored = 0;
        if (written > 0) write_step(WriteStep::undo_in_place, fd, current.substr(0, written), 0, file, restored);
        return system_error_code(error);
    }
    return system_error_code(sync_step(WriteStep::sync_in_place, fd, file));
}

}  // namespace

std::error_code write_text_in_place(const std::string& file, const std::string& bytes, dev_t device, ino_t inode) {
    if (const StepOutcome outcome = before_write_step(WriteStep::open_in_place, file); outcome.error != 0)
        return system_error_code(outcome.error);
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return system_error_code(errno);
    struct stat st {};
    std::error_code error;
    // Another file put in its place since it was looked at is not written.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != device || st.st_ino != inode)
        error = std::make_error_code(std::errc::invalid_argument);
    else
        error = overwrite(fd, file, bytes);
    if (::close(fd) != 0 && !error) error = system_error_code(errno);
    return error;
}

}  // namespace zel
