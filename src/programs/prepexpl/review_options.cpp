// The OPTION SELECTION window (which questions, from where) and the search
// that walks past the questions that do not fit behind a searching screen.
#include "explanation_session.h"
#include "passage_viewer.h"

namespace zel {

namespace {

constexpr const char* exit_line = "              <ESC> EXIT";
constexpr const char* no_matches = "           NO MATCHES FOUND";

struct OptionLine {
    int row;
    const char* text;
    int scan;
    int value;
};

const OptionLine mode_lines[] = {
    {1, "   <F1> to Examine ALL Questions    ", scan::f1, static_cast<int>(ReviewMode::all)},
    {4, "   <F3> to Examine CORRECT Answers  ", scan::f3, static_cast<int>(ReviewMode::correct)},
    {7, "   <F5> to Examine INCORRECT Answers", scan::f5, static_cast<int>(ReviewMode::incorrect)},
};

const OptionLine start_lines[] = {
    {1, " <F1>   -  Start from beginning", scan::f1, 1},
    {3, " <F3>   -  Start at Question 16", scan::f3, 2},
    {5, " <F5>   -  Start at Question 31", scan::f5, 3},
    {7, " <F7>   -  Start at Question 46", scan::f7, 4},
    {9, " <F9>   -  Start at Question 61", scan::f9, 5},
};

void put_line(Screen& screen, int row, const char* text, int attribute) {
    screen.window_xy(prepexpl_window::options, row, 0);
    screen.window_puts(prepexpl_window::options, text, attribute);
}

// Writes the lines and waits for one of their keys; Esc ends the program.
template <std::size_t N>
int choose(Screen& screen, const OptionLine (&lines)[N]) {
    for (const OptionLine& line : lines) put_line(screen, line.row, line.text, attr::normal);
    put_line(screen, 12, exit_line, attr::normal);
    for (;;) {
        int k = screen.window_getche(0);
        if (key_char(k) == character::esc) exit_program(status::regular);
        if (key_char(k) != 0) continue;
        for (const OptionLine& line : lines)
            if (key_scan(k) == line.scan) return line.value;
    }
}

}  // namespace

void ExplanationSession::select_review_mode() {
    stage.screen.open_window(prepexpl_window::options, 2);
    stage.screen.clear_window(prepexpl_window::options);
    if (search.direction == review::none_incorrect) {
        put_line(stage.screen, 11, no_matches, attr::light_magenta);
        search.direction = review::after_no_match;
    }
    search.mode = static_cast<ReviewMode>(choose(stage.screen, mode_lines));
    stage.screen.clear_window(prepexpl_window::options);
}

void ExplanationSession::select_start_point() {
    stage.walk.file_index = choose(stage.screen, start_lines);
    stage.screen.close_window(prepexpl_window::options, 0);
}

int ExplanationSession::search_step() {
    if (search.searching()) {
        stage.screen.open_window(prepexpl_window::search, 1);
        searching = true;
        stage.screen.clear_window(prepexpl_window::search);
        stage.screen.window_xy(prepexpl_window::search, 15, 29);
        stage.screen.window_puts(prepexpl_window::search, "S E A R C H I N G", attr::light_red);
    }
    const int r = search.examine(record.question_number, answered_right(scores, record));
    // The searching screen stays up while the search goes on.
    if (r == review::shown || r == review::none_incorrect || r == review::none_correct) take_down_search();
    return r;
}

// The screen as it was before the search comes back; a passage loaded
// under the searching screen is drawn into the passage window now.
void ExplanationSession::take_down_search() {
    if (!searching) return;
    stage.screen.close_window(prepexpl_window::search, 0);
    searching = false;
    if (passage_behind_search) show_passage(stage.screen, stage.passage);
    passage_behind_search = false;
}

}  // namespace zel
