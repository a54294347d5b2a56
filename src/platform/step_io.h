// The system calls of a save that write or flush, each taken as one step
// through the seam of write_steps.h.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

#include "write_steps.h"

namespace zel {

// Writes all of `bytes` at `offset`; 0, or the errno. `written` tells how
// many reached the file either way.
int write_step(WriteStep step, int fd, const std::string& bytes, off_t offset, const std::string& file,
               std::size_t& written);

// Flushes the file to disk; 0, or the errno.
int sync_step(WriteStep step, int fd, const std::string& file);

}  // namespace zel
