#include "file_facts.h"

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

std::optional<FileFacts> file_facts(const std::string& path, bool follow_link, int* error) {
    struct stat st {};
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
    facts.permissions = st.st_mode & 07777;
    facts.device = st.st_dev;
    facts.inode = st.st_ino;
    facts.names = st.st_nlink;
    return facts;
}

unsigned running_account() { return ::geteuid(); }

bool running_as_root() { return ::geteuid() == 0; }

std::string account_name(unsigned account) {
    const passwd* entry = ::getpwuid(account);
    if (entry == nullptr || entry->pw_name == nullptr) return "user " + std::to_string(account);
    return entry->pw_name;
}

std::string account_home_folder() {
    const passwd* entry = ::getpwuid(::getuid());
    if (entry == nullptr || entry->pw_dir == nullptr) return {};
    return entry->pw_dir;
}

}  // namespace zel
