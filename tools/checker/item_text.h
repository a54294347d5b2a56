// The text of a question as the student reads it, taken back out of a
// compiled question file (and, for the test, its passage file): what the
// content rules compare.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "course_format.h"

namespace zel::tools {

struct ParsedRecord;

struct ItemText {
    std::string file;   // the question file's path
    int line = 0;       // its record's header line
    int number = 0;     // question_number
    int answer_set = 0; // 0: A B C D, 1: F G H J
    int key = 0;        // correct_choice, 1..4
    std::vector<std::string> choices;  // the four as shown after "A. ", wrapped lines joined
    std::string stem;   // what stands above the choices: the sentence and the prompt
    std::string portion;   // the reverse-video text "NO CHANGE" stands for; "" when none or several
    // A test question's portion lies in the passage: the sentence (or
    // sentences) it lies in, and where that sentence starts in the passage.
    std::string passage_sentence;
    int sentence_at = -1;
    std::vector<std::string> explanations;  // one per choice, or the one block shown after any answer
    std::string hint;   // "" when the program shows none
    bool two_tries = false;  // the explanation of a wrong choice is shown before a second try

    char letter(int choice) const { return choice_letter(answer_set, choice); }
};

// The record whose choice rows have been found valid.
ItemText item_text(const std::string& path, const std::vector<std::string>& lines,
                   const ParsedRecord& record, const QuestionLayout& layout);

// A numbered portion of a test passage: its text and the sentence it lies in.
struct PassagePortion {
    std::string text;
    std::string sentence;
    int sentence_at = 0;   // offset of the sentence in the passage's text
};
// The portions of a passage file's lines by their labels, the numbers of
// the questions first_label .. last_label that ask about them.
std::map<int, PassagePortion> passage_portions(const std::vector<std::string>& lines,
                                               int first_label, int last_label);

// Fills in the portion and the sentence of the questions that have one.
void add_passage_portions(std::vector<ItemText>& items, const std::map<int, PassagePortion>& portions);

// The text of screen lines: markup removed, lines joined with single blanks.
std::string plain_text(const std::vector<std::string>& lines);

}  // namespace zel::tools
