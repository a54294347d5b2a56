// The windows of text that come up over a question: an explanation, a hint.
// Such a window fits its text: its bottom row and its columns are fixed, and
// its top row moves up with the number of lines. It is made anew each time it
// is shown and its buffer is released each time it is taken down.
#pragma once

#include <string>
#include <vector>

#include "question_file.h"
#include "question_record.h"
#include "screen.h"

namespace zel {

struct TextWindowPlace {
    int number;          // window number
    int bottom;          // screen row of the bottom frame line
    int left, right;     // screen columns of the side frame lines
    int style;           // frame style of open_window
};

struct TextLine {
    std::string text;    // as written through window_puts, newline included
    int attribute;
};

// Makes, opens and fills the window with `lines`, one interior row each;
// returns its top row. A window taller than the screen allows ends the
// program as make_window does (range error).
int show_text_window(Screen& screen, const TextWindowPlace& place, const std::string& title,
                     const std::vector<TextLine>& lines);
// Closes the window and releases its buffer (nothing when it is not up).
void take_down(Screen& screen, const TextWindowPlace& place);

// The lines of `range` in `file`, each in `attribute`.
std::vector<TextLine> block_lines(const QuestionFile& file, const LineRange& range, int attribute);

}  // namespace zel
