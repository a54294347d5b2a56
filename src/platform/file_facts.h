// What the commands need to know about files and accounts that
// std::filesystem does not tell: a file's owner and permissions, its
// identity (device and inode) and number of names, and who runs this process.
#pragma once

#include <optional>
#include <string>

namespace zel {

struct FileFacts {
    bool is_folder = false;
    bool is_regular = false;
    bool is_link = false;            // only when links are not followed
    unsigned owner = 0, group = 0;
    unsigned permissions = 0;        // the mode's permission bits (07777)
    unsigned long long device = 0, inode = 0;
    unsigned long names = 0;         // hard links
    bool same_file(const FileFacts& other) const { return device == other.device && inode == other.inode; }
};

// The facts of `path`, through a link at its end or of the link itself;
// nothing (and the errno in `error`) when it cannot be looked at.
std::optional<FileFacts> file_facts(const std::string& path, bool follow_link, int* error = nullptr);

// The effective user of this process, and whether it is root.
unsigned running_account();
bool running_as_root();

// The account's name from the user database, else "user N".
std::string account_name(unsigned account);

// The home folder of the account running this process, from the user
// database (for when HOME is not set); empty when there is none.
std::string account_home_folder();

}  // namespace zel
