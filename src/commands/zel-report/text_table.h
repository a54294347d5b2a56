// A table of text columns that fits a width: a table too wide for it is
// shown in pages of columns, each page repeating the key columns (the
// student's number and name, the question's number), rather than letting
// lines wrap. A column of long texts wraps its cells at blanks, or keeps
// their ends, to fit what the page leaves it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zel::class_report {

constexpr int page_width = 80;

enum class Overflow {
    none,       // the cell as it is
    wrap,       // broken at blanks onto as many lines as it needs
    keep_end,   // its end, with "..." in front (a path: its last folders tell most)
};

struct TextColumn {
    std::string header;   // a '\n' in it breaks it into lines
    bool right_aligned = false;
    bool key = false;     // shown on every page
    Overflow overflow = Overflow::none;
    int width = 0;        // when known beforehand (the widest cell), the cells need not be measured
};

// The cells of row `row`, one per column, UTF-8; only the columns marked in
// `wanted` need be filled (a long table is made again for each page).
using RowSource =
    std::function<void(std::size_t row, const std::vector<bool>& wanted, std::vector<std::string>& cells)>;

struct TextTable {
    std::vector<TextColumn> columns;
    std::vector<std::vector<std::string>> rows;   // the rows, or:
    std::size_t source_rows = 0;                  // rows made when written (a long table is never held whole)
    RowSource source;
    int gap = 2;                                  // blanks between columns
};

// Writes `title` and the table, in as many pages as it needs; a page after
// the first is titled "TITLE (continued)". No line is longer than `width`
// unless the key columns and a column that cannot shrink already are.
void write_table(std::ostream& out, const std::string& title, const TextTable& table, int width = page_width);

// `text` broken at blanks into lines of at most `width` characters (a word
// longer than that is cut).
std::vector<std::string> wrapped(const std::string& text, int width);

}  // namespace zel::class_report
