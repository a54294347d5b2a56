#include <cstdio>

#include "drill_program.h"
#include "question_file.h"

namespace zel {

namespace {

constexpr int status_window = 6;
constexpr const char* correct_head = "                                    CORRECT";
// The explanation window over the lower part of the question window, the
// hint window a column further left; both end on screen row 20.
constexpr TextWindowPlace drill_explanation{2, 20, 3, 77, 2};
constexpr TextWindowPlace drill_hint{3, 20, 2, 76, 4};

int every_position(int) { return questions_per_file - 1; }
// The strategy drill's first file holds ten questions.
int strategy_positions(int index) { return index == 1 ? 9 : questions_per_file - 1; }

// A topic outside the table has counted nothing.
std::string format_counts(const char* format, const TopicCounts& c, int t, bool two_tries) {
    const bool known = t >= 0 && t < topic_count;
    const auto i = static_cast<std::size_t>(known ? t : 0);
    const int questions = known ? c.questions[i] : 0, try1 = known ? c.try1[i] : 0, try2 = known ? c.try2[i] : 0;
    char line[80];
    if (two_tries) std::snprintf(line, sizeof line, format, topic_name(t), questions, try1, try2);
    else std::snprintf(line, sizeof line, format, topic_name(t), questions, try1);
    return line;
}

std::string prepsk1_counts(const TopicCounts& c, int t) {
    return format_counts(" %s     %2d        %2d    %2d ", c, t, true);
}
std::string prepsk2_counts(const TopicCounts& c, int t) {
    return format_counts(" %s     %2d         %2d     ", c, t, false);
}
std::string prepsk3_counts(const TopicCounts& c, int t) {
    return format_counts(" %s   %2d         %2d   ", c, t, false);
}

}  // namespace

const DrillProgram prepsk1_program{
    "prepsk1", 3, 10, skill_question_capacity, &skill1_header_layout, true, false, 1,
    {3, 2, 21, 77}, 0,
    {20, drill_explanation, drill_hint, false, true},
    " <ESC> EXIT :  <F1> HELP :  <F8> STATUS ", false,
    {status_window, {{0, correct_head}, {1, "  TOPIC               QUESTIONS    try1  try2 "}}, 3, 5},
    every_position, prepsk1_counts,
};

const DrillProgram prepsk2_program{
    "prepsk2", 11, 12, skill_question_capacity, &skill2_header_layout, false, false, 1,
    {3, 2, 21, 77}, 0,
    {20, drill_explanation, drill_hint, false, false},   // its letter row stays blank after an answer
    " <ESC> EXIT :  <F1> HELP :  <F8> STATUS ", false,
    {status_window, {{1, "  TOPIC               QUESTIONS    CORRECT"}}, 3, 5},
    every_position, prepsk2_counts,
};

const DrillProgram prepsk3_program{
    "prepsk3", 1, 2, test_question_capacity, &skill3_header_layout, false, true, 0,
    {10, 2, 22, 77}, 9,
    {21, drill_explanation, drill_hint, false, true},
    "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS ", true,
    {status_window, {{1, "  TOPIC             QUESTIONS    CORRECT"}}, 3, 5},
    strategy_positions, prepsk3_counts,
};

std::string drill_question_file(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.dat", index);
    return name;
}

std::string drill_passage_file(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.pas", number);
    return number >= 1 && number <= 9 ? name : "        ";
}

}  // namespace zel
