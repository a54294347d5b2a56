// The score file's save, over and over, for the kill test: started in a
// course folder as
//
//   zel_save_loop loop   saves two records in turn until it is killed
//                        (it writes one byte to standard output first)
//   zel_save_loop once   saves the first record once and ends
//
// through the same writer as every program (write_scores).
#include <unistd.h>

#include <cstring>

#include "course_files.h"
#include "memory_console.h"
#include "save_records.h"
#include "score_file.h"
#include "screen.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    zel::MemoryConsole console;
    zel::Screen screen(console);
    const zel::ScoreRecord records[] = {zel::testing::old_record(), zel::testing::new_record()};
    try {
        if (std::strcmp(argv[1], "once") == 0) {
            zel::write_scores(screen, records[0], zel::testing::old_answer_count);
            return 0;
        }
        char ready = 'r';
        if (::write(STDOUT_FILENO, &ready, 1) != 1) return 3;
        for (int i = 0;; i = 1 - i)
            zel::write_scores(screen, records[i], i == 0 ? zel::testing::old_answer_count : zel::testing::new_answer_count);
    } catch (const zel::ProgramExit& e) {
        return 4;   // the save failed: the test sees a status where it expects a kill
    }
}
