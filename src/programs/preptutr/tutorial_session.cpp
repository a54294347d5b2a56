/*
 * Takes the student through the questions from the first unseen one, and saves and leaves on Esc
 * or after the last. For each question present_question() fills the screen, then the answer area
 * runs the tries and calls back through hooks that update the answer, the counts and the learning
 * record. The scores are read in start_up() and written in save_and_leave(), so a new answer stays
 * in memory until then.
 */
#include "course_files.h"
#include "tutorial_session.h"

#include <cstdio>

#include "question_record.h"
#include "course_files.h"
#include "question_screen.h"
#include "test_clock.h"

namespace zel {

namespace {

const QuestionProgram preptutr_program{
    .title = " ZEL ENGLISH - [Tutorial Mode] ",
    .help_file = "zel_et.hlp",
    .windows = {{preptutr_window::status, " SESSION STATUS ", {11, 10, 24, 62}, 1}},
    .screen_texts = {{24, 0, "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS "}},
    .passage_hint = {24, 41, bottom_row_passage_label},
};

const StatusLayout tutorial_status{
    .window = preptutr_window::status,
    .heads = {{0, "                                    CORRECT"}, {1, "  TOPIC             QUESTIONS    try 1   try 2"}},
    .first_count_row = 3,
    .message_row = 10,
};

// Indexed by the value of TutorialStatus, in the order of that enum.
const char* const status_messages[] = {no_status_message, "-TEST COMPLETED-", "-LAST QUESTION- "};

}  // namespace

// The callbacks keep the address of this object and the answer area that of its passage, so a
// session must stay where it was built.
TutorialSession::TutorialSession(Console& terminal)
    : console(terminal,
              [this] {
                  // Before run() sets the flag, the scores may not have been read yet, and a save
                  // would write an empty record over the stored one.
                  if (saves_on_hangup) save_and_leave();
                  exit_program(status::regular);
              }),
      stage(console, preptutr_program),
      answer_area{stage.screen, stage.help, stage.questions, tutorial_answer_layout, &stage.passage,
                  [this] { show_status(TutorialStatus::during); }} {}

void TutorialSession::start_up() {
    stage.make_windows();
    stage.open_frame();
    answer_area.show_brackets();
    stage.load_help();
    scores = read_scores(stage.screen);
    stage.record.learner.name = learner_name(scores.name);
}

void TutorialSession::run() {
    start_up();
    const int first = scores.first_unseen();
    // A 0 means that no question is left; it is tested first so that it never reaches
    // go_to_question().
    if (first == 0 || !stage.walk.go_to_question(first)) {
        show_status(TutorialStatus::test_completed);
        exit_program(status::regular);
    }
    show_help_page(stage.screen, stage.help, 0, question_help_window);
    saves_on_hangup = true;
    for (;;) {
        if (present_question() == answer_esc) save_and_leave();
        if (!stage.walk.forward()) {
            show_status(TutorialStatus::last_question);
            save_and_leave();
        }
    }
}

int TutorialSession::present_question() {
    const QuestionRecord record = stage.current_record();
    // For passage number 0 the passage of the question before is left in place.
    if (record.passage_number > 0) stage.change_passage(record.passage_number);
    const int q = record.question_number, t = record.topic_number;
    show_question_number(stage.screen, 9, q, padded_number_format);
    show_student(stage.screen, scores.name);
    counts.presented(t);
    show_topic(stage.screen, t);
    show_stem(stage.screen, stage.questions, record);
    answer_area.show_letters(record.answer_set);
    const Activity item = test_question_activity(q, record.answer_set, record.correct_choice);
    // The hooks refer to q, t and item of this call, so they must not be kept after it. If choice
    // 2 is wrong and choice 4 then right, the stored answer stays 2 and right() gets try number 2.
    TryHooks hooks{
        .first_try = [&](int choice) { scores.set_answer(q, choice); },
        .right = [&](int try_number) { counts.right(t, try_number); },
        .tried = [&](const TryReport& r) { record_try(stage, item, "tutorial", r); },
    };
    return answer_area.two_tries(record, hooks);
}

void TutorialSession::show_status(TutorialStatus kind) {
    std::vector<std::string> lines;
    // Topic numbers start at 1, so entry 0 of the counts gets no line.
    for (int t = 1; t < topic_number_count; ++t) {
        char line[64];
        std::snprintf(line, sizeof line, " %s   %2d        %2d      %2d", topic_name(t),
                      counts.questions[static_cast<std::size_t>(t)], counts.try1[static_cast<std::size_t>(t)],
                      counts.try2[static_cast<std::size_t>(t)]);
        lines.push_back(line);
    }
    show_session_status(stage.screen, tutorial_status, lines, status_messages[static_cast<int>(kind)],
                        kind == TutorialStatus::last_question);
}

// The status follows question 75: answered, the tutorial is complete.
void TutorialSession::save_and_leave() {
    // The status is part of the record, so it must be set before the write.
    scores.status = status_after_tutorial(scores);
    write_scores(stage.screen, scores, tutorial_answer_count);
    exit_program(status::regular);
}

int preptutr_main(Console& console, int, char**) {
    TutorialSession session(console);
    session.run();
}

}  // namespace zel
