/*
 * Supplies screen, answer and status parts from which drill tables can be put together, formats
 * the counts line, and finds the drill a question file index belongs to.
 */
#include <cstdio>

#include "drill_program.h"
#include "prepsk1_program.h"
#include "prepsk2_program.h"
#include "prepsk3_program.h"
#include "question_file.h"

namespace zel {

namespace drill_table {

QuestionProgram screen_without_passages(const DrillRules& rules) {
    return {
        .title = title,
        .frame = 1,
        .question_window = {3, 2, 21, 77},
        .has_passages = rules.has_passages,
        .question_capacity = rules.question_capacity,
        .layout = rules.layout,
        .help_file = help_file,
        .windows = {status_window},
        .window0_texts = {{22, 0, key_bar}},
        .question_file = drill_question_file,
        .passage_file = drill_passage_file,
    };
}

AnswerLayout answers(int letter_row, bool letters_after_answer) {
    return {
        .letter_row = letter_row,
        .explanation = explanation,
        .hint = hint,
        .letters_after_answer = letters_after_answer,
    };
}

StatusLayout status(std::vector<StatusHead> heads) {
    return {.window = drill_window::status, .heads = std::move(heads), .first_count_row = 3, .message_row = 5};
}

std::string format_counts(const char* format, const TopicCounts& c, int t, bool two_tries) {
    const int questions = c.questions_of(t), try1 = c.try1_of(t), try2 = c.try2_of(t);
    // Holds 79 characters and the terminating zero; snprintf cuts a longer line.
    char line[80];
    // `format` must take a string and three ints here, but only two ints in the branch below; a
    // conversion without its argument is undefined behaviour.
    if (two_tries) std::snprintf(line, sizeof line, format, topic_name(t), questions, try1, try2);
    else std::snprintf(line, sizeof line, format, topic_name(t), questions, try1);
    return line;
}

}  // namespace drill_table

const DrillProgram* drill_of_file(int index) {
    // Both ends of a range belong to its drill: with 3 to 10, index 10 matches and 11 goes on to
    // the next one.
    for (const DrillProgram* drill : {&prepsk1_program, &prepsk2_program, &prepsk3_program})
        if (index >= drill->rules->first_file_index && index <= drill->rules->last_file_index) return drill;
    return nullptr;
}

}  // namespace zel
