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

// The arguments as drill_rules.h reads them; a problem with them ends the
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
