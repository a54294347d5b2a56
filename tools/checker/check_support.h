// The checker's own helpers, shared by its files: reading a data file to
// check it, the three-character header fields, and the width, markup and
// length checks that every kind of file makes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "check.h"

namespace zel::tools {

std::string n2s(long v);

// At most `limit` bytes of a regular file; more than that counts as unreadable.
struct FileBytes {
    std::optional<std::vector<uint8_t>> bytes;
    std::string unreadable;   // why there are none, for a file that is there
};
FileBytes read_bounded(const std::string& path, std::size_t limit);

// Reads a data file to check it: a missing file is an error (`missing` says
// so), lone LF line ends are a warning. Nothing when the file is missing.
std::optional<DataFile> read_checked(const std::string& path, Findings& out,
                                     const std::string& missing = "missing");

// Lines longer than the loader takes are split into two slots.
void check_line_lengths(const std::string& path, const DataFile& f, int limit,
                        const std::string& why, Findings& out);

// A three-character field: blanks then digits, and the digits may not run
// on into the next field (the programs read up to the first non-digit).
struct Checked {
    int value = 0;
    bool ok = true;
};
Checked checked_field(const std::string& path, int line_no, const std::string& line,
                      std::size_t col, const std::string& name, Findings& out);

const char* field_name(Field f);

void check_lines_markup(const std::string& path, int first_line,
                        const std::vector<std::string>& lines, const std::string& what,
                        Findings& out);
void check_width(const std::string& path, int first_line, const std::vector<std::string>& lines,
                 int cols, const std::string& what, Findings& out);

// Lines first .. first + count - 1 (1-based) of `lines`, as far as there are.
std::vector<std::string> slice(const std::vector<std::string>& lines, int first, int count);

// A question record as its header describes it.
struct ParsedRecord {
    int line = 0;  // header line
    std::map<Field, int> v;
    int length = 0;
    std::vector<int> blocks;
    int hint = 0;
    int value(Field f) const {
        auto it = v.find(f);
        return it == v.end() ? 0 : it->second;
    }
};

}  // namespace zel::tools
