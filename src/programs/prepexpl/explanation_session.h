// One run of Explanation Mode: the student's answers beside the best answer
// and the explanation of both, question by question, over all questions or
// only the right or the wrong ones. It reads the score file and never writes.
#pragma once

#include <bitset>

#include "question_record.h"
#include "question_stage.h"
#include "score_file.h"
#include "text_window.h"

namespace zel {

// What a shown question hands back to the question loop, and the
// directions a search walks in.
namespace review {
constexpr int leave = -99;            // Esc: back to the option selection
constexpr int forward = -98;          // Space, or a search going on
constexpr int backward = -97;         // F3, or a search going back
constexpr int none_incorrect = -101;  // the search found no wrong answer
constexpr int none_correct = -102;    // the search found no right answer
constexpr int after_no_match = 0;     // set once "NO MATCHES FOUND" is shown; taken as forward
}  // namespace review

// The windows of Explanation Mode beyond those of every question program.
namespace prepexpl_window {
constexpr int prompt = 3;             // the FIRST / LAST QUESTION prompt
constexpr int choice_box = 5;         // MY CHOICE | BEST ANSWER
constexpr int options = 8;            // OPTION SELECTION
constexpr int search = 9;             // the searching screen
constexpr TextWindowPlace explanation{2, 22, 32, 76, 2};
}  // namespace prepexpl_window

// Which questions are shown.
enum class ReviewMode { all = 0, correct = 1, incorrect = 2 };

struct ExplanationSession {
    explicit ExplanationSession(Console& console);

    QuestionStage stage;
    ScoreRecord scores;
    QuestionRecord record;               // the question on screen, or being examined
    int first_pass = 0;                  // passes through the review loop so far

    // The search.
    ReviewMode review_mode = ReviewMode::all;
    int search_direction = review::forward;
    int run_correct = 0, run_incorrect = 0;
    // The questions the counts hold: a search that turns round at an end
    // examines the last question again, and it must not count twice.
    std::bitset<question_total + 1> counted;
    void reset_search_counts();
    bool searching = false;              // the searching screen is up
    bool passage_behind_search = false;  // a passage was loaded under it

    // The question's windows.
    bool explanation_shown = false;
    int explanation_top = 21;
    bool choices_shown = false;

    [[noreturn]] void run();

    // explanation_session.cpp
    void start_up();
    void load_file(int index);
    int end_prompt(int kind);
    bool next_question();
    bool previous_question();

    // explained_question.cpp
    int show_explained_question();
    int explanation_keys();
    void show_choice_box();
    void toggle_explanation();
    void close_question_windows();
    int given_answer() const;

    // review_options.cpp
    void select_review_mode();
    void select_start_point();
    // The search step; the code to hand back for a question that is not
    // shown, or 0 for one that is.
    int search_step();
    void take_down_search();
};

int prepexpl_main(Console& console, int argc, char** argv);

}  // namespace zel
