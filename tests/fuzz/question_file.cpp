// Question files: the loader, the start table, every record's ranges, and
// what the question screen and the text windows draw from them.
#include "course_files.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "memory_console.h"
#include "question_file.h"
#include "question_record.h"
#include "question_screen.h"
#include "question_walk.h"
#include "text_window.h"

using namespace zel;

void zel::fuzz::question_file(const uint8_t* data, size_t size) {
    fuzz::write_input("q.dat", data, size);
    // The file's length picks the buffer and the header layout, so that
    // every seed is read one way and its mutations the others.
    static const HeaderLayout* const layouts[] = {&test_header_layout, &skill1_header_layout,
                                                  &skill2_header_layout, &skill3_header_layout};
    const HeaderLayout& layout = *layouts[size % 4];
    MemoryConsole con;
    Screen screen(con);
    QuestionFile file(size / 4 % 2 == 0 ? test_question_capacity : skill_question_capacity);
    fuzz::run_piece([&] {
        screen.make_window(0, "", 0, 0, 24, 78, 1);
        screen.open_window(0);
        screen.make_window(question_window, "", 10, 2, 22, 77, 1);
        screen.open_window(question_window, 1);
        QuestionWalk walk{file, [&](int) { load_question_file(screen, file, "q.dat"); }};
        walk.last_file = 1;
        walk.open_file(1);
        do {
            QuestionRecord r = read_record(file, walk.start, layout);
            show_stem(screen, file, r);
            for (int c = 0; c <= 5; ++c) mark_choice(screen, r, c, choice_label(c + r.letter_offset()), attr::reverse);
            show_topic(screen, r.topic_number);
            show_question_number(screen, 9, r.question_number, test_number_format);
            fuzz::run_piece([&] {
                // The explanation of the right choice and the hint, as one window.
                std::vector<TextLine> lines = block_lines(file, r.block_of(r.correct_choice), attr::light_green);
                for (const TextLine& l : block_lines(file, r.hint, attr::cyan)) lines.push_back(l);
                TextWindowPlace place{2, 22, 32, 76, 2};
                show_text_window(screen, place, " EXPLANATION ", lines);
                take_down(screen, place);
            });
        } while (walk.forward());
    });
}
