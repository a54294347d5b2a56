// One run of Explanation Mode: the student's answers beside the best answer
// and the explanation of both, question by question, over all questions or
// only the right or the wrong ones. It reads the score file and never writes.
#pragma once

#include "question_record.h"
#include "review_search.h"
#include "question_stage.h"
#include "score_file.h"
#include "text_window.h"

namespace zel {

// The windows of Explanation Mode beyond those of every question program.
namespace prepexpl_window {
constexpr int prompt = 3;             // the FIRST / LAST QUESTION prompt
constexpr int choice_box = 5;         // MY CHOICE | BEST ANSWER
constexpr int options = 8;            // OPTION SELECTION
constexpr int search = 9;             // the searching screen
constexpr TextWindowPlace explanation{2, 22, 32, 76, 2};
}  // namespace prepexpl_window

struct ExplanationSession {
    explicit ExplanationSession(Console& console);

    QuestionStage stage;
    ScoreRecord scores;
    QuestionRecord record;               // the question on screen, or being examined
    int first_pass = 0;                  // passes through the review loop so far

    // The search.
    ReviewSearch search;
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
