// One question under review: its labels and stem, the MY CHOICE | BEST
// ANSWER box with the best answer marked in the stem, the EXPLANATION
// window, and the keys that move on, back or out.
#include <cstdio>
#include <string>

#include "explanation_session.h"
#include "question_screen.h"
#include "text_window.h"

namespace zel {

namespace {

constexpr int choice_box = 5;
constexpr TextWindowPlace explanation_window{2, 22, 32, 76, 2};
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
    record = read_record(questions, walk.start, test_header_layout);
    int p = record.passage_number;
    if (p > 0 && p != passage.current_passage) {
        change_passage(screen, passage, p, test_passage_file(p));
        if (searching) passage_behind_search = true;
    }
    if (int skip = search_step()) return skip;

    show_question_number(screen, 9, record.question_number, padded_number_format);
    show_student(screen, scores.name);
    show_topic(screen, record.topic_number);
    show_stem(screen, questions, record);

    screen.window_xy(0, 23, 76);
    explanation_shown = false;
    explanation_top = 21;
    show_choice_box();
    choices_shown = true;
    for (;;) {
        int r = explanation_keys();
        if (r == 99) {
            toggle_explanation();
        } else if (r == 98) {
            if (choices_shown) screen.close_window(choice_box, 0);
            else show_choice_box();
            choices_shown = !choices_shown;
        } else {
            close_question_windows();
            return r;
        }
    }
}

int ExplanationSession::explanation_keys() {
    for (;;) {
        int k = screen.window_getchx(0);
        int ch = key_char(k);
        if (ch == 27) return review::leave;
        if (ch == ' ') {
            search_direction = review::forward;
            return review::forward;
        }
        if (ch != 0) continue;
        switch (key_scan(k)) {
            case scan::f1: show_help_page(screen, help, 1, question_help_window); break;
            case scan::f3: search_direction = review::backward; return review::backward;
            case scan::f5: return 99;
            case scan::f6: return 98;
            case scan::home: show_full_passage(screen, passage); break;
            case scan::up:
            case scan::down:
                // A tall window reaches over the passage window: it goes
                // before the passage moves under it.
                if (explanation_shown && explanation_top < 10) {
                    take_down(screen, explanation_window);
                    explanation_shown = false;
                }
                scroll_passage(screen, passage, key_scan(k) == scan::up ? Scroll::forward : Scroll::back);
                break;
            default: break;
        }
    }
}

// The best answer marked in the stem, and the box with the student's answer
// and the best one, green when they agree and red when not.
void ExplanationSession::show_choice_box() {
    const int c = record.correct_choice, g = given_answer(), offset = record.letter_offset();
    mark_choice(screen, record, c, choice_label(c + offset), attr::reverse);
    screen.open_window(choice_box, 4);
    screen.clear_window(choice_box);
    const int colour = g == c ? attr::light_green : attr::light_red;
    const int given = name_index(g, offset);
    screen.window_xy(choice_box, 0, given == 0 ? 3 : 5);
    screen.window_puts(choice_box, answer_names[given], colour);
    screen.window_xy(choice_box, 0, 12);
    screen.window_puts(choice_box, "|", attr::normal);
    screen.window_xy(choice_box, 0, 17);
    screen.window_puts(choice_box, answer_names[name_index(c, offset)], colour);
}

// F5: the EXPLANATION window comes up or goes. For a wrong answer it holds
// the student's choice with its explanation in red first, then the best
// answer with its own in green; each part has a heading row.
void ExplanationSession::toggle_explanation() {
    if (explanation_shown) {
        take_down(screen, explanation_window);
        explanation_shown = false;
        return;
    }
    const int c = record.correct_choice, g = given_answer(), offset = record.letter_offset();
    std::vector<TextLine> lines;
    if (g != c) {
        lines.push_back({heading(" MY CHOICE:  ", name_index(g, offset)), attr::normal});
        const LineRange& block = is_choice(g) ? record.block_of(g) : skipped_block;
        for (TextLine& line : block_lines(questions, block, attr::light_red)) lines.push_back(line);
    }
    lines.push_back({heading(" BEST ANSWER:", name_index(c, offset)), attr::normal});
    for (TextLine& line : block_lines(questions, record.block_of(c), attr::light_green)) lines.push_back(line);
    explanation_top = show_text_window(screen, explanation_window, explanation_title, lines);
    explanation_shown = true;
}

void ExplanationSession::close_question_windows() {
    if (explanation_shown) take_down(screen, explanation_window);
    explanation_shown = false;
    screen.close_window(choice_box, 0);
}

}  // namespace zel
