#include "prepsk3_program.h"

namespace zel {

const DrillProgram prepsk3_program{
    .name = "prepsk3",
    .first_file_index = 1,
    .last_file_index = 2,
    .screen =
        {
            .title = drill_table::title,
            .frame = 0,
            .question_window = {10, 2, 22, 77},
            .has_passages = true,
            .passage_colours = PassageColours::cyan,
            .question_capacity = test_question_capacity,
            .layout = &skill3_header_layout,
            .help_file = drill_table::help_file,
            .windows = {drill_table::status_window},
            .screen_texts = {{24, 0, std::string(" ") + drill_table::key_bar}},
            .passage_hint = {24, 41, bottom_row_passage_label},
            .question_file = drill_question_file,
            .passage_file = drill_passage_file,
        },
    .two_tries = false,
    .question_row = 9,
    .answers = drill_table::answers(21, true),
    .status = drill_table::status({{1, "  TOPIC             QUESTIONS    CORRECT"}}),
    // Its first file holds ten questions.
    .last_position = [](int index) { return index == 1 ? 9 : questions_per_file - 1; },
    .count_line = [](const TopicCounts& c, int t) {
        return drill_table::format_counts(" %s   %2d         %2d   ", c, t, false);
    },
};

}  // namespace zel
