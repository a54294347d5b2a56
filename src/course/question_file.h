// Question files: line 1 an index of record lengths, line 2 free, then one
// record per question (a header line of three-character number fields, the
// stem, the explanation blocks and the hint).
#pragma once

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "file_problem.h"

namespace zel {

// Lines a question buffer holds, slot 0 included: the test, explanation,
// tutorial and passage-exercise programs take 399, the other skill builders
// 325. A file must end before the buffer's last slot (at most 397 or 323 lines).
constexpr int test_question_capacity = 399;
constexpr int skill_question_capacity = 325;
constexpr int questions_per_file = 15;

// One question file in memory. Slot i holds file line i (newline included);
// slot 0 is never filled. Lines longer than 73 characters and the newline
// continue in the next slot.
struct QuestionFile {
    explicit QuestionFile(int capacity = test_question_capacity);

    std::vector<std::string> lines;
    // Entry p: the slot of the header line of the question at position p,
    // 0 when the file has no question there.
    std::array<int, questions_per_file> question_starts{};
    std::string index_line;              // copy of line 1 the starts were built from
    int line_count = 0;                  // file lines loaded

    // Slot i, or an empty line for a slot outside the buffer.
    const std::string& line(int i) const;
};

// Reads `name` into `file` and rebuilds its question_starts. A file too long
// for the buffer is an I/O problem (its start table would be wrong).
FileProblem load_question_file(QuestionFile& file, const char* name);

// The start table of an index line: entry 0 is line 3, each further entry
// the previous one plus a record length; a length of 0 gives 0. An entry
// outside lines 1..last_line (the lines loaded) is 0 too: no question
// starts there, whatever the lengths add up to.
std::array<int, questions_per_file> question_starts_from(const std::string& index_line,
                                                         int last_line = INT_MAX);

// A three-character number field of a header or index line: leading blanks,
// an optional sign, digits up to the first non-digit; none gives 0.
int header_field(const std::string& line, int offset);

// Header offsets in the test question files.
namespace field {
constexpr int stem_count = 0;
constexpr int block_count(int choice) { return 3 * choice; }        // choice 1..4
constexpr int hint_count = 15;
constexpr int question_number = 18;
constexpr int correct_choice = 21;
constexpr int choice_row(int choice) { return 21 + 3 * choice; }   // choice 1..4
constexpr int passage_number = 36;
constexpr int answer_set = 39;
constexpr int topic_number = 42;
}  // namespace field

// The two letterings of the choices, named by a record's answer_set field.
constexpr int letters_abcd = 0, letters_fghj = 1;
// A record's answer set; anything but 1 is the A B C D lettering.
int answer_set_of(const std::string& header);
// The letter of choice 1..4 in a lettering, 'A'..'D' or 'F'..'J' (' ' for
// any other choice), and the choice a letter of either case names (0 for none).
char choice_letter(int answer_set, int choice);
int choice_of_letter(int answer_set, int letter);

// The question files and passage files of the test.
constexpr int test_file_count = 5;
// File 1..5 of the test; any other index names no file (blanks).
const char* test_question_file(int index);
// Passage 6..10 of the test; any other number names no file (blanks).
const char* test_passage_file(int number);

// Question k (1..75) lies in file (k - 1) / 15 + 1 at position (k - 1) % 15.
inline int file_of_question(int k) { return (k - 1) / questions_per_file + 1; }
inline int position_of_question(int k) { return (k - 1) % questions_per_file; }

}  // namespace zel
