// The three skill-drill programs share one engine; what makes each one is a
// DrillProgram table: its rules (drill_rules.h: question files, header
// layout, tries), windows, rows, literals and the way its SESSION STATUS
// counts.
#pragma once

#include <array>
#include <string>

#include "answer_area.h"
#include "drill_rules.h"
#include "question_program.h"
#include "session_status.h"

namespace zel {

// The windows every drill has beyond those of every question program.
namespace drill_window {
constexpr int status = 6;                // SESSION STATUS
}  // namespace drill_window

struct DrillProgram {
    const DrillRules* rules;             // name, question files, tries: shared with the line mode
    QuestionProgram screen;              // frame, windows, key bar, files and their layout
    int question_row;                    // window-0 row of "QUESTION: "
    AnswerLayout answers;
    StatusLayout status;
    // SESSION STATUS: the counts line of `topic`.
    std::string (*count_line)(const TopicCounts& counts, int topic);
};

// The drill (prepsk1, prepsk2 or prepsk3) whose question files include
// file `index`; nothing for an index no drill takes.
const DrillProgram* drill_of_file(int index);

// What the three drills share in their tables.
namespace drill_table {
inline constexpr const char* title = " ZEL ENGLISH SKILL BUILDERS ";
inline constexpr const char* help_file = "zel_ske.hlp";
inline constexpr WindowDefinition status_window{drill_window::status, " SESSION STATUS ", {16, 10, 24, 62}, 1};
inline constexpr const char* correct_head = "                                    CORRECT";
inline constexpr const char* key_bar = " <ESC> EXIT :  <F1> HELP :  <F8> STATUS ";
// The explanation window over the lower part of the question window, the
// hint window a column further left; both end on screen row 20.
constexpr TextWindowPlace explanation{2, 20, 3, 77, 2};
constexpr TextWindowPlace hint{3, 20, 2, 76, 4};
// The screen of a drill without passages (prepsk1, prepsk2): a framed window
// 0, the question window over rows 3..21, the key bar under the answer rows.
QuestionProgram screen_without_passages(const DrillRules& rules);
// The answer rows from window-0 row `letter_row`.
AnswerLayout answers(int letter_row, bool letters_after_answer);
// SESSION STATUS with `heads`, the counts from row 3, the message on row 5.
StatusLayout status(std::vector<StatusHead> heads);
// SESSION STATUS: `format` filled with the topic's name and counts (the
// second try's only when `two_tries`); a topic outside the table has counted nothing.
std::string format_counts(const char* format, const TopicCounts& counts, int topic, bool two_tries);
}  // namespace drill_table

}  // namespace zel
