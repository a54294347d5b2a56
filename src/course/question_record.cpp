/*
 * Turns the header line of a question into a QuestionRecord. A HeaderLayout gives the character
 * offset of each number, so one reader serves all four kinds of file. read_record lays the stem,
 * the explanation blocks and the hint one after another from the line below the header, each range
 * starting where the previous one ended, and cuts them off at the last line loaded.
 */
#include "question_record.h"

#include <algorithm>

namespace zel {

const HeaderLayout test_header_layout{
    .stem_count = 0,
    .blocks = 4,
    .block_count = {3, 6, 9, 12},
    .hint_count = 15,
    .question_number = 18,
    .correct_choice = 21,
    .choice_rows = {24, 27, 30, 33},
    .passage_number = 36,
    .answer_set = 39,
    .topic_number = 42,
};

const HeaderLayout skill1_header_layout{
    .stem_count = 0,
    .blocks = 4,
    .block_count = {3, 6, 9, 12},
    .hint_count = 15,
    .question_number = 18,
    .correct_choice = 21,
    .choice_rows = {24, 27, 30, 33},
    .passage_number = no_field,
    .answer_set = 39,
    .topic_number = 42,
    .unused = 36,                        // where the test's files keep the passage
};

const HeaderLayout skill2_header_layout{
    .stem_count = 0,
    .blocks = 1,
    .block_count = {3, 0, 0, 0},
    .hint_count = 6,                     // counted, never shown
    .question_number = 9,
    .correct_choice = 12,
    .choice_rows = {15, 18, 21, 24},
    .passage_number = no_field,
    .answer_set = 30,
    .topic_number = 33,
    .unused = 27,
};

// Without a hint count, every field from the question number on sits three characters earlier than
// in skill2_header_layout, and the passage number takes the place of the unused one.
const HeaderLayout skill3_header_layout{
    .stem_count = 0,
    .blocks = 1,
    .block_count = {3, 0, 0, 0},
    .hint_count = no_field,
    .question_number = 6,
    .correct_choice = 9,
    .choice_rows = {12, 15, 18, 21},
    .passage_number = 24,
    .answer_set = 27,
    .topic_number = 30,
};

namespace {

int field_or_zero(const std::string& header, int offset) {
    return offset == no_field ? 0 : header_field(header, offset);
}

}  // namespace

const LineRange& QuestionRecord::block_of(int choice) const {
    // Static because a reference to it is returned; its default range holds no lines.
    static const LineRange none;
    if (choice < 1 || choice > 4) return none;
    return blocks[static_cast<std::size_t>(choice - 1)];
}

QuestionRecord read_record(const QuestionFile& file, int start, const HeaderLayout& layout) {
    // A start of 0 reads the empty slot 0, which gives a record with all numbers 0 and all ranges
    // empty.
    const std::string& header = file.line(start);
    // One past the last slot loaded (and never past the buffer).
    const int limit = std::min(static_cast<int>(file.lines.size()), file.line_count + 1);
    // A count as the file gives it, but between 0 and the lines loaded.
    auto count = [&](int offset) { return std::clamp(field_or_zero(header, offset), 0, limit); };
    // The range of `n` lines from `first`, cut off after the last line loaded.
    auto range = [&](int first, int n) {
        // With 40 lines loaded, limit is 41: six lines from 38 become 38..40. A first line at or
        // past the limit gives last = first - 1, a count of 0.
        return LineRange{first, first >= limit ? first - 1 : std::min(first + n, limit) - 1};
    };

    QuestionRecord r;
    r.start = start;
    int next = start + 1;
    r.stem = range(next, count(layout.stem_count));
    // Moves on by the lines actually granted, not by the count in the header. From start 3, a stem
    // of 4 lines is 4..7 and the first block begins at 8.
    next = std::min(next + r.stem.count(), limit);
    for (int i = 0; i < layout.blocks; ++i) {
        r.blocks[static_cast<std::size_t>(i)] = range(next, count(layout.block_count[static_cast<std::size_t>(i)]));
        next = std::min(next + r.blocks[static_cast<std::size_t>(i)].count(), limit);
    }
    // Lets block_of answer for any choice without knowing the layout. The copies do not advance
    // next, so the hint still follows the one real block.
    for (int i = layout.blocks; i < 4; ++i) r.blocks[static_cast<std::size_t>(i)] = r.blocks[0];
    r.hint = range(next, layout.hint_count == no_field ? 0 : count(layout.hint_count));
    r.question_number = header_field(header, layout.question_number);
    // Taken as the file gives it, unlike the counts: a caller must be ready for a value outside
    // 1..4.
    r.correct_choice = header_field(header, layout.correct_choice);
    for (std::size_t i = 0; i < 4; ++i) r.choice_rows[i] = header_field(header, layout.choice_rows[i]);
    r.passage_number = field_or_zero(header, layout.passage_number);
    r.answer_set = header_field(header, layout.answer_set) == letters_fghj ? letters_fghj : letters_abcd;
    r.topic_number = header_field(header, layout.topic_number);
    return r;
}

}  // namespace zel
