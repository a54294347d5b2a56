#include "course_files.h"
#include "explanation_session.h"

#include "question_screen.h"

namespace zel {

namespace {

constexpr const char* title = " ZEL ENGLISH - [Explanation Mode] ";
constexpr const char* question_keys =
    " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  <F6> CHOICES\n";
constexpr const char* option_keys = "  <ESC> OPTIONS :  <F1> HELP :";

constexpr int prompt_window = 3;
constexpr int first_question_prompt = 2, last_question_prompt = 3;
const char* const prompt_texts[] = {"", "", "                 -FIRST QUESTION- ",
                                    "                 -LAST QUESTION-  "};

}  // namespace

ExplanationSession::ExplanationSession(Console& console)
    : screen(console), walk{questions, [this](int index) { load_file(index); }} {}

void ExplanationSession::start_up() {
    make_question_screen(screen, title, 0, test_question_rectangle, true);
    screen.make_window(5, " MY CHOICE | BEST ANSWER ", 19, 1, 21, 30, 1);
    screen.make_window(prompt_window, " SESSION STATUS ", 16, 10, 24, 62, 1);
    screen.make_window(8, " OPTION SELECTION ", 10, 18, 24, 59, 1);
    screen.make_window(9, "", 1, 1, 23, 77, 0);
    load_help_file(screen, help, "zel_ex.hlp");
    scores = read_scores(screen);
}

// The frame, the key lines and the passage window, drawn on every return to
// the option selection.
void ExplanationSession::draw_frame() {
    screen.open_window(0, 1);
    screen.open_window(question_window, 1);
    screen.screen_puts(24, 0, option_keys, attr::normal);
    screen.open_window(passage_window, 1);
    screen.window_xy(0, 22, 0);
    screen.window_puts(0, question_keys, attr::normal);
    show_passage_hint(screen, 24, 32, test_passage_label);
}

// Every question file loaded here lends its line 2 as the one-line
// explanation of a skipped or unanswered question.
void ExplanationSession::load_file(int index) {
    load_question_file(screen, questions, test_question_file(index));
    questions.lines[2] = "skipped\n";
}

void ExplanationSession::run() {
    start_up();
    for (;;) {
        draw_frame();
        if (first_pass == 0) show_help_page(screen, help, 0, question_help_window);
        ++first_pass;
        run_correct = run_incorrect = 0;
        select_review_mode();
        select_start_point();
        walk.open_file(walk.file_index);
        for (;;) {
            int r = show_explained_question();
            if (r == review::leave) break;
            if (r == review::none_incorrect || r == review::none_correct) {
                search_direction = review::none_incorrect;
                break;
            }
            bool stays = r == review::backward ? previous_question() : next_question();
            if (!stays) break;
        }
        take_down_search();
    }
}

// The prompt at either end of the test; 27 (Esc) or 32 (Space).
int ExplanationSession::end_prompt(int kind) {
    screen.open_window(prompt_window, 1);
    screen.window_xy(prompt_window, 1, 0);
    screen.window_puts(prompt_window, prompt_texts[kind], attr::light_red);
    screen.window_xy(prompt_window, 5, 8);
    screen.window_puts(prompt_window, "SPACE BAR to CONTINUE : <ESC> to EXIT", attr::normal);
    int ch;
    do ch = key_char(screen.window_getchx(0));
    while (ch != 27 && ch != 32);
    screen.close_window(prompt_window, 0);
    return ch;
}

// On to the next question; past the last one the LAST QUESTION prompt: Esc
// leaves the questions (false), Space stays on the last question, and a
// search turns back.
bool ExplanationSession::next_question() {
    if (walk.forward()) return true;
    if (end_prompt(last_question_prompt) == 27) return false;
    if (review_mode != ReviewMode::all) search_direction = review::backward;
    return true;
}

bool ExplanationSession::previous_question() {
    if (walk.back()) return true;
    if (end_prompt(first_question_prompt) == 27) return false;
    if (review_mode != ReviewMode::all) search_direction = review::forward;
    return true;
}

int prepexpl_main(Console& console, int, char**) {
    ExplanationSession session(console);
    session.run();
}

}  // namespace zel
