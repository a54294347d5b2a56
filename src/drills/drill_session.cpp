/*
 * Runs one drill from its arguments to program exit. After the windows, help and file walk are set
 * up, it alternates between presenting a question and stepping the walk forward. Each question
 * feeds the topic counts, which the status window reads during the run and at its end.
 */
#include "course_files.h"
#include "drill_session.h"
#include "score_file.h"

#include <string>

#include "question_record.h"
#include "question_screen.h"

namespace zel {

DrillArguments read_drill_arguments(Screen& screen, const DrillProgram& program, int argc, char** argv) {
    DrillArgumentsRead read = read_drill_arguments(*program.rules, argc, argv);
    if (!read.problem.empty()) screen.fatal_error(err::range_error, read.problem.c_str());
    return read.arguments;
}

// Members are built in declaration order, so `stage` must be declared ahead of `answer_area`,
// which is built from its parts. The callback captures `this`, so a copied session's answer area
// would still call the original.
DrillSession::DrillSession(Console& console, const DrillProgram& drill)
    : program(drill),
      stage(console, drill.screen),
      answer_area{stage.screen, stage.help, stage.questions, drill.answers,
                  drill.screen.has_passages ? &stage.passage : nullptr, [this] { show_status(false); }} {
    stage.walk.last_position = drill.rules->last_position;
    stage.passage.current_passage = 0;      // none shown yet
}

void DrillSession::start_up() {
    stage.make_windows();
    stage.open_frame();
    answer_area.show_brackets();
}

void DrillSession::run(int argc, char** argv) {
    start_up();
    stage.load_help();
    // The name, for the learning record only: a drill never needs the score file.
    if (ScoreRecord scores; !read_scores(scores)) stage.record.learner.name = learner_name(scores.name);
    arguments = read_drill_arguments(stage.screen, program, argc, argv);
    stage.walk.first_file = arguments.first_file;
    stage.walk.last_file = arguments.last_file;
    stage.walk.open_file(arguments.first_file);
    show_help_page(stage.screen, stage.help, 0, question_help_window);
    // The loop has no break: it ends in exit_program, on escape directly, past the last question
    // after the closing status.
    for (;;) {
        if (present_question() == answer_esc) exit_program(status::regular);
        if (!stage.walk.forward()) {
            show_status(true);
            exit_program(status::regular);
        }
    }
}

int DrillSession::present_question() {
    const QuestionRecord record = stage.current_record();
    if (program.screen.has_passages && record.passage_number > 0) stage.change_passage(record.passage_number);
    show_question_number(stage.screen, program.question_row, record.question_number, padded_number_format);
    const int t = record.topic_number;
    // Counted before the student answers, so a status shown during the question already includes
    // it.
    counts.presented(t);
    show_topic(stage.screen, t);
    show_stem(stage.screen, stage.questions, record);
    answer_area.show_letters(record.answer_set);
    const Activity item =
        drill_question_activity(stage.walk.file_index, record.question_number, record.answer_set, record.correct_choice);
    // The hooks refer to the locals `t` and `item`, so they must not be called after this method
    // returns.
    TryHooks hooks{
        .right = [&](int try_number) { counts.right(t, try_number); },
        .tried = [&](const TryReport& r) { record_try(stage, item, "drill", r); },
    };
    return program.rules->two_tries ? answer_area.two_tries(record, hooks) : answer_area.single_try(record, hooks);
}

void DrillSession::show_status(bool at_end) {
    // The counts line is for the topic given in the arguments, not for that of the question on
    // screen.
    show_session_status(stage.screen, program.status, {program.count_line(counts, arguments.status_topic)},
                        at_end ? "-LAST QUESTION- " : no_status_message, at_end);
}

int run_drill(const DrillProgram& program, Console& console, int argc, char** argv) {
    DrillSession session(console, program);
    session.run(argc, argv);
}

}  // namespace zel
