// A small, correct course source tree written into a temporary folder, and
// helpers to edit the data files made from it. The text is filler: the tests
// look at formats and limits, not at English.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "course_format.h"

namespace zel::tools::testing {

// A fresh empty folder under the system's temporary folder, removed when
// the test program ends.
std::filesystem::path temp_folder(const std::string& name);

// Writes passages/, questions/, skills/, help/ and se_zel.dat under `src`.
void write_course_source(const std::filesystem::path& src);

// Reads a data file as lines (CR LF removed); the flag tells whether the
// last line had a line end.
std::vector<std::string> read_lines(const std::filesystem::path& file, bool* final_newline = nullptr);
// Writes lines with CR LF after each (also the last when `final_newline`).
void write_lines(const std::filesystem::path& file, const std::vector<std::string>& lines,
                 bool final_newline = true);

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

// Sets the index line of a question file from the headers of its records,
// so that a test can change one record's length and keep the rest of the
// file consistent.
void reindex(std::vector<std::string>& lines, const QuestionLayout& layout = test_layout());

}  // namespace zel::tools::testing
