// One question under review: its labels and stem, the MY CHOICE | BEST
// ANSWER box with the best answer marked in the stem, the EXPLANATION
// window, and the keys that move on, back or out.
#include <cstdio>
#include <string>

#include "explanation_session.h"
#include "key_bindings.h"
#include "question_screen.h"
#include "text_window.h"

namespace zel {

namespace {

constexpr const char* explanation_title = " EXPLANATION ";
// The skipped slot: line 2 of the question file, filled by load_file().
constexpr LineRange skipped_block{2, 2};

// Answer names by code + letter offset; a code that names no choice (0 not
// reached, 9 skipped, or anything else) is entry 0.
const char* const answer_names[] = {"skipped", " A ", " B ", " C ", " D ",
                                    " F ", " G ", " H ", " J "};

bool is_choice(int code) { return code >= 1 && code <= 4; }

int name_index(int code, int letter_offset) { return is_choice(code) ? code + letter_offset : 0; }

std::string heading(const char* label, int name) {
    char line[40];
    std::snprintf(line, sizeof line, "%s %s\n", label, answer_names[name]);
    return line;
}

}  // namespace

// The student's answer to the question under review (0 outside the test).
int ExplanationSession::given_answer() const {
    return scores.answer(record.question_number);
}

int ExplanationSession::show_explained_question() {
    record = stage.current_record();
    int p = record.passage_number;
    if (p > 0 && p != stage.passage.current_passage) {
        stage.change_passage(p);
        if (searching) passage_behind_search = true;
    }
    if (int skip = search_step()) return skip;

    show_question_number(stage.screen, 9, record.question_number, padded_number_format);
    show_student(stage.screen, scores.name);
    show_topic(stage.screen, record.topic_number);
    show_stem(stage.screen, stage.questions, record);

    stage.screen.window_xy(0, 23, 76);
    explanation_shown = false;
    explanation_top = 21;
    show_choice_box();
    choices_shown = true;
    int r = explanation_keys();
    close_question_windows();
    return r;
}

namespace {

int scroll_under_explanation(ExplanationSession& s, Scroll direction) {
    // A tall window reaches over the passage window: it goes before the
    // passage moves under it.
    if (s.explanation_shown && s.explanation_top < 10) {
        take_down(s.stage.screen, prepexpl_window::explanation);
        s.explanation_shown = false;
    }
    scroll_passage(s.stage.screen, s.stage.passage, direction);
    return keep_waiting;
}

const KeyBinding<ExplanationSession> explained_question_keys[] = {
    {key::esc, [](ExplanationSession&) { return review::leave; }},
    {key::space,
     [](ExplanationSession& s) {
         s.search.direction = review::forward;
         return review::forward;
     }},
    {key::f1,
     [](ExplanationSession& s) {
         show_help_page(s.stage.screen, s.stage.help, 1, question_help_window);
         return keep_waiting;
     }},
    {key::f3,
     [](ExplanationSession& s) {
         s.search.direction = review::backward;
         return review::backward;
     }},
    {key::f5,
     [](ExplanationSession& s) {
         s.toggle_explanation();
         return keep_waiting;
     }},
    {key::f6,
     [](ExplanationSession& s) {
         if (s.choices_shown) s.stage.screen.close_window(prepexpl_window::choice_box, 0);
         else s.show_choice_box();
         s.choices_shown = !s.choices_shown;
         return keep_waiting;
     }},
    {key::home,
     [](ExplanationSession& s) {
         show_full_passage(s.stage.screen, s.stage.passage);
         return keep_waiting;
     }},
    {key::up, [](ExplanationSession& s) { return scroll_under_explanation(s, Scroll::forward); }},
    {key::down, [](ExplanationSession& s) { return scroll_under_explanation(s, Scroll::back); }},
};

}  // namespace

// The question's keys until one of them leaves it.
int ExplanationSession::explanation_keys() {
    for (;;) {
        int r = run_key<ExplanationSession>(explained_question_keys, *this, stage.screen.window_getche(0));
        if (r != keep_waiting) return r;
    }
}

// The best answer marked in the stem, and the box with the student's answer
// and the best one, green when they agree and red when not.
void ExplanationSession::show_choice_box() {
    const int c = record.correct_choice, g = given_answer(), offset = record.letter_offset();
    mark_choice(stage.screen, record, c, choice_label(c + offset), attr::reverse);
    stage.screen.open_window(prepexpl_window::choice_box, 4);
    stage.screen.clear_window(prepexpl_window::choice_box);
    const int colour = g == c ? attr::light_green : attr::light_red;
    const int given = name_index(g, offset);
    stage.screen.window_xy(prepexpl_window::choice_box, 0, given == 0 ? 3 : 5);
    stage.screen.window_puts(prepexpl_window::choice_box, answer_names[given], colour);
    stage.screen.window_xy(prepexpl_window::choice_box, 0, 12);
    stage.screen.window_puts(prepexpl_window::choice_box, "|", attr::normal);
    stage.screen.window_xy(prepexpl_window::choice_box, 0, 17);
    stage.screen.window_puts(prepexpl_window::choice_box, answer_names[name_index(c, offset)], colour);
}

// F5: the EXPLANATION window comes up or goes. For a wrong answer it holds
// the student's choice with its explanation in red first, then the best
// answer with its own in green; each part has a heading row.
void ExplanationSession::toggle_explanation() {
    if (explanation_shown) {
        take_down(stage.screen, prepexpl_window::explanation);
        explanation_shown = false;
        return;
    }
    const int c = record.correct_choice, g = given_answer(), offset = record.letter_offset();
    std::vector<TextLine> lines;
    if (g != c) {
        lines.push_back({heading(" MY CHOICE:  ", name_index(g, offset)), attr::normal});
        const LineRange& block = is_choice(g) ? record.block_of(g) : skipped_block;
        for (TextLine& line : block_lines(stage.questions, block, attr::light_red)) lines.push_back(line);
    }
    lines.push_back({heading(" BEST ANSWER:", name_index(c, offset)), attr::normal});
    for (TextLine& line : block_lines(stage.questions, record.block_of(c), attr::light_green)) lines.push_back(line);
    explanation_top = show_text_window(stage.screen, prepexpl_window::explanation, explanation_title, lines);
    explanation_shown = true;
    record_explanation(stage.record, record, g, stage.screen.console.now());
}

void ExplanationSession::close_question_windows() {
    if (explanation_shown) take_down(stage.screen, prepexpl_window::explanation);
    explanation_shown = false;
    stage.screen.close_window(prepexpl_window::choice_box, 0);
}

}  // namespace zel
