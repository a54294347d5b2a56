// One question of the test: its screen, the answer keys and the clock that
// runs while it waits.
#include <cctype>

#include "preptest_session.h"

namespace zel {

namespace {

const char* const answer_bars[] = {" SKIP   A     B     C     D", " SKIP   F     G     H     J"};
const char* const answer_keys[] = {"sabcd", "sfghj"};

constexpr int question_label_row = 9;
constexpr int clock_col = 55;

}  // namespace

int TestSession::show_question() {
    const std::string header = questions.line(walk.start);
    int passage_number = header_field(header, field::passage_number);
    change_passage(screen, passage, passage_number, test_passage_file(passage_number));
    int number = header_field(header, field::question_number);
    show_question_number(screen, question_label_row, number, test_number_format);
    show_student(screen, scores.name);
    show_stem(screen, questions, walk.start);
    int set = answer_set_of(header);
    screen.window_xy(0, 21, 0);
    screen.window_puts(0, answer_bars[set], attr::normal);
    int r = answer_input(number, set);
    if (r == 0) r = answer::skip;
    // Only a question of the test has a place among the answers.
    if (r > 0 && number >= 1 && number <= question_total)
        scores.answers[static_cast<std::size_t>(number - 1)] = r;
    return r;
}

int TestSession::answer_input(int number, int set) {
    int stored = number >= 1 && number <= question_total ? scores.answers[static_cast<std::size_t>(number - 1)] : 0;
    int cursor = stored >= 1 && stored <= 4 ? stored : 0;   // skipped or unseen: on SKIP
    show_answer_mark(screen, marks, cursor);
    for (;;) {
        if (!wait_for_answer_key()) return answer::leave;
        int k = screen.window_getche(0);
        erase_answer_mark(screen, marks, cursor);
        int ch = key_char(k);
        if (ch != 0) {
            int choice = char_position(answer_keys[set], std::tolower(ch));
            if (choice > 0) return choice - 1;
            if (ch == 13) return cursor;
            if (ch == 27) return answer::leave;
            if (ch == ' ') ++cursor;
        } else {
            switch (key_scan(k)) {
                case scan::f1: show_help_page(screen, help, 1, question_help_window); break;
                case scan::f3: return answer::previous;
                case scan::f7: toggle_clock(); break;
                case scan::f8: show_status(); break;
                case scan::home: show_full_passage(screen, passage); break;
                case scan::up: scroll_passage(screen, passage, Scroll::forward); break;
                case scan::left: --cursor; break;
                case scan::right: ++cursor; break;
                case scan::down: scroll_passage(screen, passage, Scroll::back); break;
                default: break;
            }
        }
        cursor = wrap_cursor(marks, cursor);
        show_answer_mark(screen, marks, cursor);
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

bool TestSession::read_clock() {
    long now = console.now();
    if (clock.passed(now)) {
        clock.time_expired = true;
        scores.time_left = 0;    // the time is used up, whenever it was last looked at
        return false;
    }
    scores.time_left = clock.left_at(now);
    return true;
}

bool TestSession::clock_step() {
    if (!read_clock()) {
        save_scores();
        show_message(Message::time_expired);
        return false;
    }
    if (clock.clock_on == 1) put_clock(clock_text(scores.time_left), attr::light_red);
    return true;
}

void TestSession::toggle_clock() {
    clock.clock_on = -clock.clock_on;
    if (clock.clock_on == -1) put_clock(clock_eraser(), attr::normal);
}

// The clock goes through window 0 at its corner; the cursor then goes back
// beside the answer mark, so that the terminal's cursor stays where the
// student works and each second costs only the changed digits.
void TestSession::put_clock(const std::string& text, int attribute) {
    const Window& w = screen.window_table[0];
    int row = w.row, col = w.col;
    screen.window_xy(0, 0, clock_col);
    screen.window_puts(0, text, attribute);
    screen.window_xy(0, row, col);
}

}  // namespace zel
