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

namespace {

// The programs' header layout field by field, in the order of its offsets.
QuestionLayout from_header(const char* name, const zel::HeaderLayout& h, int capacity, DisplayLimits limits) {
    std::vector<HeaderField> fields{{Field::stem_count, h.stem_count}};
    const Field blocks[] = {Field::block1, Field::block2, Field::block3, Field::block4};
    for (int b = 0; b < h.blocks; ++b) fields.push_back({blocks[b], h.block_count[static_cast<std::size_t>(b)]});
    if (h.hint_count != zel::no_field) fields.push_back({Field::hint_count, h.hint_count});
    fields.push_back({Field::question_number, h.question_number});
    fields.push_back({Field::correct_choice, h.correct_choice});
    const Field rows[] = {Field::row1, Field::row2, Field::row3, Field::row4};
    for (std::size_t i = 0; i < 4; ++i) fields.push_back({rows[i], h.choice_rows[i]});
    if (h.passage_number != zel::no_field) fields.push_back({Field::passage_number, h.passage_number});
    if (h.unused != zel::no_field) fields.push_back({Field::unused, h.unused});
    fields.push_back({Field::answer_set, h.answer_set});
    fields.push_back({Field::topic_number, h.topic_number});
    std::sort(fields.begin(), fields.end(), [](const HeaderField& a, const HeaderField& b) { return a.offset < b.offset; });
    // A buffer of n slots (slot 0 included) takes a file of n - 2 lines.
    return {name, fields, h.blocks, h.hint_count != zel::no_field, h.passage_number != zel::no_field,
            capacity - 2, limits};
}

}  // namespace

// Question window 11 x 74 (rows 11..21, columns 3..76); the explanation
// windows of the explanation and tutorial modes are 43 columns wide (screen
// columns 33..75). Explanation mode: the window holds e(c) + 1 rows, plus
// e(g) + 1 for a wrong answer, and its top row 21 - n must stay on screen.
// Tutorial: one block of e rows with its top at 20 - e; the hint likewise.
const QuestionLayout& test_layout() {
    static const QuestionLayout layout =
        from_header("test", zel::test_header_layout, zel::test_question_capacity, {11, 74, 43, 20, 21, 43, 20});
    return layout;
}

// prepsk1 and prepsk2: question window 17 x 74 (rows 4..20); explanation
// window from row 19 - e to 20, 73 columns; prepsk1's hint window 73 columns.
const QuestionLayout& skill1_layout() {
    static const QuestionLayout layout = from_header("prepsk1", zel::skill1_header_layout,
                                                     zel::skill_question_capacity, {17, 74, 73, 19, 0, 73, 19});
    return layout;
}

// prepsk2's hint block is counted but never shown.
const QuestionLayout& skill2_layout() {
    static const QuestionLayout layout = from_header("prepsk2", zel::skill2_header_layout,
                                                     zel::skill_question_capacity, {17, 74, 73, 19, 0, 0, 0});
    return layout;
}

// prepsk3: question window 11 x 74 under a passage window.
const QuestionLayout& skill3_layout() {
    static const QuestionLayout layout = from_header("prepsk3", zel::skill3_header_layout,
                                                     zel::test_question_capacity, {11, 74, 73, 19, 0, 0, 0});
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
