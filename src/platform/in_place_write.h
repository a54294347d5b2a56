// The in-place form of a text save, for when no new file can be had beside
// the old one: it never leaves a file that reads as neither the old text nor
// the new (see write_text_file_atomic).
#pragma once

#include <string>
#include <sys/types.h>
#include <system_error>

namespace zel {

// The DOS end-of-file mark: a text-mode reader reads no further.
constexpr char end_of_file_mark = '\x1A';

// Writes `bytes` (DOS text) over the regular file `file`, which must still be
// the file (device, inode) that the caller looked at.
std::error_code write_text_in_place(const std::string& file, const std::string& bytes, dev_t device, ino_t inode);

}  // namespace zel
