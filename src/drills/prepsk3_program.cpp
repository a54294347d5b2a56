/*
 * Defines a drill with passages as constant data, spelling its screen out field by field where a
 * drill without passages can take a shared one.
 */
#include "prepsk3_program.h"

namespace zel {

// Passage use, question capacity and layout are copied from prepsk3_rules, so those values are
// changed there and not in this table.
const DrillProgram prepsk3_program{
    .rules = &prepsk3_rules,
    .screen =
        {
            .title = drill_table::title,
            .frame = 0,
            .question_window = {10, 2, 22, 77},
            .has_passages = prepsk3_rules.has_passages,
            .passage_colours = PassageColours::cyan,
            .question_capacity = prepsk3_rules.question_capacity,
            .layout = prepsk3_rules.layout,
            .help_file = drill_table::help_file,
            .windows = {drill_table::status_window},
            .screen_texts = {{24, 0, std::string(" ") + drill_table::key_bar}},
            .passage_hint = {24, 41, bottom_row_passage_label},
            .question_file = drill_question_file,
            .passage_file = drill_passage_file,
        },
    .question_row = 9,
    .answers = drill_table::answers(21, true),
    .status = drill_table::status({{1, "  TOPIC             QUESTIONS    CORRECT"}}),
    .count_line = [](const TopicCounts& c, int t) {
        // The widths in this format have to line up with the heading above.
        return drill_table::format_counts(" %s   %2d         %2d   ", c, t, prepsk3_rules.two_tries);
    },
};

}  // namespace zel
