// One review session: the questions due today, each shown as its own
// program shows it, answered with its program's tries, hint and
// explanations; every try goes into the learning record at once (mode
// "review"), so Esc at any point keeps what was answered. At the end
// SESSION STATUS shows the counts per topic and when the next questions fall
// due. The review writes no score file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "answer_area.h"
#include "question_stage.h"
#include "review_plan.h"
#include "review_schedule.h"
#include "score_file.h"
#include "session_status.h"

namespace zel {

// The messages of the SESSION STATUS window.
enum class ReviewStatus { during, last_question, nothing_due };

// The screen of one look, while the questions shown have that look.
struct ReviewStage {
    ReviewStage(Console& console, const ReviewLook& look, std::function<void()> show_status);

    const ReviewLook& look;
    QuestionStage stage;
    AnswerArea answer_area;
    int file_loaded = 0;         // the question file in the stage (0: none yet)
};

struct ReviewSession {
    explicit ReviewSession(Console& console);

    Console& console;
    ScoreRecord scores;          // for the student's name only
    bool has_scores = false;
    ReviewQueue queue;           // the record's, with this session's answers taken in
    std::vector<PlannedItem> plan;
    std::unique_ptr<ReviewStage> current;
    TopicCounts counts;

    [[noreturn]] void run(int argc, char** argv);
    // The stage of `look`, made when the question before had another look.
    ReviewStage& use_look(const ReviewLook& look);
    // Question `number` (1-based) of the plan: answer_done or answer_esc.
    int present(const PlannedItem& item, int number);
    void show_status(ReviewStatus kind);
    // When the next questions fall due, for SESSION STATUS.
    std::string next_due_line() const;
};

// The number of questions to take: the first argument (1..100, see
// review_schedule.h), 10 without one; any other ends the program with a
// fatal error that names it.
int read_review_count(Screen& screen, int argc, char** argv);

int preprevw_main(Console& console, int argc, char** argv);

}  // namespace zel
