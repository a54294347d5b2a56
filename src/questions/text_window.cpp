#include "text_window.h"

namespace zel {

int show_text_window(Screen& screen, const TextWindowPlace& place, const std::string& title,
                     const std::vector<TextLine>& lines) {
    const int top = place.bottom - 1 - static_cast<int>(lines.size());
    screen.make_window(place.number, title, top, place.left, place.bottom, place.right, 1);
    screen.open_window(place.number, place.style);
    screen.clear_window(place.number);
    // A window of no lines is its two frame rows: it has no row to put a cursor in.
    if (lines.empty()) return top;
    screen.window_xy(place.number, 0, 0);
    for (const TextLine& line : lines) screen.window_puts(place.number, line.text, line.attribute);
    return top;
}

void take_down(Screen& screen, const TextWindowPlace& place) { screen.close_window(place.number, 1); }

std::vector<TextLine> block_lines(const QuestionFile& file, const LineRange& range, int attribute) {
    std::vector<TextLine> lines;
    for (int i = range.first; i <= range.last; ++i) lines.push_back({file.line(i), attribute});
    return lines;
}

}  // namespace zel
