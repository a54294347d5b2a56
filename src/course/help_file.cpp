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

void load_help_file(Screen& screen, HelpBuffer& help, const char* file_name) {
    TextFile file(file_name, help_file_bound);
    if (file.status() == FileStatus::cannot_open) screen.fatal_error(err::cannot_open, "HELP_FILE");
    if (file.status() == FileStatus::read_error) screen.fatal_error(err::io_error, "HELP_FILE");
    help = HelpBuffer{};
    std::string line;
    for (int row = 1; row <= 49 && file.read_line(line, help_line_buffer); ++row) {
        help.rows[row] = line;
        help.loaded = row;
    }
}

int help_page_first(const HelpBuffer& help, int page) { return index_field(help, 3 * page); }
int help_page_last(const HelpBuffer& help, int page) { return index_field(help, 27 + 3 * page); }

void write_help_page(Screen& screen, const HelpBuffer& help, int page) {
    // Whatever the index says, only loaded rows are shown, and no more of
    // them than the window holds.
    const int first = std::max(help_page_first(help, page), 1);
    const int last = std::min(help_page_last(help, page), help.loaded);
    for (int row = first; row <= last && !screen.window_filled(4); ++row)
        screen.window_puts(4, help.rows[static_cast<std::size_t>(row)], attr::normal);
}

void show_help_page(Screen& screen, const HelpBuffer& help, int page, HelpWindow how) {
    if (how.made_by_viewer) screen.make_window(4, "", 3, 7, 23, 73, 1);
    screen.open_window(4, how.frame_style);
    screen.clear_window(4);
    screen.window_xy(4, 0, 0);
    write_help_page(screen, help, page);
    wait_for_space(screen);
    screen.close_window(4, how.made_by_viewer ? 1 : 0);
}

}  // namespace zel
