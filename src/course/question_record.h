// One question record read from its header line: the counts, numbers and
// rows of its fields, and the line ranges of its stem, explanation blocks and
// hint. The test files and the three skill drills place the same fields at
// different offsets; a HeaderLayout says where.
#pragma once

#include <array>

#include "question_file.h"

namespace zel {

constexpr int no_field = -1;

struct HeaderLayout {
    int stem_count;
    int blocks;                           // explanation blocks: 4 (one per choice) or 1
    std::array<int, 4> block_count;       // offsets; only the first `blocks` are used
    int hint_count;                       // no_field: no block after the explanations
    int question_number;
    int correct_choice;
    std::array<int, 4> choice_rows;
    int passage_number;                   // no_field: the questions have no passage
    int answer_set;
    int topic_number;
    int unused = no_field;                // a field the files carry as 0 and no program reads
};

// The practice test's files (and prepsk1's, whose passage field is not read).
extern const HeaderLayout test_header_layout;
extern const HeaderLayout skill1_header_layout;   // prepsk1: the test's layout without a passage
extern const HeaderLayout skill2_header_layout;   // prepsk2: one block, a counted block after it
extern const HeaderLayout skill3_header_layout;   // prepsk3: one block, a passage number

struct LineRange {
    int first = 0;
    int last = -1;                        // first > last: no lines
    int count() const { return last - first + 1; }
};

struct QuestionRecord {
    int start = 0;                        // slot of the header line
    LineRange stem;
    std::array<LineRange, 4> blocks{};    // explanation block of choice 1..4 (one-block layouts: [0])
    LineRange hint;
    int question_number = 0;
    int correct_choice = 0;
    std::array<int, 4> choice_rows{};
    int passage_number = 0;
    int answer_set = letters_abcd;        // 0 A B C D, 1 F G H J (anything else reads as 0)
    int topic_number = 0;

    // 0 for A B C D, 4 for F G H J: added to a choice to index the letter tables.
    int letter_offset() const { return answer_set == letters_fghj ? 4 : 0; }
    // The block of choice 1..4 (in a one-block layout, the one block for any choice).
    const LineRange& block_of(int choice) const;
};

// Reads the record whose header is at slot `start`. Counts are taken as at
// least 0 and never reach past the lines loaded, so a damaged header cannot
// make a range run away.
QuestionRecord read_record(const QuestionFile& file, int start, const HeaderLayout& layout);

}  // namespace zel
