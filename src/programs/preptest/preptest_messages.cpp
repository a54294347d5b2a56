// The status window: the SESSION STATUS counts (F8) and the messages that
// announce the ends of the test.
#include <cstdio>

#include "preptest_session.h"

namespace zel {

namespace {


// Indexed by the value of Message, so the order must follow that enum; entry 0 belongs to no
// message.
const char* const message_texts[] = {
    "                                  ",
    "                 -TEST COMPLETED- ",
    "                 -FIRST QUESTION- ",
    "                 -LAST QUESTION-  ",
    "                 -TIME EXPIRED-   ",
};
constexpr const char* continue_prompt = "<SPACE BAR> CONTINUE";
constexpr const char* review_prompt = "<SPACE BAR> REVIEW TEST :  <ESC> EXIT";

const char* const count_labels[] = {" Questions viewed    ", " Questions answered  ",
                                    " Questions skipped   "};

}  // namespace

// Opens the status window over the question, waits for the student and closes it again before
// returning. Only Esc at the last question ends the program from inside.
void TestSession::show_message(Message kind) {
    stage.screen.open_window(preptest_window::status, 2);
    stage.screen.window_xy(preptest_window::status, 1, 0);
    stage.screen.window_puts(preptest_window::status, message_texts[static_cast<int>(kind)], attr::light_red);
    if (kind == Message::last_question) {
        stage.screen.window_xy(preptest_window::status, 6, 7);
        stage.screen.window_puts(preptest_window::status, review_prompt, attr::normal);
        // Keys other than Esc and Space are ignored. save_and_leave() does not return, so the
        // window is closed below only after Space, and review_or_leave() then goes on to the first
        // file.
        for (;;) {
            int ch = key_char(stage.screen.window_getche(0));
            if (ch == character::esc) save_and_leave();
            if (ch == character::space) break;
        }
    } else {
        stage.screen.window_xy(preptest_window::status, 6, 15);
        stage.screen.window_puts(preptest_window::status, continue_prompt, attr::normal);
        wait_for_space(stage.screen);
    }
    stage.screen.close_window(preptest_window::status, 0);
}

// The time shown is the last reading of the clock, which clock_step() takes before each wait for a
// key. It stands still while the window is up; answer_input() has the clock read again before it
// takes another key.
void TestSession::show_status() {
    stage.screen.open_window(preptest_window::status, 2);
    stage.screen.window_xy(preptest_window::status, 1, 17);
    stage.screen.window_puts(preptest_window::status, clock_text(scores.time_left), attr::light_red);
    AnswerCounts counts = count_answers(scores);
    const int values[] = {counts.viewed, counts.answered, counts.skipped};
    // Rows 2, 3 and 4 take viewed, answered and skipped; count_labels and values must keep the
    // same order.
    for (int i = 0; i < 3; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "%s   %2d", count_labels[i], values[i]);
        stage.screen.window_xy(preptest_window::status, i + 2, 14);
        stage.screen.window_puts(preptest_window::status, line, attr::light_magenta);
    }
    stage.screen.window_xy(preptest_window::status, 6, 15);
    stage.screen.window_puts(preptest_window::status, continue_prompt, attr::normal);
    wait_for_space(stage.screen);
    stage.screen.close_window(preptest_window::status, 0);
}

}  // namespace zel
