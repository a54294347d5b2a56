// What went wrong with a course file. The readers and the writer of the
// course's files return it instead of ending the program: each program turns
// it into its fatal message at its own edge (with the label of its own), and
// the tools report it as they report anything.
#pragma once

#include <string>

#include "dos_file.h"

namespace zel {

enum class FileFault { none, cannot_open, io_error };

struct [[nodiscard]] FileProblem {
    FileFault fault = FileFault::none;
    std::string detail;          // follows the label in a message: "zelv06.dat: more than 397 lines"

    explicit operator bool() const { return fault != FileFault::none; }
};

// The problem of a file that TextFile could not open or read; none when it could.
inline FileProblem problem_of(const TextFile& file) {
    switch (file.status()) {
        case FileStatus::ok: return {};
        case FileStatus::cannot_open: return {FileFault::cannot_open, {}};
        case FileStatus::read_error: break;
    }
    return {FileFault::io_error, {}};
}

}  // namespace zel
