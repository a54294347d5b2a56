// Help files: line 1 is a page index, lines 2..49 the text of the pages.
#pragma once

#include <array>
#include <string>

#include "file_problem.h"

namespace zel {

struct HelpBuffer {
    std::array<std::string, 50> rows;   // row n holds file line n; row 0 unused
    int loaded = 0;                     // rows 1..loaded hold text
};

// Loads `file_name` into `help`.
FileProblem load_help_file(HelpBuffer& help, const char* file_name);

// First and last line of `page` from the index line.
int help_page_first(const HelpBuffer& help, int page);
int help_page_last(const HelpBuffer& help, int page);

// The rows a page shows: from its first line (at least row 1) to its last,
// but no further than the rows loaded; first > last when it shows none.
struct HelpRows {
    int first, last;
};
HelpRows help_page_rows(const HelpBuffer& help, int page);

}  // namespace zel
