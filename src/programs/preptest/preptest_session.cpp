#include "course_files.h"
#include "preptest_session.h"

namespace zel {

namespace {

const QuestionProgram preptest_program{
    .title = " ZEL ENGLISH - [Test Mode] ",
    .help_file = "zel_e.hlp",
    .windows = {{preptest_window::status, " SESSION STATUS ", {16, 10, 24, 62}, 1}},
    .screen_texts = {{24, 0, " <ESC> EXIT :  <F1> HELP :  <F3> PREVIOUS :  <F7> TIME :  <F8> STATUS"}},
    // The five brackets under SKIP and the four letters, blank to column 68.
    .window0_texts = {{22, 0, " [ ]   [ ]   [ ]   [ ]   [ ]  :" + std::string(37, ' ') + "\n"}},
    .passage_hint = {23, 34, test_passage_label},
};

}  // namespace

TestSession::TestSession(Console& terminal, QuestionLoadHook hook)
    : console(terminal, [this] { hang_up(); }),
      stage(console, preptest_program),
      on_load(std::move(hook)) {
    stage.walk.load = [this](int index) { load_test_file(index); };
}

void TestSession::start_up() {
    console.show_text_screen();
    stage.make_windows();
    stage.open_frame();
    stage.load_help();
    scores = read_scores(stage.screen);
    stage.record.learner.name = learner_name(scores.name);
    if (scores.status == progress::test_completed) recording.completed_before();
}

void TestSession::run() {
    start_up();
    show_help_page(stage.screen, stage.help, 0, question_help_window);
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
        else if (!stage.walk.forward()) review_or_leave();
    }
}

// The test resumes at the first question never shown; false when every
// question has been shown.
bool TestSession::go_to_first_unseen() {
    const int first = scores.first_unseen();
    return first != 0 && stage.walk.go_to_question(first);
}

// A question file loads outside the time the clock charges.
void TestSession::load_test_file(int index) {
    long before = console.now();
    stage.load_questions(index);
    if (on_load) on_load(index);
    clock.extend(console.now() - before);
}

void TestSession::go_back() {
    if (!stage.walk.back()) show_message(Message::first_question);
}

// Past the last question: Esc in the message saves and leaves; Space starts
// the review at question 1.
void TestSession::review_or_leave() {
    show_message(Message::last_question);
    stage.walk.open_file(1);
}

void TestSession::save_scores() {
    scores.status = status_after_test(scores, clock.time_expired);
    if (scores.status == progress::test_completed) recording.completion(stage.record, scores, console.now());
    write_scores(stage.screen, scores, question_total);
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
