/*
 * Builds the text of the course files in memory, leaving it to the caller to write them to a
 * folder. Questions are numbered 1 to 75 over five files, and parity picks the answer letters both
 * in the header's flag and in the printed choices, so the two must change together.
 */
#include "test_preptest_files.h"

#include <cstdio>

namespace zel::testing {

namespace {

constexpr int stem_lines = 3;
constexpr int record_lines = 1 + stem_lines + 4 + 1;   // header, stem, four blocks, hint

std::string header(int question, int passage) {
    char line[64];
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d\n", stem_lines, 1, 1, 1,
                  1, 1, question, 1 + question % 4, 1, 1, 2, 2, passage, question % 2 == 0 ? 1 : 0, 1);
    return line;
}

}  // namespace

std::string question_file_text(int file_index, int count) {
    std::string text = "  0";
    // The two leading spaces make a three-character field only while record_lines has one digit
    // (now 1 + 3 + 4 + 1 = 9). The last record's length is not listed.
    for (int j = 0; j < 14; ++j) text += j < count - 1 ? "  " + std::to_string(record_lines) : "   ";
    text += "\nfree line\n";
    for (int p = 0; p < count; ++p) {
        int k = (file_index - 1) * 15 + p + 1;
        bool fghj = k % 2 == 0;
        text += header(k, 5 + file_index);
        text += "Stem of question " + std::to_string(k) + ".\n";
        text += fghj ? "F. one   G. two\n" : "A. one   B. two\n";
        text += fghj ? "H. three J. four\n" : "C. three D. four\n";
        for (int c = 1; c <= 4; ++c) text += "Why choice " + std::to_string(c) + ".\n";
        text += "A hint.\n";
    }
    return text;
}

std::string passage_file_text(int passage) {
    std::string text = "40 PASSAGE " + std::to_string(passage) + "\n";
    for (int i = 2; i <= 41; ++i) text += "P" + std::to_string(passage) + " line " + std::to_string(i) + "\n";
    return text;
}

std::string score_file(const std::string& answers, int time_left, const std::string& name) {
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%04d\r\n%04d\r\n1\r\n99\r\n", time_left, time_left);
    // Pads to 75 codes, so "12" gains 73 zeros; a longer string is kept whole.
    std::string codes = answers + std::string(answers.size() < 75 ? 75 - answers.size() : 0, '0');
    return name + "\r\n" + numbers + codes;
}

std::string given_answers(int count) {
    static const char pattern[] = "12349";
    std::string codes;
    for (int i = 0; i < count; ++i) codes += pattern[i % 5];
    return codes;
}

std::string test_help_text() {
    return " 2  4                      3  5\nThe instructions.\nSpace starts.\nHelp page one.\nMore help.\n";
}

}  // namespace zel::testing
