// What makes one of the question programs (the test, the explanation and
// tutorial modes, the drills) look as it does: its title and frame, its
// windows, its fixed texts, its files. Each program has one such table; the
// stage (question_stage.h) builds the screen from it.
#pragma once

#include <string>
#include <vector>

#include "passage_viewer.h"
#include "question_record.h"
#include "question_screen.h"

namespace zel {

// A window the program defines at its start, besides window 0, the question
// window and the passage windows.
struct WindowDefinition {
    int number;
    const char* title;
    Rectangle place;
    int border;
};

// A fixed text of the frame, in light grey.
struct FrameText {
    int row, col;
    std::string text;
};

// Where the hint for the passage keys stands, after its label.
struct PassageHintPlace {
    int row, col;
    const char* label;                   // null: the program shows no hint
};

struct QuestionProgram {
    const char* title;                   // window 0's title
    int frame = 0;                       // window 0's frame flag
    Rectangle question_window = test_question_rectangle;
    bool has_passages = true;
    PassageColours passage_colours = PassageColours::alternating;
    int question_capacity = test_question_capacity;
    const HeaderLayout* layout = &test_header_layout;
    const char* help_file;
    std::vector<WindowDefinition> windows;
    std::vector<FrameText> screen_texts;    // at screen rows and columns
    std::vector<FrameText> window0_texts;   // at window-0 rows and columns, after the passage window
    PassageHintPlace passage_hint{0, 0, nullptr};
    // The name of question file `index` and of passage `number`.
    std::string (*question_file)(int index) = [](int index) -> std::string { return test_question_file(index); };
    std::string (*passage_file)(int number) = [](int number) -> std::string { return test_passage_file(number); };
};

}  // namespace zel
