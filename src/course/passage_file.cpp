#include "passage_file.h"

#include <algorithm>

#include "dos_file.h"

namespace zel {

namespace {

constexpr std::size_t passage_line_buffer = 72;   // 71 characters and the terminating zero
// Each slot takes at most 71 characters of the file, and a CR before its LF.
constexpr std::size_t passage_file_bound = (passage_slots - 1) * passage_line_buffer;

}  // namespace

FileProblem load_passage_file(PassageBuffer& buffer, const char* name) {
    TextFile text(name, passage_file_bound);
    if (FileProblem problem = problem_of(text)) return problem;
    std::string line;
    buffer.loaded = 0;
    for (int slot = 1; slot < passage_slots && text.read_line(line, passage_line_buffer); ++slot) {
        buffer.lines[static_cast<std::size_t>(slot)] = line;
        buffer.loaded = slot;
    }
    return {};
}

int passage_line_count(const PassageBuffer& buffer) {
    return std::clamp(atoi_prefix(buffer.lines[1].c_str()), 0, std::max(buffer.loaded - 1, 0));
}

}  // namespace zel
