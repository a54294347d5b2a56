// The review's own table: how it shows the questions it brings back. A test
// question looks as the tutorial shows it (its passage beside it, two tries
// and a hint), a drill question as its drill shows it; every screen carries
// the review's title and its SESSION STATUS.
#pragma once

#include <optional>

#include "answer_area.h"
#include "learning_record.h"
#include "question_program.h"
#include "question_record.h"
#include "session_status.h"

namespace zel {

// The windows of the review beyond those of every question program.
namespace review_window {
constexpr int status = 6;        // SESSION STATUS
}  // namespace review_window

// How the review shows the questions of one kind of question file.
struct ReviewLook {
    QuestionProgram screen;      // frame, windows, key bar, files and their layout
    AnswerLayout answers;
    bool two_tries;              // per-choice explanations, a hint and a second try
    int question_row;            // window-0 row of "QUESTION: " and of the place in the review
    bool shows_student;          // "STUDENT: " and the name on row 0, as the tutorial has them
    int first_passage;           // the passage shown before any (-1: none; 0 for a drill's passages)
    // The question's activity in the learning record, named as its own program names it.
    Activity (*activity)(int file_index, const QuestionRecord& record);
};

// Where the question of an item is: the look of its file and the file's
// index; nothing for an item of no file of the course.
struct ItemPlace {
    const ReviewLook* look;
    int file_index;
};
std::optional<ItemPlace> place_of(const ItemRef& ref);

// The look of the test's questions (also the screen of a review with nothing to show).
const ReviewLook& test_look();

// SESSION STATUS: the counts per topic, a total, when the next questions
// fall due, the message and the key.
extern const StatusLayout review_status;

}  // namespace zel
