// One run of Tutorial Mode: the test's questions in order from the first one
// not yet answered, each with up to two tries, a hint after a wrong first
// answer and the explanation of every choice given. The first try's choice
// is the student's answer; per-topic counts show in SESSION STATUS.
#pragma once

#include "answer_area.h"
#include "hangup_console.h"
#include "help_viewer.h"
#include "passage_viewer.h"
#include "question_file.h"
#include "question_walk.h"
#include "score_file.h"
#include "screen.h"
#include "session_status.h"

namespace zel {

// The messages of the SESSION STATUS window.
enum class TutorialStatus { during = 0, test_completed = 1, last_question = 2 };

struct TutorialSession {
    explicit TutorialSession(Console& terminal);

    HangupConsole console;           // before `screen`, which draws through it
    Screen screen;
    HelpBuffer help;
    QuestionFile questions{test_question_capacity};
    PassageView passage;
    ScoreRecord scores;
    QuestionWalk walk;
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
