/*
 * Wraps the POSIX calls for file status, folder listing, whole-file reads and the user database,
 * and turns their failures into an errno, an empty result or a substitute name. The functions work
 * independently of each other; the one piece of state kept between calls is the login cache in
 * login_of.
 */
#include "file_facts.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace zel {

std::optional<FileFacts> file_facts(const std::string& path, bool follow_link, int* error) {
    struct stat st {};
    // A link whose target is gone fails here when followed, but still yields its own facts when
    // not.
    if ((follow_link ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) {
        if (error) *error = errno;
        return std::nullopt;
    }
    FileFacts facts;
    facts.is_folder = S_ISDIR(st.st_mode);
    facts.is_regular = S_ISREG(st.st_mode);
    facts.is_link = S_ISLNK(st.st_mode);
    facts.owner = st.st_uid;
    facts.group = st.st_gid;
    // Drops the file type and keeps the set-ID and sticky bits: mode 0100644 becomes 0644.
    facts.permissions = st.st_mode & 07777;
    facts.device = st.st_dev;
    facts.inode = st.st_ino;
    facts.names = st.st_nlink;
    facts.saved = st.st_mtime;
    return facts;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "a/b/c" gives "a/b"; for "/c" the cut at 0 would leave an empty string, hence the case of
    // its own.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Names are appended to what the caller passed in, and those found before a failing read stay
// there.
bool list_subfolders(const std::string& folder, std::vector<std::string>& names, int& error) {
    // getdents64 straight into a buffer: one open, the reads and a close,
    // with the entries' types, so no folder needs a status of its own.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    alignas(8) char buffer[32768];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ok = false;
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            // Records differ in length, so the step comes before the `continue` below; otherwise
            // "." would be looked at forever.
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
            bool is_folder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_UNKNOWN) {   // a file system that does not say: ask, without following links
                struct stat st {};
                // An entry that has vanished by now counts as no folder and does not fail the
                // listing.
                is_folder = ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            if (is_folder) names.emplace_back(name);
        }
    }
    ::close(fd);
    return ok;
}

bool read_small_file(const std::string& path, std::size_t max_bytes, std::string& bytes, int& error,
                     bool follow_link) {
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_link ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        error = errno;
        return false;
    }
    struct stat st {};
    // The open descriptor is examined, not the path, so the file judged is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    // A regular file is read to the size it had; one that grows meanwhile
    // is read to where it stood.
    const std::size_t want = std::min(max_bytes, static_cast<std::size_t>(st.st_size));
    // A longer file is cut without an error: with max_bytes 100 and a size of 250, 100 bytes are
    // read and the result is true.
    bytes.resize(want);
    std::size_t done = 0;
    bool ok = true;
    while (done < want) {
        const ssize_t n = ::read(fd, bytes.data() + done, want - done);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Drops the unread tail when the file shrank or a read failed, so no filler zeros reach the
    // caller.
    bytes.resize(done);
    ::close(fd);
    return ok;
}

std::string login_of(unsigned account) {
    static std::map<unsigned, std::string> known;
    if (auto it = known.find(account); it != known.end()) return it->second;
    std::string login;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(static_cast<uid_t>(account), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_name)
        login = found->pw_name;
    // An account without a login is stored as "" too, so it is not looked up again.
    known.emplace(account, login);
    return login;
}

unsigned running_account() { return ::geteuid(); }

bool running_as_root() { return ::geteuid() == 0; }

std::string account_name(unsigned account) {
    const passwd* entry = ::getpwuid(account);
    if (entry == nullptr || entry->pw_name == nullptr) return "user " + std::to_string(account);
    return entry->pw_name;
}

std::string account_home_folder() {
    // Goes by the real user, where running_account gives the effective one; they differ in a
    // set-user-ID program.
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr) return {};
    return entry->pw_dir;
}

}  // namespace zel
