// One run of Tutorial Mode: the test's questions in order from the first one
// not yet answered, each with up to two tries, a hint after a wrong first
// answer and the explanation of every choice given. The first try's choice
// is the student's answer; per-topic counts show in SESSION STATUS.
#pragma once

#include "answer_area.h"
#include "hangup_console.h"
#include "question_stage.h"
#include "score_file.h"
#include "session_status.h"

namespace zel {

// The windows of Tutorial Mode beyond those of every question program.
namespace preptutr_window {
constexpr int status = 6;        // SESSION STATUS
}  // namespace preptutr_window

// The messages of the SESSION STATUS window.
enum class TutorialStatus { during = 0, test_completed = 1, last_question = 2 };

struct TutorialSession {
    explicit TutorialSession(Console& terminal);

    HangupConsole console;           // before `stage`, which draws through it
    QuestionStage stage;
    ScoreRecord scores;
    AnswerArea answer_area;
    TopicCounts counts;
    bool saves_on_hangup = false;    // true once the questions are under way

    [[noreturn]] void run();
    void start_up();
    int present_question();
    void show_status(TutorialStatus kind);
    [[noreturn]] void save_and_leave();
};

int preptutr_main(Console& console, int argc, char** argv);

}  // namespace zel
