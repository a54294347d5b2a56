/*
 * Keeps the score record's time in step with a deadline, and derives the counts and the saved
 * status from its answer codes.
 */
#include "test_clock.h"

namespace zel {

int TestClock::left_at(long now) const { return time_left_in_range(static_cast<long long>(deadline) - now); }

bool TestClock::read(long now, ScoreRecord& scores) {
    // The comparison is strict: with deadline 100, a read at 100 stores 0 and returns true; 101 is
    // expired.
    if (passed(now)) {
        time_expired = true;
        scores.time_left = 0;    // the time is used up, whenever it was last looked at
        return false;
    }
    scores.time_left = left_at(now);
    return true;
}

AnswerCounts count_answers(const ScoreRecord& scores) {
    AnswerCounts counts;
    for (int q = 1; q <= question_total; ++q) {
        int code = scores.answer(q);
        if (code == skip_code) ++counts.skipped;
        if (code >= 1 && code <= 5) ++counts.answered;
    }
    // A stored 7, say, adds to none of the three.
    counts.viewed = counts.answered + counts.skipped;
    return counts;
}

int status_after_test(const ScoreRecord& scores, bool time_expired) {
    // Expiry alone completes the test, even with question 75 unseen.
    bool completed = scores.answer(question_total) != unseen_code || time_expired;
    return completed ? progress::test_completed : progress::test_in_progress;
}

int status_after_tutorial(const ScoreRecord& scores) {
    return scores.answer(question_total) == unseen_code ? progress::tutorial_in_progress
                                                        : progress::tutorial_completed;
}

}  // namespace zel
