// The files of a small Test Mode course: five question files of 15 short
// questions each, their five passages, the help file and score files.
#pragma once

#include <string>

namespace zel::testing {

// Question k: odd ones lettered A B C D, even ones F G H J; its stem's first
// line reads "Stem of question k."; it belongs to passage 5 + its file.
// A file may hold fewer than 15 (`count`).
std::string question_file_text(int file_index, int count = 15);
// Passage p (6..10): 40 lines after line 1, line i reading "P<p> line <i>".
std::string passage_file_text(int passage);
// The help file: page 0 the instructions, page 1 the help on a question.
std::string test_help_text();

// A score file with the given answer codes (one digit per question, shorter
// strings padded with "0") and time left.
std::string score_file(const std::string& answers, int time_left = 2700, const std::string& name = "Ann");
// `count` answer codes given in a repeating pattern of choices and skips.
std::string given_answers(int count);

}  // namespace zel::testing
