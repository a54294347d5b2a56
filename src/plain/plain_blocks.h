// The explanation and hint blocks of a question record, said as plain
// paragraphs.
#pragma once

#include <string>
#include <vector>

#include "plain_io.h"
#include "question_file.h"
#include "question_record.h"

namespace zel {

std::vector<std::string> block_text(const PlainIo& io, const QuestionFile& file, const LineRange& range);

// "Punctuation: 3 questions, 2 right at the first try, 1 at the second."
// (or "..., 2 right." for a drill of one try).
std::string topic_counts_line(int topic, int questions, int try1, int try2, bool two_tries);

}  // namespace zel
