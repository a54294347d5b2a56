// The review of the test, whichever front end shows it: which questions a
// review shows (all, only the right or only the wrong answers), and the
// search that walks past the others, turns at the ends of the test and tells
// when nothing fits.
#pragma once

#include <bitset>

#include "question_record.h"
#include "score_file.h"

namespace zel {

// What a shown question hands back to the review's question loop, and the
// directions a search walks in.
namespace review {
constexpr int leave = -99;            // back to the option selection
constexpr int forward = -98;          // on to the next question, or a search going on
constexpr int backward = -97;         // back to the previous one, or a search going back
constexpr int none_incorrect = -101;  // the search found no wrong answer
constexpr int none_correct = -102;    // the search found no right answer
constexpr int after_no_match = 0;     // set once "no matches" is told; taken as forward
constexpr int shown = 0;              // examine(): the question fits and is shown
}  // namespace review

// Which questions are shown.
enum class ReviewMode { all = 0, correct = 1, incorrect = 2 };

// A question is answered right when the stored answer is its right choice;
// every other code (another choice, skipped, never reached) is wrong.
bool answered_right(const ScoreRecord& scores, const QuestionRecord& record);

// The explanation of an answer that names no choice (skipped or never
// reached), as the review shows it in place of a choice's explanation.
constexpr const char* skipped_explanation = "skipped\n";

struct ReviewSearch {
    ReviewMode mode = ReviewMode::all;
    int direction = review::forward;
    // Questions examined since a question was last shown (or since the
    // option selection), right and wrong. The search tells that nothing
    // fits only when question 75 is examined with all 75 of the other kind.
    int run_correct = 0, run_incorrect = 0;

    bool searching() const { return mode != ReviewMode::all; }
    // Examines question `number`: review::shown when it fits the mode (the
    // counts start again), else the code to hand back: the direction the
    // search goes on in, none_incorrect or none_correct.
    int examine(int number, bool right);
    void reset_counts();

private:
    // The questions the counts hold: a search that turns round at an end
    // examines the last question again, and it must not count twice.
    std::bitset<question_total + 1> counted_;
};

}  // namespace zel
