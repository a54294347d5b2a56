/*
 * Asks the system for a file's status, an account's login and the user id in force, and hands the
 * answers on in types that need no POSIX header.
 */
#include "os_services.h"

#include <cerrno>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel::class_report {

std::optional<FileFacts> file_facts(const std::string& path, int& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Taken at once, before another call can overwrite errno; on success `error` is left as it
        // was.
        error = errno;
        return std::nullopt;
    }
    FileFacts facts;
    facts.kind = S_ISREG(st.st_mode) ? FileKind::regular : S_ISDIR(st.st_mode) ? FileKind::folder : FileKind::other;
    facts.device = static_cast<std::uint64_t>(st.st_dev);
    facts.inode = static_cast<std::uint64_t>(st.st_ino);
    facts.owner = static_cast<unsigned>(st.st_uid);
    facts.saved = st.st_mtime;
    return facts;
}

std::string login_of(unsigned user_id) {
    // Shared between calls without a lock, so calls must not overlap. An id with no login is kept
    // too, as "".
    static std::map<unsigned, std::string> known;
    if (auto it = known.find(user_id); it != known.end()) return it->second;
    std::string login;
    passwd entry {};
    passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(static_cast<uid_t>(user_id), &entry, buffer, sizeof buffer, &found) == 0 && found &&
        found->pw_name)
        login = found->pw_name;
    known.emplace(user_id, login);
    return login;
}

unsigned running_user() { return static_cast<unsigned>(::geteuid()); }

}  // namespace zel::class_report
