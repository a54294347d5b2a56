// The rules of the timed test, whichever front end runs it: the clock is a
// deadline in whole seconds (time spent waiting for the student counts, the
// loading of a question file does not), the counts of answers, and the
// status a save writes.
#pragma once

#include "score_file.h"

namespace zel {

struct TestClock {
    long deadline = 0;
    bool time_expired = false;

    void start(long now, int time_left) { deadline = now + time_left; }
    void extend(long seconds) { deadline += seconds; }
    bool passed(long now) const { return now > deadline; }
    // Seconds left at `now`, kept within the 16 bits the score file holds.
    int left_at(long now) const;
    // Brings the record's time left up to `now`. False, with the time marked
    // as expired and 0 seconds left, once the deadline has passed.
    bool read(long now, ScoreRecord& scores);
};

struct AnswerCounts {
    int viewed = 0, answered = 0, skipped = 0;
};
// Counts over the 75 answers, whichever run gave them.
AnswerCounts count_answers(const ScoreRecord& scores);

// The status a save of the test writes: completed once question 75 has been
// shown (answered or skipped) or the time has run out, else in progress.
int status_after_test(const ScoreRecord& scores, bool time_expired);

// What the tutorial writes: the 75 answers and ten more characters (written
// back as read), and the status that follows question 75.
constexpr int tutorial_answer_count = 85;
int status_after_tutorial(const ScoreRecord& scores);

}  // namespace zel
