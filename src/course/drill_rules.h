// The skill drills' rules, whichever front end runs them: each drill
// program's question files (the range the skill builder menu may give it),
// their header layout and buffer, whether it gives a hint and a second try,
// whether its questions have passages, and how its three arguments are read.
#pragma once

#include <string>

#include "question_file.h"
#include "question_record.h"

namespace zel {

struct DrillRules {
    const char* name;                    // "prepsk1", for messages
    int first_file_index, last_file_index;   // the question files it may be given
    const HeaderLayout* layout;
    int question_capacity;
    bool two_tries;                      // per-choice explanations, a hint and a second try
    bool has_passages;
    // A file whose questions end early: the last position the walk takes in
    // file `index` (14 unless the program knows the file is shorter).
    int (*last_position)(int index);
};

inline int every_position(int) { return questions_per_file - 1; }

// prepsk1: PUNCTUATION, GRAMMAR / USAGE, SENTENCE STRUCTURE and STYLE.
inline constexpr DrillRules prepsk1_rules{
    .name = "prepsk1",
    .first_file_index = 3,
    .last_file_index = 10,
    .layout = &skill1_header_layout,
    .question_capacity = skill_question_capacity,
    .two_tries = true,
    .has_passages = false,
    .last_position = every_position,
};

// prepsk2: ORGANIZATION.
inline constexpr DrillRules prepsk2_rules{
    .name = "prepsk2",
    .first_file_index = 11,
    .last_file_index = 12,
    .layout = &skill2_header_layout,
    .question_capacity = skill_question_capacity,
    .two_tries = false,
    .has_passages = false,
    .last_position = every_position,
};

// prepsk3: STRATEGY, on passages of its own; its first file holds ten questions.
inline constexpr DrillRules prepsk3_rules{
    .name = "prepsk3",
    .first_file_index = 1,
    .last_file_index = 2,
    .layout = &skill3_header_layout,
    .question_capacity = test_question_capacity,
    .two_tries = false,
    .has_passages = true,
    .last_position = [](int index) { return index == 1 ? 9 : questions_per_file - 1; },
};

// The rules of exercise program `program` of the skill builder menu (its
// index into exercise_files: prepsk1, prepsk2, prepsk3).
const DrillRules& drill_rules(int program);

// Question file `index` ("zeles03.dat"); the drill passage `number`
// ("zeles03.pas", blanks for a number outside 1..9).
std::string drill_question_file(int index);
std::string drill_passage_file(int number);

// The three arguments the skill builder menu passes.
struct DrillArguments {
    int status_topic = 0;       // the topic SESSION STATUS shows
    int first_file = 0;         // the question files worked through, in turn
    int last_file = 0;
};

struct DrillArgumentsRead {
    DrillArguments arguments;
    // Empty, or the label of the fatal error: what is wrong, beginning
    // "ARGUMENTS: ".
    std::string problem;
};

// Reads the arguments after the program name (argv[1..3]) as decimal
// numbers (leading blanks, the digits up to the first other character, 0
// when there are none); missing arguments, file indexes outside the
// program's range and a topic outside 1..6 are a problem that names the
// argument.
DrillArgumentsRead read_drill_arguments(const DrillRules& rules, int argc, const char* const* argv);

}  // namespace zel
