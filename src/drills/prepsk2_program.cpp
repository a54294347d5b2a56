#include "prepsk2_program.h"

namespace zel {

const DrillProgram prepsk2_program{
    .name = "prepsk2",
    .first_file_index = 11,
    .last_file_index = 12,
    .screen = drill_table::screen_without_passages(&skill2_header_layout),
    .two_tries = false,
    .question_row = 0,
    .answers = drill_table::answers(20, false),   // its letter row stays blank after an answer
    .status = drill_table::status({{1, "  TOPIC               QUESTIONS    CORRECT"}}),
    .last_position = drill_table::every_position,
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s     %2d         %2d     ", c, t, false);
    },
};

}  // namespace zel
