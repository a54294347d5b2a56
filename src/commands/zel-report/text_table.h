// A table of text columns that fits a width: a table too wide for it is
// shown in pages of columns, each page repeating the key columns (the
// student's number and name), rather than letting lines wrap.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zel::class_report {

constexpr int page_width = 80;

struct TextColumn {
    std::string header;   // a '\n' in it breaks it into lines
    bool right_aligned = false;
    bool key = false;   // shown on every page
};

struct TextTable {
    std::vector<TextColumn> columns;
    std::vector<std::vector<std::string>> rows;   // one cell per column, UTF-8
    int gap = 2;                                  // blanks between columns
};

// Writes `title` and the table, in as many pages as it needs; a page after
// the first is titled "TITLE (continued)". No line is longer than `width`
// unless the key columns and one more column already are.
void write_table(std::ostream& out, const std::string& title, const TextTable& table, int width = page_width);

}  // namespace zel::class_report
