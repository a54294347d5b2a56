// One run of Test Mode: its windows, buffers, clock and answers, and the
// routines that walk the student through the questions.
#pragma once

#include "help_file.h"
#include "hangup_console.h"
#include "passage_viewer.h"
#include "preptest.h"
#include "question_file.h"
#include "question_screen.h"
#include "question_walk.h"
#include "score_file.h"
#include "screen.h"
#include "preptest_clock.h"

namespace zel {

// What a question hands back besides the answer codes 1..4 and 9.
namespace answer {
constexpr int skip = 9;
constexpr int leave = -99;       // Esc, or the time ran out
constexpr int previous = -97;    // F3
}  // namespace answer

// The messages of the status window.
enum class Message { test_completed = 1, first_question = 2, last_question = 3, time_expired = 4 };

struct TestSession {
    TestSession(Console& terminal, QuestionLoadHook on_load);

    HangupConsole console;           // before `screen`, which draws through it
    Screen screen;
    HelpBuffer help;
    QuestionFile questions{test_question_capacity};
    PassageView passage;
    ScoreRecord scores;
    TestClock clock;
    AnswerMarks marks{22, {2, 8, 14, 20, 26}};
    QuestionWalk walk;               // the current question among the five files
    bool saves_on_hangup = false;    // true once the questions are under way
    QuestionLoadHook on_load;

    [[noreturn]] void run();

    // test_session.cpp
    void start_up();
    bool go_to_first_unseen();
    void load_test_file(int index);
    void go_back();
    void review_or_leave();
    void save_scores();
    [[noreturn]] void save_and_leave();
    [[noreturn]] void hang_up();

    // question_input.cpp
    int show_question();
    int answer_input(int question_number, int answer_set);
    bool wait_for_answer_key();
    bool clock_step();
    // Brings time_left up to now; false (and the time marked as expired)
    // when the deadline has passed.
    bool read_clock();
    void toggle_clock();
    void put_clock(const std::string& text, int attribute);

    // test_messages.cpp
    void show_message(Message kind);
    void show_status();
};

}  // namespace zel
