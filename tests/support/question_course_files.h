// The files of a small course for the programs that show the test's
// questions: five question files of 15 short questions each, their five
// passages, help files and score files.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zel::testing {

// One question record in the test files' layout.
struct FixtureRecord {
    int number = 1;
    int correct = 1;
    std::vector<std::string> stem;
    std::array<std::vector<std::string>, 4> blocks;   // explanation of choice 1..4
    std::vector<std::string> hint;
    std::array<int, 4> rows{1, 1, 2, 2};              // question-window row of each choice
    int passage = 6;
    int answer_set = 0;
    int topic = 1;
};

// Question k of the standard course: odd ones lettered A B C D, even ones
// F G H J; the stem's first line reads "Stem of question k."; right answer
// 1 + k % 4; blocks "Why choice c."; topic 1; passage 5 + its file.
FixtureRecord standard_record(int k);
// The lines "<prefix> 1", "<prefix> 2", ...
std::vector<std::string> numbered_lines(const std::string& prefix, int count);

// A question file holding `records` in order, its index line computed.
std::string question_file_text(const std::vector<FixtureRecord>& records);
// File 1..5 of the standard course; a file may hold fewer than 15 (`count`).
std::string question_file_text(int file_index, int count = 15);
// Passage p (6..10): 40 lines after line 1, line i reading "P<p> line <i>".
std::string passage_file_text(int passage);
// The help file: page 0 the instructions, page 1 the help on a question.
std::string test_help_text();

// A score file with the given answer codes (one digit per question, shorter
// strings padded with "0") and time left.
std::string score_file(const std::string& answers, int time_left = 2700, const std::string& name = "Ann",
                       int status = 1);
// `count` answer codes given in a repeating pattern of choices and skips.
std::string given_answers(int count);
// The standard course's right answers to questions 1..75.
std::string right_answers();
// The letter key of question k's right answer, in the standard course and in
// the drill fixtures alike (right answer 1 + k % 4, letters by parity).
int right_letter(int k);
// The letter key of choice 1..4 of question k.
int choice_letter(int k, int choice);

}  // namespace zel::testing
