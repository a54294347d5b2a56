// Passage files: line 1 begins with N, the number of passage lines that
// follow it; lines 2..N+1 are the passage, one screen line each.
#pragma once

#include <array>
#include <string>

#include "file_problem.h"

namespace zel {

constexpr int passage_slots = 80;        // slot 0 unused: up to 79 lines are read

// One passage in memory. Slot i holds file line i; lines longer than 70
// characters and the newline continue in the next slot. Loading a shorter
// passage leaves the later slots as the previous one left them.
struct PassageBuffer {
    std::array<std::string, passage_slots> lines;
    int loaded = 0;                      // slots the last load filled
};

// Reads `name` into `buffer`.
FileProblem load_passage_file(PassageBuffer& buffer, const char* name);

// N, the number at the start of slot 1, but no more than the lines the last
// load brought after it (and not below 0).
int passage_line_count(const PassageBuffer& buffer);

}  // namespace zel
