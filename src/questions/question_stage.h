// The stage every question program plays on: its screen, help text, question
// file, passage and the walk across the files, set up from the program's
// table. The sessions of the test, the explanation and tutorial modes and
// the drills each hold one and add their own loop.
#pragma once

#include "answer_area.h"
#include "console.h"
#include "help_viewer.h"
#include "learning_events.h"
#include "learning_record.h"
#include "passage_viewer.h"
#include "question_file.h"
#include "question_program.h"
#include "question_record.h"
#include "question_walk.h"
#include "screen.h"

namespace zel {

struct QuestionStage {
    QuestionStage(Console& console, const QuestionProgram& program);

    const QuestionProgram& program;
    Screen screen;
    HelpBuffer help;
    QuestionFile questions;
    PassageView passage;
    QuestionWalk walk;                   // loads through load_questions() unless a program hooks in
    LearningRecord record;               // what the student does here; its faults are noted for the end

    // The start of the screen: the video check, a cleared screen and every
    // window of the program defined.
    void make_windows();
    // Window 0, the question window and (with passages) the passage window
    // opened, with the program's fixed texts and the passage keys' hint.
    void open_frame();
    // The program's help file; one that cannot be read ends the program.
    void load_help();
    // Question file `index` of the program; one that cannot be read ends the program.
    void load_questions(int index);
    // The record of the question the walk stands on.
    QuestionRecord current_record() const;
    // Loads passage `number` and shows it, unless it is the one shown.
    void change_passage(int number);
};

// A try at `item` in the learning record (the tutorial and the drills).
void record_try(QuestionStage& stage, const Activity& item, const char* mode, const TryReport& report);

}  // namespace zel
