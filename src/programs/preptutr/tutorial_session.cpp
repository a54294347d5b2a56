#include "course_files.h"
#include "tutorial_session.h"

#include <cstdio>

#include "question_record.h"
#include "question_screen.h"

namespace zel {

namespace {

constexpr const char* title = " ZEL ENGLISH - [Tutorial Mode] ";
constexpr const char* key_line = "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS ";
constexpr int status_window = 6;
constexpr int tutorial_answer_count = 85;   // the 75 answers and ten more written back as read

const AnswerLayout tutorial_answers{
    21,                          // letters on window-0 row 21, brackets on row 22
    {2, 21, 32, 76, 2},          // explanation window: bottom row 21, columns 32..76
    {3, 21, 31, 75, 4},          // hint window, a column further left
    true,                        // keys are echoed
    true,
};

const StatusLayout tutorial_status{
    status_window,
    {{0, "                                    CORRECT"}, {1, "  TOPIC             QUESTIONS    try 1   try 2"}},
    3,
    10,
};

const char* const status_messages[] = {no_status_message, "-TEST COMPLETED-", "-LAST QUESTION- "};

}  // namespace

TutorialSession::TutorialSession(Console& terminal)
    : console(terminal,
              [this] {
                  if (saves_on_hangup) save_and_leave();
                  exit_program(status::regular);
              }),
      screen(console),
      walk{questions, [this](int index) { load_question_file(screen, questions, test_question_file(index)); }},
      answer_area{screen, help, questions, tutorial_answers, &passage,
                  [this] { show_status(TutorialStatus::during); }} {}

void TutorialSession::start_up() {
    make_question_screen(screen, title, 0, test_question_rectangle, true);
    screen.make_window(status_window, " SESSION STATUS ", 11, 10, 24, 62, 1);
    screen.open_window(0, 1);
    screen.open_window(question_window, 1);
    screen.screen_puts(24, 0, key_line, attr::normal);
    show_passage_hint(screen, 24, 41, bottom_row_passage_label);
    screen.open_window(passage_window, 1);
    answer_area.show_brackets();
    load_help_file(screen, help, "zel_et.hlp");
    scores = read_scores(screen);
}

void TutorialSession::run() {
    start_up();
    const int first = scores.first_unseen();
    if (first == 0 || !walk.go_to_question(first)) {
        show_status(TutorialStatus::test_completed);
        exit_program(status::regular);
    }
    show_help_page(screen, help, 0, question_help_window);
    saves_on_hangup = true;
    for (;;) {
        if (present_question() == answer_esc) save_and_leave();
        if (!walk.forward()) {
            show_status(TutorialStatus::last_question);
            save_and_leave();
        }
    }
}

int TutorialSession::present_question() {
    const QuestionRecord record = read_record(questions, walk.start, test_header_layout);
    const int p = record.passage_number;
    if (p > 0) change_passage(screen, passage, p, test_passage_file(p));
    const int q = record.question_number, t = record.topic_number;
    show_question_number(screen, 9, q, padded_number_format);
    show_student(screen, scores.name);
    counts.presented(t);
    show_topic(screen, t);
    show_stem(screen, questions, record);
    answer_area.show_letters(record.answer_set);
    TryHooks hooks{
        [&](int choice) { scores.set_answer(q, choice); },
        [&](int try_number) { counts.right(t, try_number); },
    };
    return answer_area.two_tries(record, hooks);
}

void TutorialSession::show_status(TutorialStatus kind) {
    std::vector<std::string> lines;
    for (int t = 1; t < topic_count; ++t) {
        char line[64];
        std::snprintf(line, sizeof line, " %s   %2d        %2d      %2d", topic_name(t),
                      counts.questions[static_cast<std::size_t>(t)], counts.try1[static_cast<std::size_t>(t)],
                      counts.try2[static_cast<std::size_t>(t)]);
        lines.push_back(line);
    }
    show_session_status(screen, tutorial_status, lines, status_messages[static_cast<int>(kind)],
                        kind == TutorialStatus::last_question, true);
}

// The status follows question 75: answered, the tutorial is complete.
void TutorialSession::save_and_leave() {
    scores.status = scores.answer(question_total) == unseen_code ? progress::tutorial_in_progress
                                                            : progress::tutorial_completed;
    write_scores(screen, scores, tutorial_answer_count);
    exit_program(status::regular);
}

int preptutr_main(Console& console, int, char**) {
    TutorialSession session(console);
    session.run();
}

}  // namespace zel
