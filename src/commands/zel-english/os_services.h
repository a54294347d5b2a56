// The launcher's few calls to the operating system: the lock that lets one
// run at a time use a course folder, and the account's home folder.
#pragma once

#include <string>

namespace zel::launcher {

// An exclusive lock on a lock file, taken without waiting. The lock file
// stays open, and is inherited, across exec and by every child, so the lock
// lasts as long as the course runs; the kernel drops it when the last of
// those processes ends, however it ends, so a killed run never blocks.
class FolderLock {
public:
    explicit FolderLock(const std::string& lock_file);
    ~FolderLock();   // releases the lock (unless this process was replaced by exec)
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Another run holds the lock; holder() is its process id (0 when unknown).
    bool busy() const { return busy_; }
    long holder() const { return holder_; }
    // Why the lock file could not be opened or locked (an errno), when not busy.
    int error() const { return error_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    long holder_ = 0;
    int error_ = 0;
};

// The home folder of the account running this process, from the user
// database (for when HOME is not set); empty when there is none.
std::string account_home_folder();

}  // namespace zel::launcher
