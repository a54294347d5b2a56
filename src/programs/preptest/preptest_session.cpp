#include "preptest_session.h"

namespace zel {

namespace {

constexpr const char* key_line =
    " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS";
// The five brackets under SKIP and the four letters, blank to column 68.
const std::string mark_row = " [ ]   [ ]   [ ]   [ ]   [ ]  :" + std::string(37, ' ') + "\n";

}  // namespace

TestSession::TestSession(Console& terminal, QuestionLoadHook hook)
    : console(terminal, [this] { hang_up(); }),
      screen(console),
      walk{questions, [this](int index) { load_test_file(index); }},
      on_load(std::move(hook)) {}

void TestSession::start_up() {
    console.show_text_screen();
    make_question_screen(screen, " ZEL ENGLISH - [Test Mode] ", 0, test_question_rectangle, true);
    screen.make_window(6, " SESSION STATUS ", 16, 10, 24, 62, 1);
    screen.open_window(0, 1);
    screen.open_window(question_window, 1);
    screen.screen_puts(24, 0, key_line, attr::normal);
    screen.open_window(passage_window, 1);
    screen.window_xy(0, 22, 0);
    screen.window_puts(0, mark_row, attr::normal);
    show_passage_hint(screen, 23, 34, test_passage_label);
    load_help_file(screen, help, "zel_e.hlp");
    scores = read_scores(screen);
}

void TestSession::run() {
    start_up();
    show_help_page(screen, help, 0, question_help_window);
    clock.start(console.now(), scores.time_left);
    if (!go_to_first_unseen()) {
        show_message(Message::test_completed);
        exit_program(status::regular);
    }
    clock.start(console.now(), scores.time_left);
    saves_on_hangup = true;
    for (;;) {
        int r = show_question();
        if (r == answer::leave) save_and_leave();
        if (r == answer::previous) go_back();
        else if (!walk.forward()) review_or_leave();
    }
}

// The test resumes at the first question never shown; false when every
// question has been shown.
bool TestSession::go_to_first_unseen() {
    int first = 0;
    while (first < question_total && scores.answers[static_cast<std::size_t>(first)] != 0) ++first;
    if (first == question_total) return false;
    return walk.go_to_question(first + 1);
}

// A question file loads outside the time the clock charges.
void TestSession::load_test_file(int index) {
    long before = console.now();
    load_question_file(screen, questions, test_question_file(index));
    if (on_load) on_load(index);
    clock.extend(console.now() - before);
}

void TestSession::go_back() {
    if (!walk.back()) show_message(Message::first_question);
}

// Past the last question: Esc in the message saves and leaves; Space starts
// the review at question 1.
void TestSession::review_or_leave() {
    show_message(Message::last_question);
    walk.open_file(1);
}

void TestSession::save_scores() {
    bool completed = scores.answers[question_total - 1] != 0 || clock.time_expired;
    scores.status = completed ? progress::test_completed : progress::test_in_progress;
    write_scores(screen, scores, question_total);
}

void TestSession::save_and_leave() {
    save_scores();
    exit_program(status::regular);
}

// The terminal went away: once the questions are under way the answers and
// the time are saved as Esc would save them; before that nothing has changed.
// The clock is read first: a window may have been up since its last reading.
void TestSession::hang_up() {
    if (saves_on_hangup) {
        read_clock();
        save_scores();
    }
    exit_program(status::regular);
}

int run_preptest(Console& console, QuestionLoadHook on_load) {
    TestSession session(console, std::move(on_load));
    session.run();
}

int preptest_main(Console& console, int, char**) { return run_preptest(console); }

}  // namespace zel
