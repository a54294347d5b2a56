// The three skill-drill programs share one engine; what makes each one is a
// DrillProgram table: its question files, header layout, windows, rows,
// literals and the way its SESSION STATUS counts.
#pragma once

#include <array>
#include <string>

#include "answer_area.h"
#include "question_record.h"
#include "question_screen.h"
#include "session_status.h"

namespace zel {

struct DrillProgram {
    const char* name;                    // "prepsk1", for messages
    int first_file_index, last_file_index;   // the question files it may be given
    int question_capacity;               // lines of its question buffer, slot 0 included
    const HeaderLayout* layout;
    bool two_tries;                      // per-choice explanations, a hint and a second try
    bool has_passages;
    int frame;                           // window 0's frame flag
    Rectangle question_window;
    int question_row;                    // window-0 row of "QUESTION: "
    AnswerLayout answers;
    const char* key_bar;
    bool key_bar_on_bottom_row;          // on screen row 24 (else window-0 row letter_row + 2)
    StatusLayout status;
    // A file whose questions end early: the last position the loop takes in
    // file `index` (14 unless the program knows the file is shorter).
    int (*last_position)(int index);
    // SESSION STATUS: the counts line of `topic`.
    std::string (*count_line)(const TopicCounts& counts, int topic);
};

extern const DrillProgram prepsk1_program;   // PUNCTUATION, GRAMMAR / USAGE, SENTENCE STRUCTURE, STYLE
extern const DrillProgram prepsk2_program;   // ORGANIZATION
extern const DrillProgram prepsk3_program;   // STRATEGY, with passages

// Question file `index` ("zeles03.dat"); the drill passage `number` ("zeles03.pas").
std::string drill_question_file(int index);
std::string drill_passage_file(int number);

}  // namespace zel
