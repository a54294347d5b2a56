/*
 * Binds one program table to the screen, files, passage and learning record that a session works
 * on, mostly by passing table entries to shared functions. make_windows has to run before
 * open_frame, which opens windows defined there.
 */
#include "question_stage.h"

#include "course_files.h"

namespace zel {

// The table is held by reference and must outlive the stage. The lambdas capture this, so a copied
// or moved stage would still act on the original object.
QuestionStage::QuestionStage(Console& console, const QuestionProgram& table)
    : program(table),
      screen(console),
      questions(table.question_capacity),
      walk{questions, [this](int index) { load_questions(index); }},
      record(this_learner()) {
    passage.colours = table.passage_colours;
    record.on_failure = [this](const std::string& note) { screen.console.note_at_exit(note); };
}

void QuestionStage::make_windows() {
    make_question_screen(screen, program.title, program.frame, program.question_window, program.has_passages);
    for (const WindowDefinition& w : program.windows)
        screen.make_window(w.number, w.title, w.place.top, w.place.left, w.place.bottom, w.place.right, w.border);
}

void QuestionStage::open_frame() {
    screen.open_window(0, 1);
    screen.open_window(question_window, 1);
    // Written before the passage window opens, while the window-0 texts come after it; where they
    // overlap, the later one shows.
    for (const FrameText& t : program.screen_texts) screen.screen_puts(t.row, t.col, t.text, attr::normal);
    if (program.has_passages) screen.open_window(passage_window, 1);
    for (const FrameText& t : program.window0_texts) {
        screen.window_xy(0, t.row, t.col);
        screen.window_puts(0, t.text, attr::normal);
    }
    const PassageHintPlace& hint = program.passage_hint;
    if (hint.label) show_passage_hint(screen, hint.row, hint.col, hint.label);
}

void QuestionStage::load_help() { load_help_file(screen, help, program.help_file); }

void QuestionStage::load_questions(int index) {
    load_question_file(screen, questions, program.question_file(index).c_str());
}

QuestionRecord QuestionStage::current_record() const { return read_record(questions, walk.start, *program.layout); }

void record_try(QuestionStage& stage, const Activity& item, const char* mode, const TryReport& r) {
    record_try(stage.record, item, mode, r, stage.screen.console.now());
}

void QuestionStage::change_passage(int number) {
    // The zel:: is needed because the member hides the free function of the same name. The
    // temporary file name lives only until the call returns.
    zel::change_passage(screen, passage, number, program.passage_file(number).c_str());
}

}  // namespace zel
