// The status window: the SESSION STATUS counts (F8) and the messages that
// announce the ends of the test.
#include <cstdio>

#include "preptest_session.h"

namespace zel {

namespace {

constexpr int status_window = 6;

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

void TestSession::show_message(Message kind) {
    screen.open_window(status_window, 2);
    screen.window_xy(status_window, 1, 0);
    screen.window_puts(status_window, message_texts[static_cast<int>(kind)], attr::light_red);
    if (kind == Message::last_question) {
        screen.window_xy(status_window, 6, 7);
        screen.window_puts(status_window, review_prompt, attr::normal);
        for (;;) {
            int ch = key_char(screen.window_getche(0));
            if (ch == 27) save_and_leave();
            if (ch == ' ') break;
        }
    } else {
        screen.window_xy(status_window, 6, 15);
        screen.window_puts(status_window, continue_prompt, attr::normal);
        wait_for_space(screen);
    }
    screen.close_window(status_window, 0);
}

void TestSession::show_status() {
    screen.open_window(status_window, 2);
    screen.window_xy(status_window, 1, 17);
    screen.window_puts(status_window, clock_text(scores.time_left), attr::light_red);
    AnswerCounts counts = count_answers(scores);
    const int values[] = {counts.viewed, counts.answered, counts.skipped};
    for (int i = 0; i < 3; ++i) {
        char line[40];
        std::snprintf(line, sizeof line, "%s   %2d", count_labels[i], values[i]);
        screen.window_xy(status_window, i + 2, 14);
        screen.window_puts(status_window, line, attr::light_magenta);
    }
    screen.window_xy(status_window, 6, 15);
    screen.window_puts(status_window, continue_prompt, attr::normal);
    wait_for_space(screen);
    screen.close_window(status_window, 0);
}

}  // namespace zel
