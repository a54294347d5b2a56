/*
 * Builds the standard test course from question records, which a test can alter before they become
 * text. Line counts in the headers and in the index are taken from the records themselves, so a
 * longer stem or hint stays consistent without further edits. The answer helpers repeat the rules
 * standard_record uses, the right choice 1 + k % 4 and letters by parity, and must change along
 * with them.
 */
#include "question_course_files.h"

#include <cstdio>

namespace zel::testing {

namespace {

std::string header(const FixtureRecord& r) {
    char line[64];
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d\n",
                  static_cast<int>(r.stem.size()), static_cast<int>(r.blocks[0].size()),
                  static_cast<int>(r.blocks[1].size()), static_cast<int>(r.blocks[2].size()),
                  static_cast<int>(r.blocks[3].size()), static_cast<int>(r.hint.size()), r.number, r.correct,
                  r.rows[0], r.rows[1], r.rows[2], r.rows[3], r.passage, r.answer_set, r.topic);
    return line;
}

// The leading 1 is the header line; a standard record has 1 + 3 + 1 + 4 = 9 lines.
std::size_t record_lines(const FixtureRecord& r) {
    std::size_t n = 1 + r.stem.size() + r.hint.size();
    for (const auto& b : r.blocks) n += b.size();
    return n;
}

void add_lines(std::string& text, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) text += l + "\n";
}

}  // namespace

// Rows and topic keep the defaults of FixtureRecord. Question 16 is the first of passage 5 + 15 /
// 15 + 1 = 7, in the second file.
FixtureRecord standard_record(int k) {
    FixtureRecord r;
    bool fghj = k % 2 == 0;
    r.number = k;
    r.correct = 1 + k % 4;
    r.stem = {"Stem of question " + std::to_string(k) + ".", fghj ? "F. one   G. two" : "A. one   B. two",
              fghj ? "H. three J. four" : "C. three D. four"};
    for (int c = 0; c < 4; ++c) r.blocks[static_cast<std::size_t>(c)] = {"Why choice " + std::to_string(c + 1) + "."};
    r.hint = {"A hint."};
    r.passage = 5 + (k - 1) / 15 + 1;
    r.answer_set = fghj ? 1 : 0;
    return r;
}

// A count of 0 gives no lines, which makes an empty block or hint.
std::vector<std::string> numbered_lines(const std::string& prefix, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(prefix + " " + std::to_string(i));
    return lines;
}

std::string question_file_text(const std::vector<FixtureRecord>& records) {
    std::string text = "  0";
    for (std::size_t j = 0; j < 14; ++j) {
        char field[8];
        // The last record's length is left out, and so are those past the fourteenth; unused
        // fields stay blank but keep their width.
        if (j + 1 < records.size()) std::snprintf(field, sizeof field, "%3d", static_cast<int>(record_lines(records[j])));
        else std::snprintf(field, sizeof field, "   ");
        text += field;
    }
    text += "\nfree line\n";
    for (const FixtureRecord& r : records) {
        text += header(r);
        add_lines(text, r.stem);
        for (const auto& b : r.blocks) add_lines(text, b);
        add_lines(text, r.hint);
    }
    return text;
}

std::string question_file_text(int file_index, int count) {
    std::vector<FixtureRecord> records;
    for (int p = 0; p < count; ++p) records.push_back(standard_record((file_index - 1) * 15 + p + 1));
    return question_file_text(records);
}

std::string passage_file_text(int passage) {
    std::string text = "40 PASSAGE " + std::to_string(passage) + "\n";
    for (int i = 2; i <= 41; ++i) text += "P" + std::to_string(passage) + " line " + std::to_string(i) + "\n";
    return text;
}

// Both time fields get the same value, padded to four digits: 90 is written as 0090. No newline
// follows the codes, and saved_answers depends on that.
std::string score_file(const std::string& answers, int time_left, const std::string& name, int status) {
    char numbers[40];
    std::snprintf(numbers, sizeof numbers, "%04d\r\n%04d\r\n%d\r\n99\r\n", time_left, time_left, status);
    std::string codes = answers + std::string(answers.size() < 75 ? 75 - answers.size() : 0, '0');
    return name + "\r\n" + numbers + codes;
}

std::string given_answers(int count) {
    static const char pattern[] = "12349";
    std::string codes;
    for (int i = 0; i < count; ++i) codes += pattern[i % 5];
    return codes;
}

// Begins 2341 for questions 1 to 4 and goes on in that cycle.
std::string right_answers() {
    std::string codes;
    for (int k = 1; k <= 75; ++k) codes += static_cast<char>('0' + 1 + k % 4);
    return codes;
}

int choice_letter(int k, int choice) {
    // A table rather than a choice between two string literals: GCC 12 with
    // the sanitizers miscompiles the subscript of such a conditional.
    static const char letters[2][5] = {"fghj", "abcd"};   // even questions F G H J, odd A B C D
    // The mask keeps the subscript within the four letters, so choice 5 wraps round to the first.
    return letters[k % 2][(choice - 1) & 3];
}

// For question 6 the right choice is 1 + 2 = 3, and the even row gives 'h'.
int right_letter(int k) { return choice_letter(k, 1 + k % 4); }

std::string test_help_text() {
    return " 2  4                      3  5\nThe instructions.\nSpace starts.\nHelp page one.\nMore help.\n";
}

}  // namespace zel::testing
