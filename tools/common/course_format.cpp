#include "course_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "skill_topics.h"

namespace zel::tools {

std::string test_stem(int file_index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "zelv%02d", file_index + first_passage - 1);
    return buf;
}

std::string skill_stem(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "zeles%02d", index);
    return buf;
}

std::string roman(int n) {
    static const char* const numerals[] = {"",  "I",   "II",   "III", "IV", "V",
                                           "VI", "VII", "VIII", "IX",  "X"};
    return n >= 1 && n <= 10 ? numerals[n] : std::to_string(n);
}

// Question window 11 x 74 (rows 11..21, columns 3..76); the explanation
// windows of the explanation and tutorial modes are 43 columns wide (screen
// columns 33..75). Explanation mode: the window holds e(c) + 1 rows, plus
// e(g) + 1 for a wrong answer, and its top row 21 - n must stay on screen.
// Tutorial: one block of e rows with its top at 20 - e; the hint likewise.
const QuestionLayout& test_layout() {
    static const QuestionLayout layout{
        "test",
        {{Field::stem_count, 0},      {Field::block1, 3},          {Field::block2, 6},
         {Field::block3, 9},          {Field::block4, 12},         {Field::hint_count, 15},
         {Field::question_number, 18}, {Field::correct_choice, 21}, {Field::row1, 24},
         {Field::row2, 27},           {Field::row3, 30},           {Field::row4, 33},
         {Field::passage_number, 36}, {Field::answer_set, 39},     {Field::topic_number, 42}},
        4,
        true,
        true,
        397,
        {11, 74, 43, 20, 21, 43, 20},
    };
    return layout;
}

// prepsk1 and prepsk2: question window 17 x 74 (rows 4..20); explanation
// window from row 19 - e to 20, 73 columns; prepsk1's hint window 73 columns.
const QuestionLayout& skill1_layout() {
    static const QuestionLayout layout{
        "prepsk1",
        {{Field::stem_count, 0},      {Field::block1, 3},          {Field::block2, 6},
         {Field::block3, 9},          {Field::block4, 12},         {Field::hint_count, 15},
         {Field::question_number, 18}, {Field::correct_choice, 21}, {Field::row1, 24},
         {Field::row2, 27},           {Field::row3, 30},           {Field::row4, 33},
         {Field::unused, 36},         {Field::answer_set, 39},     {Field::topic_number, 42}},
        4,
        true,
        false,
        323,
        {17, 74, 73, 19, 0, 73, 19},
    };
    return layout;
}

const QuestionLayout& skill2_layout() {
    static const QuestionLayout layout{
        "prepsk2",
        {{Field::stem_count, 0},  {Field::block1, 3},  {Field::hint_count, 6},
         {Field::question_number, 9}, {Field::correct_choice, 12}, {Field::row1, 15},
         {Field::row2, 18},       {Field::row3, 21},   {Field::row4, 24},
         {Field::unused, 27},     {Field::answer_set, 30}, {Field::topic_number, 33}},
        1,
        true,  // counted, never shown
        false,
        323,
        {17, 74, 73, 19, 0, 0, 0},
    };
    return layout;
}

// prepsk3: question window 11 x 74 under a passage window.
const QuestionLayout& skill3_layout() {
    static const QuestionLayout layout{
        "prepsk3",
        {{Field::stem_count, 0},  {Field::block1, 3},  {Field::question_number, 6},
         {Field::correct_choice, 9}, {Field::row1, 12}, {Field::row2, 15},
         {Field::row3, 18},       {Field::row4, 21},   {Field::passage_number, 24},
         {Field::answer_set, 27}, {Field::topic_number, 30}},
        1,
        false,
        true,
        397,
        {11, 74, 73, 19, 0, 0, 0},
    };
    return layout;
}

int header_length(const QuestionLayout& layout) {
    int n = 0;
    for (const HeaderField& f : layout.fields) n = std::max(n, f.offset + 3);
    return n;
}

int field_offset(const QuestionLayout& layout, Field f) {
    for (const HeaderField& h : layout.fields)
        if (h.field == f) return h.offset;
    return -1;
}

const char* topic_name(int topic) {
    static const char* const names[] = {"",         "PUNCTUATION",  "GRAMMAR / USAGE",
                                        "SENTENCE STRUCTURE", "STRATEGY", "ORGANIZATION",
                                        "STYLE"};
    return topic >= 1 && topic <= 6 ? names[topic] : "";
}

const SkillProgram* skill_program(int number) {
    static const SkillProgram programs[] = {
        {"prepsk1", &skill1_layout(), 3, 10, 0},
        {"prepsk2", &skill2_layout(), 11, 12, 0},
        {"prepsk3", &skill3_layout(), 1, 2, 1},
    };
    return number >= 0 && number < 3 ? &programs[number] : nullptr;
}

// The ranges come from the skill builder menu's own table, so that the files
// the tools make and check are the ones the menu starts.
std::vector<SkillFile> skill_files() {
    std::vector<SkillFile> files;
    for (const zel::SkillTopic& t : zel::skill_topics) {
        const SkillProgram* program = skill_program(t.program);
        if (!program) continue;
        const int first = std::atoi(t.first_file), last = std::atoi(t.last_file);
        int number = 1;
        for (int f = first; f <= last; ++f) {
            if (f < program->first_file || f > program->last_file) continue;
            int questions = f == program->ten_question_file ? 10 : questions_per_file;
            files.push_back({f, program, program->layout, std::atoi(t.topic), questions, number,
                             f == last});
            number += questions;
        }
    }
    std::sort(files.begin(), files.end(),
              [](const SkillFile& a, const SkillFile& b) { return a.index < b.index; });
    return files;
}

// Help windows: the menus' is rows 3-23, columns 7-73 with a frame (19 x 65);
// the question programs' rows 3-24, columns 4-77 (20 x 72); prepscor's rows
// 1-23, columns 1-77 (21 x 75, but no line may pass the loader's 73).
const std::vector<HelpFile>& help_files() {
    static const std::vector<HelpFile> files{
        {"menu1.hlp", {0}, {{"prepmain", 19, 65}, {"prepmenu", 19, 65}, {"prepskil", 19, 65}}},
        {"zel_e.hlp", {0, 1}, {{"preptest", 20, 72}}},
        {"zel_ex.hlp", {0, 1}, {{"prepexpl", 20, 72}}},
        {"zel_et.hlp", {0, 1}, {{"preptutr", 20, 72}}},
        {"prepscor.hlp", {0, 1}, {{"prepscor", 21, 75}}},
        {"zel_ske.hlp", {0, 1}, {{"prepsk1", 20, 72}, {"prepsk2", 20, 72}, {"prepsk3", 20, 72}}},
    };
    return files;
}

char choice_letter(int answer_set, int choice) {
    static const char letters[2][5] = {"ABCD", "FGHJ"};
    if (answer_set < 0 || answer_set > 1 || choice < 1 || choice > 4) return '?';
    return letters[answer_set][choice - 1];
}

}  // namespace zel::tools
