/*
 * Turns a passage buffer into a title and lines counted from 1, then finds spans of lines in it: a
 * numbered portion opened by a mark such as 6{, or the paragraph from a given line. A search that
 * finds nothing returns a default LineSpan.
 */
#include "passage_reading.h"

#include <cctype>

#include "plain_text.h"

namespace zel {

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool blank(const std::string& line) { return trimmed(line).empty(); }

// The line where the first "}" after (line, column) stands; the opening line
// itself when the paragraph never closes the part.
int closing_line(const PassageText& text, int line, std::size_t column) {
    for (int k = line; k <= text.count(); ++k) {
        // On the opening line the search starts behind the mark, so an earlier "}" is passed over;
        // later lines are searched from column 0.
        if (text.line(k).find('}', k == line ? column : 0) != std::string::npos) return k;
        if (k > line && blank(text.line(k))) break;     // a portion never crosses a paragraph
    }
    return line;
}

}  // namespace

PassageText passage_text(const PassageBuffer& buffer) {
    PassageText text;
    // Slot 1 holds the heading: "12 The Harbor" gives the title "The Harbor".
    const std::string first(without_line_end(buffer.lines[1]));
    std::size_t i = first.find_first_not_of(' ');
    while (i != std::string::npos && i < first.size() && is_digit(first[i])) ++i;
    if (i != std::string::npos && i <= first.size()) text.title = trimmed(first.substr(i));
    const int n = passage_line_count(buffer);
    for (int slot = 2; slot <= n + 1; ++slot)
        text.lines.emplace_back(without_line_end(buffer.lines[static_cast<std::size_t>(slot)]));
    return text;
}

LineSpan portion_of(const PassageText& text, int number) {
    const std::string mark = std::to_string(number) + "{";
    for (int k = 1; k <= text.count(); ++k) {
        const std::string& line = text.line(k);
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1)) {
            if (at > 0 && is_digit(line[at - 1])) continue;     // "16{" is not portion 6
            return {k, closing_line(text, k, at + mark.size())};
        }
    }
    return {};
}

LineSpan paragraph_from(const PassageText& text, int line) {
    int first = line < 1 ? 1 : line;
    while (first <= text.count() && blank(text.line(first))) ++first;
    if (first > text.count()) return {};
    int last = first;
    while (last < text.count() && !blank(text.line(last + 1))) ++last;
    return {first, last};
}

std::string line_words(const LineSpan& span) {
    if (span.first == span.last) return "line " + std::to_string(span.first);
    return "lines " + std::to_string(span.first) + " to " + std::to_string(span.last);
}

}  // namespace zel
