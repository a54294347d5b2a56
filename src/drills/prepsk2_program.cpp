/*
 * Defines one drill as constant data, again without passages, whose status heading and row
 * formatter show a single result column after the question count.
 */
#include "prepsk2_program.h"

namespace zel {

const DrillProgram prepsk2_program{
    .rules = &prepsk2_rules,
    .screen = drill_table::screen_without_passages(prepsk2_rules),
    .question_row = 0,
    .answers = drill_table::answers(20, false),   // its letter row stays blank after an answer
    .status = drill_table::status({{1, "  TOPIC               QUESTIONS    CORRECT"}}),
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s     %2d         %2d     ", c, t, prepsk2_rules.two_tries);
    },
};

}  // namespace zel
