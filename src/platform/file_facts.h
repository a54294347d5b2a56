// What the commands need to know about files and accounts that
// std::filesystem does not tell: a file's owner and permissions, its
// identity (device and inode) and number of names, and who runs this process.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace zel {

struct FileFacts {
    bool is_folder = false;
    bool is_regular = false;
    bool is_link = false;            // only when links are not followed
    unsigned owner = 0, group = 0;
    unsigned permissions = 0;        // the mode's permission bits (07777)
    unsigned long long device = 0, inode = 0;
    unsigned long names = 0;         // hard links
    std::time_t saved = 0;           // its last modification
    bool same_file(const FileFacts& other) const { return device == other.device && inode == other.inode; }
};

// The facts of `path`, through a link at its end or of the link itself;
// nothing (and the errno in `error`) when it cannot be looked at.
std::optional<FileFacts> file_facts(const std::string& path, bool follow_link, int* error = nullptr);

// The folder a path names a file in: "." for a bare name, "/" for a file at the root.
std::string folder_of(const std::string& path);

// The names of the folders in `folder` (not links to folders), unsorted,
// read with one pass over the folder; false (and the errno in `error`) when
// it cannot be read.
bool list_subfolders(const std::string& folder, std::vector<std::string>& names, int& error);

// Reads a small regular file whole, in one read where it can: true, or
// false with `error` set (EISDIR for a folder, EINVAL for anything else that
// is not a regular file; a FIFO is never waited on). At most `max_bytes`.
// With `follow_link` false a symbolic link at the end of the path is not
// followed (ELOOP), so a file looked at first cannot be swapped for a link.
bool read_small_file(const std::string& path, std::size_t max_bytes, std::string& bytes, int& error,
                     bool follow_link = true);

// The login of an account, or "" when the user database has none; each
// account is looked up once.
std::string login_of(unsigned account);

// The effective user of this process, and whether it is root.
unsigned running_account();
bool running_as_root();

// The account's name from the user database, else "user N".
std::string account_name(unsigned account);

// The home folder of the account running this process, from the user
// database (for when HOME is not set); empty when there is none.
std::string account_home_folder();

}  // namespace zel
