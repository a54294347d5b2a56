// What every part of the line mode that asks questions shares: the question
// file and passage in memory, the walk across the files, and the way a
// question and its passage are said.
#pragma once

#include <string>

#include "drill_rules.h"
#include "learning_events.h"
#include "learning_record.h"
#include "passage_file.h"
#include "passage_reading.h"
#include "plain_io.h"
#include "question_file.h"
#include "question_record.h"
#include "question_walk.h"
#include "score_file.h"

namespace zel {

// The files a part reads its questions and passages from.
struct PlainSource {
    const HeaderLayout* layout;
    int question_capacity;
    std::string (*question_file)(int index);
    std::string (*passage_file)(int number);
    // A passage's number as the student hears it ("Passage 1" for the
    // test's passage 6); 0 for a number that names no passage.
    int (*passage_said)(int number);
};

// The practice test's files.
extern const PlainSource test_source;
// A drill's files.
PlainSource drill_source(const DrillRules& rules);

class PlainStage {
public:
    PlainStage(PlainIo& io, const PlainSource& source);
    PlainStage(const PlainStage&) = delete;
    PlainStage& operator=(const PlainStage&) = delete;

    PlainIo& io;
    const PlainSource source;
    QuestionFile questions;
    PassageBuffer passage;
    int current_passage = -1;            // the passage in `passage`; -1: none yet
    QuestionWalk walk;                   // loads through load_questions() unless a part hooks in
    QuestionRecord record;               // the question the walk stood on at take_current()
    LearningRecord learning;             // what the student does here (learning_events.h)
    int question_count = question_total; // "Question 3 of 75"; 0: not said

    // Question file `index`; one that cannot be read ends the part (READ_FILE).
    void load_questions(int index);
    // Loads passage `number` unless it is the one in memory (PAR_FILE).
    void change_passage(int number);
    // Reads the record of the question the walk stands on; the next "p"
    // reads that question's own paragraph.
    const QuestionRecord& take_current();

    // "Question 17 of 75. Passage 2, lines 4 to 6." (and the topic), the
    // question's words and its choices, one a line.
    void say_question(bool with_topic);
    // The "p" command: the paragraph of the question's portion (or the
    // passage's first), then on paragraph by paragraph; `from_line` > 0
    // reads from that line to the end of its paragraph.
    void read_passage(int from_line);

    // The letters that answer the question, "abcd" or "fghj".
    std::string choice_keys() const;
    // "A to D" or "F to J".
    std::string choice_range() const;
    // "B".
    std::string letter(int choice) const { return std::string(1, choice_letter(record.answer_set, choice)); }

private:
    PassageText text_;                   // of `passage`
    int next_line_ = 0;                  // where the next "p" reads from; 0: the question's paragraph
    int passage_said() const;
};

}  // namespace zel
