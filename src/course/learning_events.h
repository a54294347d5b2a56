// What each part of the course adds to the learning record, whichever front
// end the student works in: Test Mode's answers and skips with their
// seconds and the completed test with its score, the tries of the tutorial
// and the drills, the explanations opened in the review, a new attempt.
#pragma once

#include <array>

#include "learning_record.h"
#include "question_record.h"
#include "score_file.h"

namespace zel {

// One try at a question, as the learning record keeps it.
struct TryReport {
    int try_number;                   // 1 or 2
    int choice;                       // 1..4
    bool right;
    bool hint_shown;                  // the hint was up before this try
    long seconds;                     // from the question (or the second try) to the answer
};

// A try at `item` (the tutorial's mode "tutorial", the drills' "drill").
void record_try(LearningRecord& record, const Activity& item, const char* mode, const TryReport& report, long now);

// The review's explanation of a question opened, with the answer given.
void record_explanation(LearningRecord& record, const QuestionRecord& question, int given, long now);

// A cleared score file starts a new attempt (name entry's mode "name-entry").
void record_new_attempt(LearningRecord& record, const char* mode, long now);

// Test Mode's statements through one run.
class TestRecording {
public:
    // A visit to `question` that ended with `result` (1..4 an answer, 9 a
    // skip, anything else none) after `seconds`: an answer or a skip is
    // recorded with the seconds of the earlier visits that ended without
    // one; going back, leaving and the end of the time keep the seconds for
    // the next answer.
    void visit(LearningRecord& record, const QuestionRecord& question, int result, long seconds, long now);
    // The test is done: recorded once (not again when the score file read at
    // the start already said so), with the score counted against the key
    // file when it can be read.
    void completion(LearningRecord& record, const ScoreRecord& scores, long now);
    void completed_before() { completion_recorded_ = true; }

private:
    std::array<long, question_total + 1> unanswered_seconds_{};
    bool completion_recorded_ = false;
};

}  // namespace zel
