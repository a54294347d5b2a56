// A file that records are added to, one whole line at a time, as a log is:
// opened for appending only, as own_file.h opens a file (never through a
// link, only a regular file of one name of this account's or the folder
// owner's; a FIFO or a device planted in its place is refused, not waited on). Each line goes out in one write(); nothing is synced, so an
// append costs no more than a system call.
#pragma once

#include <string>

namespace zel {

class AppendFile {
public:
    // Opens `path`, making it with `mode` when it is missing. A file root
    // makes belongs to the owner of its folder (a student's record stays the
    // student's when a teacher works in the folder).
    AppendFile(const std::string& path, unsigned mode);
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    // Why it could not be opened, or why the last append failed (an errno).
    int error() const { return error_; }
    // Writes `line` (its newline included) in one write(). A file whose last
    // line was cut short (a power cut, a full disk) first gets the newline it
    // lacks, so that the cut line stays alone. 0, or the errno.
    int append(const std::string& line);

private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool mid_line_ = false;        // the file does not end with a newline
};

// The permission bits of `path`, or `fallback` when it cannot be looked at.
unsigned file_mode_of(const std::string& path, unsigned fallback);

}  // namespace zel
