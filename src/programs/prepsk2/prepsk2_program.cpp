/*
 * Holds the settings that make the shared drill into this program: question files 11 to 12, no
 * passages, and one try for a question instead of two.
 */
#include "prepsk2_program.h"

namespace zel {

// The answer area puts its brackets one row below letter_row, so 20 takes rows 20 and 21 and
// leaves row 22 to the key bar.
const DrillProgram prepsk2_program{
    .name = "prepsk2",
    .first_file_index = 11,
    .last_file_index = 12,
    .screen =
        {
            .title = drill_table::title,
            .frame = 1,
            .question_window = {3, 2, 21, 77},
            .has_passages = false,
            .question_capacity = skill_question_capacity,
            .layout = &skill2_header_layout,
            .help_file = drill_table::help_file,
            .windows = {drill_table::status_window},
            .window0_texts = {{22, 0, drill_table::key_bar}},
            .question_file = drill_question_file,
            .passage_file = drill_passage_file,
        },
    .two_tries = false,
    .question_row = 0,
    .answers =
        {
            .letter_row = 20,
            .explanation = drill_table::explanation,
            .hint = drill_table::hint,
            .echo_keys = false,
            .letters_after_answer = false,   // its letter row stays blank after an answer
        },
    .status =
        {
            .window = drill_window::status,
            .heads = {{1, "  TOPIC               QUESTIONS    CORRECT"}},
            .first_count_row = 3,
            .message_row = 5,
        },
    .last_position = drill_table::every_position,
    .count_line = [](const TopicCounts& c, int t) {
        // The blanks and widths keep the counts under the QUESTIONS and CORRECT heads; change them
        // together with the head line.
        return drill_table::format_counts(" %s     %2d         %2d     ", c, t, false);
    },
};

}  // namespace zel
