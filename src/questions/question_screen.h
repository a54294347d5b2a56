// The parts of the question screen that every question-showing program
// draws the same way: the question number and student labels, the stem in
// the question window, and the answer mark moving between brackets.
#pragma once

#include <string>
#include <vector>

#include "question_file.h"
#include "question_record.h"
#include "screen.h"
#include "topic_counts.h"

namespace zel {

constexpr int question_window = 1;

struct Rectangle {
    int top, left, bottom, right;
};
// The question window of the test's screen, under the passage window.
constexpr Rectangle test_question_rectangle{10, 2, 22, 77};

// The start of every question program: the video check, a cleared screen,
// window 0 (the whole screen, with `title`) and the question window; with
// `passages` also the passage window and the full view.
void make_question_screen(Screen& screen, const std::string& title, int frame, const Rectangle& question,
                          bool passages);

// Formats of the question number: "%2d" in the test, " %2d " elsewhere.
constexpr const char* test_number_format = "%2d";
constexpr const char* padded_number_format = " %2d ";

// "QUESTION: " and the number on window-0 row `row` (columns 2 and 12).
void show_question_number(Screen& screen, int row, int number, const char* format);
// "STUDENT: " and the name line on window-0 row 0 (columns 2 and 11).
void show_student(Screen& screen, const std::string& name);

// "TOPIC: " and the topic's name on window-0 row 0 (columns 51 and 57).
void show_topic(Screen& screen, int topic);

// Clears the question window and writes the stem of the record whose header
// is at slot `start`, in cyan.
void show_stem(Screen& screen, const QuestionFile& file, int start);
void show_stem(Screen& screen, const QuestionFile& file, const QuestionRecord& record);

// The label of choice 1..4 plus a record's letter offset: "A " .. "D ",
// "F " .. "J "; " " for any other index.
const char* choice_label(int index);
// Writes `text` over the start of the question-window row on which `choice`
// (1..4) begins: the best-answer label in reverse video, or a wrong choice's
// "*". A choice outside 1..4, or whose row lies outside the window, is left alone.
void mark_choice(Screen& screen, const QuestionRecord& record, int choice, const std::string& text,
                 int attribute);

// The answer brackets of window 0: the row the mark moves on and the column
// inside each bracket.
struct AnswerMarks {
    int row;
    std::vector<int> columns;
};
void show_answer_mark(Screen& screen, const AnswerMarks& marks, int cursor);
void erase_answer_mark(Screen& screen, const AnswerMarks& marks, int cursor);
// A cursor moved past either end brought back round: one past the last
// bracket is the first, one before the first is the last.
int wrap_cursor(const AnswerMarks& marks, int cursor);

}  // namespace zel
