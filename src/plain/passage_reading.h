// A passage as the line mode reads it: its title, its text lines numbered
// from 1 (the line after the one that holds N), its paragraphs (runs of
// lines between blank ones), and the lines that hold the portion a question
// asks about (the question's number before a part marked "{" .. "}").
#pragma once

#include <string>
#include <vector>

#include "passage_file.h"

namespace zel {

struct PassageText {
    std::string title;                   // line 1 after its number, as in the file
    std::vector<std::string> lines;      // line k at index k - 1, line ends dropped

    int count() const { return static_cast<int>(lines.size()); }
    const std::string& line(int k) const { return lines[static_cast<std::size_t>(k - 1)]; }
};

PassageText passage_text(const PassageBuffer& buffer);

struct LineSpan {
    int first = 0, last = 0;             // first 0: none
    bool empty() const { return first == 0; }
};

// The lines from the one where `number` stands before "{" to the one that
// closes the part; none when the passage marks no portion for it.
LineSpan portion_of(const PassageText& text, int number);

// The paragraph that holds line `line`, or the next one when that line is
// blank; none past the last line.
LineSpan paragraph_from(const PassageText& text, int line);

// "line 4" or "lines 4 to 6".
std::string line_words(const LineSpan& span);

}  // namespace zel
