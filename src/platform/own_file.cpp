/*
 * Opens or creates a file and hands out its descriptor only after checking the file that was
 * really opened.
 */
#include "own_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_facts.h"

namespace zel {

OwnFile open_own_file(const std::string& path, int flags, unsigned mode) {
    OwnFile f;
    struct stat folder {};
    if (::stat(folder_of(path).c_str(), &folder) != 0) {
        f.error = errno;
        return f;
    }
    // O_EXCL makes creation fail when the name exists, so made is true only if this call created
    // the file; the second open then takes the existing one.
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CREAT | O_EXCL, static_cast<mode_t>(mode));
    f.made = fd >= 0;
    if (!f.made && errno == EEXIST) fd = ::open(path.c_str(), flags | O_NOFOLLOW);
    if (fd < 0) {
        f.error = errno;
        f.untrusted = errno == ELOOP;
        return f;
    }
    if (f.made && ::fstat(fd, &f.file) == 0 && f.file.st_uid != folder.st_uid) {
        // A file made by root in a student's folder is the student's; where
        // that fails, the check below still applies.
        [[maybe_unused]] const int best_effort = ::fchown(fd, folder.st_uid, folder.st_gid);
    }
    // Read again because the owner may just have changed, and from the descriptor, so the checks
    // concern the file that will be written.
    const bool stat_ok = ::fstat(fd, &f.file) == 0;
    if (!stat_ok || !S_ISREG(f.file.st_mode) || f.file.st_nlink != 1 ||
        (f.file.st_uid != ::geteuid() && f.file.st_uid != folder.st_uid)) {
        f.untrusted = stat_ok;
        f.error = stat_ok ? 0 : errno;
        ::close(fd);
        return f;
    }
    f.fd = fd;
    return f;
}

}  // namespace zel
