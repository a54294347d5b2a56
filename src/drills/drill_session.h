// One run of a skill drill: the questions of a range of question files, one
// after another, each answered once (or twice, with a hint between, in the
// hinted drills) and explained; the counts of the drilled topic at the end.
// The drill writes no file.
#pragma once

#include "answer_area.h"
#include "drill_program.h"
#include "question_stage.h"
#include "session_status.h"

namespace zel {

// The three arguments the skill builder menu passes.
struct DrillArguments {
    int status_topic = 0;       // the topic SESSION STATUS shows
    int first_file = 0;         // the question files worked through, in turn
    int last_file = 0;
};

// Reads the arguments as decimal numbers (leading blanks, the digits up to
// the first other character, 0 when there are none); missing arguments, file
// indexes outside the program's table and a topic outside 1..6 end the
// program with a fatal error that names the argument.
DrillArguments read_drill_arguments(Screen& screen, const DrillProgram& program, int argc, char** argv);

struct DrillSession {
    DrillSession(Console& console, const DrillProgram& program);

    const DrillProgram& program;
    QuestionStage stage;
    AnswerArea answer_area;
    TopicCounts counts;
    DrillArguments arguments;

    [[noreturn]] void run(int argc, char** argv);
    void start_up();
    int present_question();
    void show_status(bool at_end);
};

int run_drill(const DrillProgram& program, Console& console, int argc, char** argv);

}  // namespace zel
