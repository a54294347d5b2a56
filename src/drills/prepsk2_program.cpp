#include "prepsk2_program.h"

namespace zel {

const DrillProgram prepsk2_program{
    .rules = &prepsk2_rules,
    .name = prepsk2_rules.name,
    .first_file_index = prepsk2_rules.first_file_index,
    .last_file_index = prepsk2_rules.last_file_index,
    .screen = drill_table::screen_without_passages(prepsk2_rules),
    .two_tries = prepsk2_rules.two_tries,
    .question_row = 0,
    .answers = drill_table::answers(20, false),   // its letter row stays blank after an answer
    .status = drill_table::status({{1, "  TOPIC               QUESTIONS    CORRECT"}}),
    .last_position = prepsk2_rules.last_position,
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s     %2d         %2d     ", c, t, false);
    },
};

}  // namespace zel
