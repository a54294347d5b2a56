// One question of the test: its screen, the answer keys and the clock that
// runs while it waits.
#include <cctype>

#include "key_bindings.h"
#include "preptest_session.h"

namespace zel {

namespace {

const char* const answer_bars[] = {" SKIP   A     B     C     D", " SKIP   F     G     H     J"};
const char* const answer_keys[] = {"sabcd", "sfghj"};

constexpr int question_label_row = 9;
constexpr int clock_col = 55;

}  // namespace

int TestSession::show_question() {
    const QuestionRecord record = stage.current_record();
    // A question of no passage (0) is taken to passage 0, which no file holds.
    stage.change_passage(record.passage_number);
    const int number = record.question_number;
    show_question_number(stage.screen, question_label_row, number, test_number_format);
    show_student(stage.screen, scores.name);
    show_stem(stage.screen, stage.questions, record);
    stage.screen.window_xy(0, 21, 0);
    stage.screen.window_puts(0, answer_bars[record.answer_set], attr::normal);
    const long shown_at = console.now();
    int r = answer_input(number, record.answer_set);
    if (r == 0) r = answer::skip;
    if (r > 0) scores.set_answer(number, r);
    recording.visit(stage.record, record, r, console.now() - shown_at, console.now());
    return r;
}

namespace {

// The question's keys besides its letters: what they do to the test and to
// the bracket the mark stands in.
struct AnswerKeys {
    TestSession& test;
    int cursor;
};

int move_mark(AnswerKeys& keys, int by) {
    keys.cursor += by;
    return keep_waiting;
}

const KeyBinding<AnswerKeys> answer_key_bindings[] = {
    {key::enter, [](AnswerKeys& k) { return k.cursor; }},
    {key::esc, [](AnswerKeys&) { return answer::leave; }},
    {key::space, [](AnswerKeys& k) { return move_mark(k, 1); }},
    {key::right, [](AnswerKeys& k) { return move_mark(k, 1); }},
    {key::left, [](AnswerKeys& k) { return move_mark(k, -1); }},
    {key::f1,
     [](AnswerKeys& k) {
         show_help_page(k.test.stage.screen, k.test.stage.help, 1, question_help_window);
         return keep_waiting;
     }},
    {key::f3, [](AnswerKeys&) { return answer::previous; }},
    {key::f7,
     [](AnswerKeys& k) {
         k.test.toggle_clock();
         return keep_waiting;
     }},
    {key::f8,
     [](AnswerKeys& k) {
         k.test.show_status();
         return keep_waiting;
     }},
    {key::home,
     [](AnswerKeys& k) {
         show_full_passage(k.test.stage.screen, k.test.stage.passage);
         return keep_waiting;
     }},
    {key::up,
     [](AnswerKeys& k) {
         scroll_passage(k.test.stage.screen, k.test.stage.passage, Scroll::forward);
         return keep_waiting;
     }},
    {key::down,
     [](AnswerKeys& k) {
         scroll_passage(k.test.stage.screen, k.test.stage.passage, Scroll::back);
         return keep_waiting;
     }},
};

}  // namespace

int TestSession::answer_input(int number, int set) {
    const int stored = scores.answer(number);
    AnswerKeys keys{*this, stored >= 1 && stored <= 4 ? stored : 0};   // skipped or unseen: on SKIP
    show_answer_mark(stage.screen, marks, keys.cursor);
    for (;;) {
        if (!wait_for_answer_key()) return answer::leave;
        int k = stage.screen.window_getche(0);
        erase_answer_mark(stage.screen, marks, keys.cursor);
        if (int choice = char_position(answer_keys[set], std::tolower(key_char(k))); key_char(k) != 0 && choice > 0)
            return choice - 1;
        int r = run_key<AnswerKeys>(answer_key_bindings, keys, k);
        if (r != keep_waiting) return r;
        keys.cursor = wrap_cursor(marks, keys.cursor);
        show_answer_mark(stage.screen, marks, keys.cursor);
    }
}

// Runs the clock until a key is waiting: one step now and one each time the
// second turns. False when the time ran out instead.
bool TestSession::wait_for_answer_key() {
    for (;;) {
        if (!clock_step()) return false;
        if (console.wait_for_key(console.ms_to_next_second())) return true;
    }
}

bool TestSession::read_clock() { return clock.read(console.now(), scores); }

bool TestSession::clock_step() {
    if (!read_clock()) {
        save_scores();
        show_message(Message::time_expired);
        return false;
    }
    if (clock_shown) put_clock(clock_text(scores.time_left), attr::light_red);
    return true;
}

void TestSession::toggle_clock() {
    clock_shown = !clock_shown;
    if (!clock_shown) put_clock(clock_eraser(), attr::normal);
}

// The clock goes through window 0 at its corner; the cursor then goes back
// beside the answer mark, so that the terminal's cursor stays where the
// student works and each second costs only the changed digits.
void TestSession::put_clock(const std::string& text, int attribute) {
    const Window& w = stage.screen.window_table[0];
    int row = w.row, col = w.col;
    stage.screen.window_xy(0, 0, clock_col);
    stage.screen.window_puts(0, text, attribute);
    stage.screen.window_xy(0, row, col);
}

}  // namespace zel
