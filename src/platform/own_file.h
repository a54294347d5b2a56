// Opening a file of a course folder that is written where it stands (the
// lock file, the learning record): never through a symbolic link, and only
// when it is a regular file of one name that belongs to the running account
// or to the folder's owner, so that a link or a second name another account
// planted cannot lead the write into someone else's file. A file made here by
// root in another account's folder is given to that account.
#pragma once

#include <sys/stat.h>

#include <string>

namespace zel {

struct OwnFile {
    int fd = -1;               // open when the file may be written
    bool made = false;         // it was not there and was made now
    bool untrusted = false;    // a link, a second name or another's file: left alone
    int error = 0;             // the errno when it could not be opened (ELOOP for a link)
    struct stat file {};       // its status, once open
};

// Opens `path` with `flags` (O_NOFOLLOW is added), making it with `mode` when
// it is missing.
OwnFile open_own_file(const std::string& path, int flags, unsigned mode);

}  // namespace zel
