/*
 * Turns a block of question file lines, and the counts of a topic, into sentences that the rest of
 * the line mode can say.
 */
#include "plain_blocks.h"

#include "topic_counts.h"

namespace zel {

std::vector<std::string> block_text(const PlainIo& io, const QuestionFile& file, const LineRange& range) {
    TextRenderer renderer = io.renderer();
    std::vector<std::string> lines;
    for (int i = range.first; i <= range.last; ++i) lines.push_back(renderer.course_line(file.line(i)));
    return paragraphs(lines);
}

// With 1 question and 1 right in a drill of one try, the ending is "1 question, 1 right."; try2 is
// then ignored.
std::string topic_counts_line(int topic, int questions, int try1, int try2, bool two_tries) {
    std::string line = title_case(topic_name(topic)) + ": " + std::to_string(questions) +
                       (questions == 1 ? " question, " : " questions, ") + std::to_string(try1) + " right";
    if (two_tries) line += " at the first try, " + std::to_string(try2) + " at the second";
    return line + ".";
}

}  // namespace zel
