#include "help_file.h"

#include <algorithm>

#include "dos_file.h"

namespace zel {

namespace {

constexpr std::size_t help_line_buffer = 75;   // 74 characters and the terminating zero
// Rows 1..49 take at most 74 characters of the file each, and a CR.
constexpr std::size_t help_file_bound = 49 * help_line_buffer;

int index_field(const HelpBuffer& help, std::size_t column) {
    const std::string& index = help.rows[1];
    if (help.loaded < 1 || column >= index.size()) return 0;
    return atoi_prefix(index.c_str() + column);
}

}  // namespace

FileProblem load_help_file(HelpBuffer& help, const char* file_name) {
    TextFile file(file_name, help_file_bound);
    if (FileProblem problem = problem_of(file)) return problem;
    help = HelpBuffer{};
    std::string line;
    for (int row = 1; row <= 49 && file.read_line(line, help_line_buffer); ++row) {
        help.rows[row] = line;
        help.loaded = row;
    }
    return {};
}

int help_page_first(const HelpBuffer& help, int page) { return index_field(help, 3 * page); }
int help_page_last(const HelpBuffer& help, int page) { return index_field(help, 27 + 3 * page); }

HelpRows help_page_rows(const HelpBuffer& help, int page) {
    // Whatever the index says, only loaded rows are shown.
    return {std::max(help_page_first(help, page), 1), std::min(help_page_last(help, page), help.loaded)};
}

}  // namespace zel
