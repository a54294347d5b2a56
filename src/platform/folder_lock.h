// The lock that lets one run at a time use a course folder: an exclusive
// lock on the folder's lock file, taken without waiting. The lock file stays
// open, and is inherited, across exec and by every child, so the lock lasts
// as long as the course runs; the kernel drops it when the last of those
// processes ends, however it ends, so a killed run never blocks.
#pragma once

#include <string>

namespace zel {

class FolderLock {
public:
    // The lock file is opened without following a link, and used only when
    // it is a regular file with no other name, of the running account or of
    // the folder's owner; a lock file made here goes to the folder's owner.
    explicit FolderLock(const std::string& lock_file);
    ~FolderLock();   // releases the lock (unless this process was replaced by exec)
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another run holds the lock; holder() is a process of it that is alive
    // and has the lock file open (0 when none is known).
    bool busy() const { return busy_; }
    long holder() const { return holder_; }
    // The lock file is a link, not a regular file, has other names or is
    // another account's: it is left as it is, untouched.
    bool untrusted() const { return untrusted_; }
    // Why the lock file could not be opened or locked (an errno), otherwise.
    int error() const { return error_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    bool untrusted_ = false;
    long holder_ = 0;
    int error_ = 0;
};

}  // namespace zel
