// A question's stem as the line mode says it: the question's own words (if
// it has any) and then each choice on a line of its own. The stem holds the
// choices as the screen lays them out, each beginning on the row its header
// names with its letter and a full stop; a stem laid out otherwise is said
// line by line as it stands.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "question_file.h"
#include "question_record.h"

namespace zel {

struct QuestionText {
    std::vector<std::string> prompt;                 // lines before the first choice
    std::array<std::vector<std::string>, 4> choices; // each choice's lines, its "A." taken off
    bool split = false;                              // false: the whole stem is in `prompt`
};

QuestionText question_text(const QuestionFile& file, const QuestionRecord& record);

}  // namespace zel
