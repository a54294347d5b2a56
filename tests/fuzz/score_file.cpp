// The score file: the reader, and the record it gives written back; the
// time left must come out within its 16 bits.
#include <cstdlib>

#include "course_files.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "memory_console.h"
#include "score_file.h"

using namespace zel;

void zel::fuzz::score_file(const uint8_t* data, size_t size) {
    fuzz::write_input(score_file_name, data, size);
    MemoryConsole con;
    Screen screen(con);
    fuzz::run_piece([&] {
        ScoreRecord r = read_scores(screen);
        if (r.time_left < time_left_min || r.time_left > time_left_max) std::abort();
        ScoreRecord again = parse_scores(format_scores(r, 85));
        if (again.time_left != r.time_left || again.status != r.status) std::abort();
        write_scores(screen, r, 75);
        read_scores(screen);
    });
}
