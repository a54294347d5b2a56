#include "passage_file.h"

#include <algorithm>

#include "dos_file.h"

namespace zel {

namespace {

constexpr std::size_t passage_line_buffer = 72;   // 71 characters and the terminating zero
// Each slot takes at most 71 characters of the file, and a CR before its LF.
constexpr std::size_t passage_file_bound = (passage_slots - 1) * passage_line_buffer;

}  // namespace

void load_passage_file(Screen& screen, PassageBuffer& buffer, const char* name) {
    TextFile text(name, passage_file_bound);
    if (text.status() == FileStatus::cannot_open) screen.fatal_error(err::cannot_open, "PAR_FILE");
    if (text.status() == FileStatus::read_error) screen.fatal_error(err::io_error, "PAR_FILE");
    std::string line;
    buffer.loaded = 0;
    for (int slot = 1; slot < passage_slots && text.read_line(line, passage_line_buffer); ++slot) {
        buffer.lines[static_cast<std::size_t>(slot)] = line;
        buffer.loaded = slot;
    }
}

int passage_line_count(const PassageBuffer& buffer) {
    return std::clamp(atoi_prefix(buffer.lines[1].c_str()), 0, std::max(buffer.loaded - 1, 0));
}

}  // namespace zel
