// The one way every program writes a file: write_file_atomic and
// write_text_file_atomic of dos_file.h.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "dos_file.h"
#include "file_facts.h"
#include "file_errors.h"
#include "in_place_write.h"
#include "step_io.h"
#include "write_target.h"

namespace zel {

namespace {

// Temporary files are named "<file>.tmp-<pid>-XXXXXX" after the process
// that makes them; one whose process is gone was left by a save that never
// finished (a kill, a power cut) and is removed.
std::string temporary_prefix(const std::string& path) { return path + ".tmp-"; }

void remove_stale_temporaries(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder_part = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string prefix = temporary_prefix(path.substr(folder_part.size()));
    DIR* dir = ::opendir(folder_part.empty() ? "." : folder_part.c_str());
    if (dir == nullptr) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0) continue;
        bool alive = pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        const std::string file = folder_part + name;
        struct stat st {};
        if (!alive && ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
    }
    ::closedir(dir);
}

mode_t new_file_mode(unsigned permissions) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(permissions) & 07777 & ~mask;
}

// The rename is on disk once the folder is flushed too.
void sync_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool out_of_space(int error) { return error == ENOSPC || error == EDQUOT; }

// One save: the file to replace as found, and the way out when no new file
// can take its place.
class Save {
public:
    Save(std::string bytes, const WriteOptions& options, bool text)
        : bytes_(std::move(bytes)), options_(options), text_(text) {}
    // Bytes made piece by piece (never a text file: there is no in-place form).
    Save(const ByteProducer& produce, const WriteOptions& options) : produce_(&produce), options_(options), text_(false) {}

    std::error_code to(const std::string& path) {
        const WriteTarget where = write_target(path, options_.link == LinkAtPath::follow);
        if (where.error) return where.error;
        target_ = where.path;
        exists_ = ::lstat(target_.c_str(), &old_) == 0 && !S_ISLNK(old_.st_mode);   // a link is replaced, not kept
        if (exists_ && S_ISDIR(old_.st_mode)) return system_error_code(EISDIR);
        if (exists_ && !S_ISREG(old_.st_mode)) return system_error_code(EINVAL);
        // A file that may not be written is not replaced either.
        if (exists_ && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
            return system_error_code(errno);
        remove_stale_temporaries(target_);
        return through_temporary();
    }

private:
    std::error_code through_temporary() {
        std::string temp = temporary_prefix(target_) + std::to_string(::getpid()) + "-XXXXXX";
        const StepOutcome made = before_write_step(WriteStep::make_temporary, target_);
        const int fd = made.error != 0 ? (errno = made.error, -1) : ::mkstemp(temp.data());
        if (fd < 0) return fall_back(errno, true);
        int error = give_owner(fd);
        if (error != 0) return abandon(fd, temp, error, true);
        ::fchmod(fd, exists_ ? old_.st_mode & 07777 : new_file_mode(options_.new_file_permissions));
        error = write_content(fd);
        if (error == 0) error = sync_step(WriteStep::sync_temporary, fd, target_);
        if (error != 0) return abandon(fd, temp, error, false);
        if (::close(fd) != 0) return abandon(-1, temp, errno, false);
        const StepOutcome replaced = before_write_step(WriteStep::replace, target_);
        if (replaced.error != 0 || ::rename(temp.c_str(), target_.c_str()) != 0)
            // A sticky folder lets us make a file but not replace another's.
            return abandon(-1, temp, replaced.error != 0 ? replaced.error : errno, true);
        sync_folder(folder_of(target_));
        return {};
    }

    // The bytes, or the pieces as they are made, into the temporary file.
    int write_content(int fd) {
        std::size_t written = 0;
        if (!produce_) return write_step(WriteStep::write_temporary, fd, bytes_, 0, target_, written);
        int error = 0;
        off_t offset = 0;
        (*produce_)([&](std::string_view piece) {
            if (error != 0) return false;
            error = write_step(WriteStep::write_temporary, fd, std::string(piece), offset, target_, written);
            offset += static_cast<off_t>(written);
            return error == 0;
        });
        return error;
    }

    // The old file's owner and group for the new one (a save by root keeps
    // the student's file the student's); for a text file where that is not
    // permitted, the in-place form takes over. A file made new may take
    // its folder's owner.
    int give_owner(int fd) {
        struct stat made {};
        if (::fstat(fd, &made) != 0) return errno;
        if (!exists_) {
            struct stat folder {};
            if (options_.new_file_owned_like_folder && ::stat(folder_of(target_).c_str(), &folder) == 0 &&
                (folder.st_uid != made.st_uid || folder.st_gid != made.st_gid)) {
                [[maybe_unused]] const int best_effort = ::fchown(fd, folder.st_uid, folder.st_gid);
            }
            return 0;
        }
        int error = before_write_step(WriteStep::keep_owner, target_).error;
        if (error == 0 && (old_.st_uid != made.st_uid || old_.st_gid != made.st_gid) &&
            ::fchown(fd, old_.st_uid, old_.st_gid) != 0)
            error = errno;
        if (error == 0) return 0;
        if (text_) return error;
        // Other files are replaced all the same, by a file of the writer's
        // (in the old group where the writer belongs to it).
        [[maybe_unused]] const int best_effort = ::fchown(fd, static_cast<uid_t>(-1), old_.st_gid);
        return 0;
    }

    std::error_code abandon(int fd, const std::string& temp, int error, bool no_new_file) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return fall_back(error, no_new_file);
    }

    // The in-place form, for a text file that is there: when the folder
    // takes no new file, the old one cannot be replaced or its owner cannot
    // be kept (`no_new_file`), or when the disk is full and the text is not
    // longer than the file. Any other failure is the save's.
    std::error_code fall_back(int error, bool no_new_file) {
        const bool fits = bytes_.size() <= static_cast<std::size_t>(old_.st_size);
        const bool in_place = no_new_file ? !out_of_space(error) || fits : out_of_space(error) && fits;
        if (!text_ || !exists_ || !in_place) return system_error_code(error);
        return write_text_in_place(target_, bytes_, old_.st_dev, old_.st_ino);
    }

    const std::string bytes_;
    const ByteProducer* produce_ = nullptr;
    const WriteOptions& options_;
    const bool text_;
    std::string target_;
    struct stat old_ {};
    bool exists_ = false;
};

}  // namespace

std::error_code write_file_atomic(const std::string& path, const std::string& bytes, const WriteOptions& options) {
    return Save(bytes, options, false).to(path);
}

std::error_code write_text_file_atomic(const std::string& path, const std::string& text, const WriteOptions& options) {
    return Save(to_dos_text(text), options, true).to(path);
}

std::error_code write_file_atomic_streamed(const std::string& path, const ByteProducer& produce,
                                           const WriteOptions& options) {
    return Save(produce, options).to(path);
}

}  // namespace zel
