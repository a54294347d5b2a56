#include "preptest_clock.h"

#include <cstdio>

namespace zel {

int TestClock::left_at(long now) const { return time_left_in_range(static_cast<long long>(deadline) - now); }

std::string clock_text(int time_left) {
    char text[40];
    std::snprintf(text, sizeof text, "%s %2d%s%02d\n", "TIME LEFT:", time_left / 60, ":",
                  time_left % 60);
    return text;
}

std::string clock_eraser() { return std::string(clock_text(time_left_max).size() - 1, ' '); }

AnswerCounts count_answers(const ScoreRecord& scores) {
    AnswerCounts counts;
    for (int q = 1; q <= question_total; ++q) {
        int code = scores.answer(q);
        if (code == skip_code) ++counts.skipped;
        if (code >= 1 && code <= 5) ++counts.answered;
    }
    counts.viewed = counts.answered + counts.skipped;
    return counts;
}

}  // namespace zel
