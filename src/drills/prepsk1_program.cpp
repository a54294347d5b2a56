#include "prepsk1_program.h"

namespace zel {

const DrillProgram prepsk1_program{
    .name = "prepsk1",
    .first_file_index = 3,
    .last_file_index = 10,
    .screen = drill_table::screen_without_passages(&skill1_header_layout),
    .two_tries = true,
    .question_row = 0,
    .answers = drill_table::answers(20, true),
    .status = drill_table::status({{0, drill_table::correct_head}, {1, "  TOPIC               QUESTIONS    try1  try2 "}}),
    .last_position = drill_table::every_position,
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s     %2d        %2d    %2d ", c, t, true);
    },
};

}  // namespace zel
