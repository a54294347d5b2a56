// The answer area of the tutorial and the skill drills: a row of four
// letters, a row of four brackets under them in which an "X" moves, the
// prompts that replace both rows after an answer, and the windows of text
// that explain a choice or give a hint. One engine takes the answer with a
// single try (the drills without hints) or with two tries and a hint
// between them (the tutorial and the hinted drills); each program gives its
// rows and windows in an AnswerLayout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "help_viewer.h"
#include "learning_events.h"
#include "passage_viewer.h"
#include "question_file.h"
#include "question_record.h"
#include "question_screen.h"
#include "screen.h"
#include "text_window.h"

namespace zel {

struct AnswerLayout {
    int letter_row;                   // window-0 row of the letters; the brackets are on the next
    TextWindowPlace explanation;      // the explanation of a choice
    TextWindowPlace hint;             // the hint (two-try programs)
    bool letters_after_answer;        // the letter row comes back after an answer (else blank)
};

// The answer area under the test's question window, as the tutorial lays it
// out (and the review for the test's questions).
extern const AnswerLayout tutorial_answer_layout;

// An explanation or hint window as it was last shown, so that F5 can bring
// the same title, lines and colours back.
struct ShownText {
    TextWindowPlace place;
    std::string title;
    std::vector<TextLine> lines;
    bool up = false;

    void show(Screen& screen);
    void hide(Screen& screen);        // nothing when it is not up
};

// What the answer keys of one question report back.
struct TryHooks {
    std::function<void(int choice)> first_try;      // the first try's choice 1..4, at once
    std::function<void(int try_number)> right;      // answered right at try 1 or 2
    std::function<void(const TryReport&)> tried;    // every try, right or wrong
};

constexpr int answer_esc = -99;       // Esc: the program ends
constexpr int answer_done = 32;       // Space: on to the next question

struct AnswerArea {
    Screen& screen;
    const HelpBuffer& help;
    const QuestionFile& questions;
    AnswerLayout layout;
    PassageView* passage = nullptr;             // the passage keys reach it, when there is one
    std::function<void()> show_status;          // F8

    // The letter row of `answer_set`, in the letter row.
    void show_letters(int answer_set);
    // The four brackets, in the row under the letters.
    void show_brackets();
    // Blanks both rows and writes the letters (unless the layout leaves them
    // blank after an answer) and the brackets again.
    void restore_answer_rows(int answer_set);

    // The answer by letter (either case, of `keys`), Enter on the marked
    // bracket, Space / Right / Left moving the mark with wrap-around; 0..3 or
    // answer_esc. At a second try (first_choice 0..3) a red "*" stays on the
    // first choice's bracket, where no "X" is drawn.
    int read_answer(const std::string& keys, int first_choice = -1);

    // One question with a single try: the choice, the marks in the stem and
    // the one explanation titled with both letters. answer_done or answer_esc.
    int single_try(const QuestionRecord& record, const TryHooks& hooks);
    // One question with two tries: a wrong first answer gets its own
    // explanation, a hint on F2 and a second try that refuses the first
    // choice; a second wrong answer is followed by the right one's
    // explanation. answer_done or answer_esc.
    int two_tries(const QuestionRecord& record, const TryHooks& hooks);

    // --- pieces of the two above ------------------------------------------
    int read_key();
    // F1, F8 and the passage keys, wherever the answer area waits; true when
    // `k` was one of them.
    bool common_key(int k);
    void blank_answer_rows();
    void write_prompt(const char* prompt);
    ShownText choice_explanation(const QuestionRecord& record, int choice, int attribute) const;
    // After an answer, with its explanation up: Space goes on, F5 toggles it.
    int after_answer_keys(ShownText& explanation);
    // After a wrong first answer: Space goes on to the second try, F2
    // toggles the hint, F5 the explanation (the hint always goes first).
    // `hint_shown` tells whether the hint came up.
    int first_wrong_keys(const QuestionRecord& record, ShownText& explanation, bool& hint_shown);
};

}  // namespace zel
