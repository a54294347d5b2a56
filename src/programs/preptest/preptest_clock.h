// The test clock: a deadline in whole seconds, counted down while a question
// waits, hidden or shown with F7, and the counts of the SESSION STATUS window.
#pragma once

#include <string>

#include "score_file.h"

namespace zel {

struct TestClock {
    long deadline = 0;
    bool clock_shown = true;         // F7 hides and shows it
    bool time_expired = false;

    void start(long now, int time_left) { deadline = now + time_left; }
    void extend(long seconds) { deadline += seconds; }
    bool passed(long now) const { return now > deadline; }
    // Seconds left at `now`, kept within the 16 bits the score file holds.
    int left_at(long now) const;
};

// "TIME LEFT:" with minutes and seconds and a newline, e.g. "TIME LEFT:  5:05\n".
std::string clock_text(int time_left);
// Blanks as wide as the widest clock text (three-digit minutes above 99:59).
std::string clock_eraser();

struct AnswerCounts {
    int viewed = 0, answered = 0, skipped = 0;
};
// Counts over the 75 answers, whichever run gave them.
AnswerCounts count_answers(const ScoreRecord& scores);

}  // namespace zel
