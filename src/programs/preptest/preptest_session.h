// One run of Test Mode: its windows, buffers, clock and answers, and the
// routines that walk the student through the questions.
#pragma once

#include <array>

#include "hangup_console.h"
#include "preptest.h"
#include "learning_events.h"
#include "preptest_clock.h"
#include "question_stage.h"
#include "score_file.h"

namespace zel {

// What a question hands back besides the answer codes 1..4 and 9.
namespace answer {
constexpr int skip = skip_code;
constexpr int leave = -99;       // Esc, or the time ran out
constexpr int previous = -97;    // F3
}  // namespace answer

// The windows of Test Mode beyond those of every question program.
namespace preptest_window {
constexpr int status = 6;        // SESSION STATUS and the messages
}  // namespace preptest_window

// The messages of the status window.
enum class Message { test_completed = 1, first_question = 2, last_question = 3, time_expired = 4 };

struct TestSession {
    TestSession(Console& terminal, QuestionLoadHook on_load);

    HangupConsole console;           // before `stage`, which draws through it
    QuestionStage stage;
    ScoreRecord scores;
    TestClock clock;
    bool clock_shown = true;         // F7 hides and shows it
    AnswerMarks marks{22, {2, 8, 14, 20, 26}};
    bool saves_on_hangup = false;    // true once the questions are under way
    TestRecording recording;         // what the learning record gets
    QuestionLoadHook on_load;

    [[noreturn]] void run();

    // preptest_session.cpp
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

    // preptest_messages.cpp
    void show_message(Message kind);
    void show_status();
};

}  // namespace zel
