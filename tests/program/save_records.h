// The two score records the kill test saves in turn: of different lengths,
// so that a file cut short or mixed from both is never taken for either.
#pragma once

#include "score_file.h"

namespace zel::testing {

constexpr int old_answer_count = 75;
constexpr int new_answer_count = 85;

inline ScoreRecord old_record() { return reset_record("Old record"); }

inline ScoreRecord new_record() {
    ScoreRecord r = reset_record("The new record, longer");
    r.time_left = 1234;
    r.status = progress::test_in_progress;
    for (int i = 0; i < new_answer_count; ++i) r.answers[static_cast<std::size_t>(i)] = 1 + i % 4;
    return r;
}

}  // namespace zel::testing
