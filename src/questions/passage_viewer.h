// The passage beside a question: a six-line passage window (window 7) that
// scrolls one line at a time, and a full view in pages of 19 lines
// (window 4). Shared by the test, explanation, tutorial and passage-exercise
// programs.
#pragma once

#include <string>

#include "passage_file.h"
#include "screen.h"

namespace zel {

constexpr int passage_window = 7;
constexpr int full_view_window = 4;

// Odd lines yellow and even lines cyan, or every line cyan.
enum class PassageColours { alternating, cyan };
int passage_line_colour(PassageColours colours, int line);

struct PassageView {
    PassageBuffer buffer;
    PassageColours colours = PassageColours::alternating;
    int passage_lines = 0;               // N of the passage shown
    int passage_top = 2;                 // slot shown in the window's first row
    int passage_bottom = 7;              // slot shown in its last row
    int current_passage = -1;            // passage number in the buffer; -1: none yet
};

// Defines the passage window and the full-view window and points the scroll
// rectangle at the passage window's interior.
void make_passage_windows(Screen& screen);

// Draws the start of the passage in the buffer into window 7.
void show_passage(Screen& screen, PassageView& view);

// Loads `file_name` and shows it when `number` is not the passage shown.
void change_passage(Screen& screen, PassageView& view, int number, const char* file_name);

// Up arrow: the text moves up (on through the passage); Down arrow: back
// towards its first line. Either stops at its limit.
enum class Scroll { forward, back };
void scroll_passage(Screen& screen, PassageView& view, Scroll direction);

// The full view, until the student presses End: Pg Up pages on, Pg Dn back.
void show_full_passage(Screen& screen, const PassageView& view);

// The key hint for the passage keys after `label`.
constexpr const char* test_passage_label = "PASSAGE| Line";
constexpr const char* bottom_row_passage_label = ":  PASSAGE| Line";
std::string passage_hint(const char* label);
void show_passage_hint(Screen& screen, int row, int col, const char* label);

}  // namespace zel
