/*
 * Splits a question's stem into prompt and four choices by the rows its record names, and falls
 * back to the unsplit stem as soon as one row or letter does not fit.
 */
#include "question_text.h"

#include "plain_text.h"

namespace zel {

namespace {

// The line with its "A." (or "A" and a blank) taken off, when it begins so.
bool take_letter(std::string& line, char letter) {
    // "  A. the dog" becomes "the dog". A letter with nothing after it is refused, and a refused
    // line is left unchanged.
    const std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos || line[at] != letter || at + 1 >= line.size()) return false;
    if (line[at + 1] != '.' && line[at + 1] != ' ') return false;
    const std::size_t text = line.find_first_not_of(' ', at + 2);
    line = text == std::string::npos ? std::string() : line.substr(text);
    return true;
}

}  // namespace

QuestionText question_text(const QuestionFile& file, const QuestionRecord& record) {
    QuestionText text;
    std::vector<std::string> stem;
    for (int i = record.stem.first; i <= record.stem.last; ++i) stem.emplace_back(without_line_end(file.line(i)));
    text.prompt = stem;

    const int count = static_cast<int>(stem.size());
    const auto& rows = record.choice_rows;
    for (int c = 0; c < 4; ++c) {
        const int row = rows[static_cast<std::size_t>(c)];
        if (row < 0 || row >= count || (c > 0 && row <= rows[static_cast<std::size_t>(c - 1)])) return text;
    }
    QuestionText split;
    split.prompt.assign(stem.begin(), stem.begin() + rows[0]);
    for (int c = 0; c < 4; ++c) {
        const int from = rows[static_cast<std::size_t>(c)];
        const int to = c < 3 ? rows[static_cast<std::size_t>(c + 1)] : count;
        std::vector<std::string> lines(stem.begin() + from, stem.begin() + to);
        if (!take_letter(lines[0], choice_letter(record.answer_set, c + 1))) return text;
        split.choices[static_cast<std::size_t>(c)] = lines;
    }
    split.split = true;
    return split;
}

}  // namespace zel
