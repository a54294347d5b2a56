#include "course_files.h"
#include "explanation_session.h"

#include "course_files.h"
#include "question_screen.h"

namespace zel {

namespace {

const QuestionProgram prepexpl_program{
    .title = " ZEL ENGLISH - [Explanation Mode] ",
    .help_file = "zel_ex.hlp",
    .windows = {{prepexpl_window::choice_box, " MY CHOICE | BEST ANSWER ", {19, 1, 21, 30}, 1},
                {prepexpl_window::prompt, " SESSION STATUS ", {16, 10, 24, 62}, 1},
                {prepexpl_window::options, " OPTION SELECTION ", {10, 18, 24, 59}, 1},
                {prepexpl_window::search, "", {1, 1, 23, 77}, 0}},
    .screen_texts = {{24, 0, "  <ESC> OPTIONS :  <F1> HELP :"}},
    .window0_texts = {{22, 0, " <SPACE BAR> CONTINUE :  <F3> PREVIOUS :  <F5> EXPLANATION :  <F6> CHOICES\n"}},
    .passage_hint = {24, 32, test_passage_label},
};

constexpr int first_question_prompt = 2, last_question_prompt = 3;
const char* const prompt_texts[] = {"", "", "                 -FIRST QUESTION- ",
                                    "                 -LAST QUESTION-  "};

}  // namespace

ExplanationSession::ExplanationSession(Console& console) : stage(console, prepexpl_program) {
    stage.walk.load = [this](int index) { load_file(index); };
}

void ExplanationSession::start_up() {
    stage.make_windows();
    stage.load_help();
    scores = read_scores(stage.screen);
    stage.record.learner.name = learner_name(scores.name);
}

// Every question file loaded here lends its line 2 as the one-line
// explanation of a skipped or unanswered question.
void ExplanationSession::load_file(int index) {
    stage.load_questions(index);
    stage.questions.lines[2] = skipped_explanation;
}

void ExplanationSession::run() {
    start_up();
    for (;;) {
        // The frame, the key lines and the passage window, drawn on every
        // return to the option selection.
        stage.open_frame();
        if (first_pass == 0) show_help_page(stage.screen, stage.help, 0, question_help_window);
        ++first_pass;
        search.reset_counts();
        select_review_mode();
        select_start_point();
        stage.walk.open_file(stage.walk.file_index);
        for (;;) {
            int r = show_explained_question();
            if (r == review::leave) break;
            if (r == review::none_incorrect || r == review::none_correct) {
                search.direction = review::none_incorrect;
                break;
            }
            bool stays = r == review::backward ? previous_question() : next_question();
            if (!stays) break;
        }
        take_down_search();
    }
}

// The prompt at either end of the test; the character of Esc or of Space.
int ExplanationSession::end_prompt(int kind) {
    stage.screen.open_window(prepexpl_window::prompt, 1);
    stage.screen.window_xy(prepexpl_window::prompt, 1, 0);
    stage.screen.window_puts(prepexpl_window::prompt, prompt_texts[kind], attr::light_red);
    stage.screen.window_xy(prepexpl_window::prompt, 5, 8);
    stage.screen.window_puts(prepexpl_window::prompt, "SPACE BAR to CONTINUE : <ESC> to EXIT", attr::normal);
    int ch;
    do ch = key_char(stage.screen.window_getche(0));
    while (ch != character::esc && ch != character::space);
    stage.screen.close_window(prepexpl_window::prompt, 0);
    return ch;
}

// On to the next question; past the last one the LAST QUESTION prompt: Esc
// leaves the questions (false), Space stays on the last question, and a
// search turns back.
bool ExplanationSession::next_question() {
    if (stage.walk.forward()) return true;
    if (end_prompt(last_question_prompt) == character::esc) return false;
    if (search.searching()) search.direction = review::backward;
    return true;
}

bool ExplanationSession::previous_question() {
    if (stage.walk.back()) return true;
    if (end_prompt(first_question_prompt) == character::esc) return false;
    if (search.searching()) search.direction = review::forward;
    return true;
}

int prepexpl_main(Console& console, int, char**) {
    ExplanationSession session(console);
    session.run();
}

}  // namespace zel
