/*
 * Defines one drill as constant data: a screen without passages, its answer settings, and a status
 * heading whose columns the row formatter below it has to match.
 */
#include "prepsk1_program.h"

namespace zel {

const DrillProgram prepsk1_program{
    .rules = &prepsk1_rules,
    .screen = drill_table::screen_without_passages(prepsk1_rules),
    .question_row = 0,
    .answers = drill_table::answers(20, true),
    .status = drill_table::status({{0, drill_table::correct_head}, {1, "  TOPIC               QUESTIONS    try1  try2 "}}),
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s     %2d        %2d    %2d ", c, t, prepsk1_rules.two_tries);
    },
};

}  // namespace zel
