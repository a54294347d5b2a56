#include "review_search.h"

namespace zel {

bool answered_right(const ScoreRecord& scores, const QuestionRecord& record) {
    return scores.answer(record.question_number) == record.correct_choice;
}

int ReviewSearch::examine(int q, bool right) {
    const bool in_test = q >= 1 && q <= question_total;
    const bool first_time = !in_test || !counted_.test(static_cast<std::size_t>(q));
    if (in_test) counted_.set(static_cast<std::size_t>(q));
    if (first_time) {
        if (right) ++run_correct;
        else ++run_incorrect;
    }
    if (q == question_total) {
        if (run_correct == question_total && mode == ReviewMode::incorrect) return review::none_incorrect;
        if (run_incorrect == question_total && mode == ReviewMode::correct) return review::none_correct;
    }
    if ((mode == ReviewMode::correct && !right) || (mode == ReviewMode::incorrect && right))
        // Right after "no matches" the direction is 0, which goes on forward
        // (handed back as 0 it would show the question that does not fit).
        return direction == review::after_no_match ? review::forward : direction;
    reset_counts();
    return review::shown;
}

void ReviewSearch::reset_counts() {
    run_correct = run_incorrect = 0;
    counted_.reset();
}

}  // namespace zel
