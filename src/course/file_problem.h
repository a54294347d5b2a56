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

// The words of a fault, as the fatal message shows them: "can't open file",
// "I/O error" ("" for none).
inline const char* fault_text(FileFault fault) {
    switch (fault) {
        case FileFault::none: break;
        case FileFault::cannot_open: return "can't open file";
        case FileFault::io_error: return "I/O error";
    }
    return "";
}

// The label of each course file's role in a fatal message.
namespace file_label {
inline constexpr const char* questions = "READ_FILE";
inline constexpr const char* passage = "PAR_FILE";
inline constexpr const char* help = "HELP_FILE";
inline constexpr const char* read_scores = "READ_SCORES";   // the score file, and the key file
inline constexpr const char* write_scores = "WRITE_SCORES";
}  // namespace file_label

// The label and the problem's detail, as they follow the fault's words:
// "READ_FILE zelv06.dat: more than 397 lines".
inline std::string problem_label(const FileProblem& problem, const char* label) {
    return problem.detail.empty() ? std::string(label) : std::string(label) + " " + problem.detail;
}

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
