// Where a write to a path lands, with every symbolic link on the way
// resolved, and only the links that may be trusted followed. Another account
// may have planted a link in a shared folder, or in a folder of its own that
// a teacher's root account writes into; such a link must not redirect a save.
#pragma once

#include <string>
#include <system_error>

namespace zel {

struct WriteTarget {
    std::string path;       // free of links (but for the last name, when it is not followed)
    std::error_code error;  // set when a link on the way may not be followed
};

// A link is followed when the kernel's rule for shared folders allows it:
// the link is the writing account's own, or the folder it stands in is
// neither sticky nor world-writable, or the link's owner owns that folder.
// A link of another account is followed, moreover, only to a file of that
// account's (or, for a file not there yet, into a folder of that
// account's), so no link leads a write where its maker could not write.
// The last name need not exist; with `follow_last` false a link there is
// taken as the name to replace. At most 40 links are followed (ELOOP).
WriteTarget write_target(const std::string& path, bool follow_last = true);

}  // namespace zel
