// What the programs expect of the course data: file names, the header
// layouts of the question files, and the windows that show each kind of text.
// The compiler writes to these tables and the checker checks against them, so
// a new layout or window is described once, here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "question_record.h"

namespace zel::tools {

// ---- the practice test ----------------------------------------------------

constexpr int test_files = 5;            // zelv06 .. zelv10
constexpr int questions_per_file = 15;
constexpr int test_questions = test_files * questions_per_file;
constexpr int first_passage = 6;         // passage number of zelv06.p1

std::string test_stem(int file_index);   // 1..5 -> "zelv06" .. "zelv10"
std::string roman(int n);                // 1..10

// ---- loaders' line limits (characters before the newline) -----------------

constexpr int question_line_chars = 73;  // question files: 74 with the newline
constexpr int help_line_chars = 73;
constexpr int passage_line_chars = 70;   // passage files: 71 with the newline
constexpr int passage_max_lines = 78;    // after line 1 (80 slots, slot 0 unused)
constexpr int help_max_lines = 49;
constexpr int help_max_pages = 9;
constexpr int key_title_chars = 22;      // ze_zel.dat line 1, read with a 24-byte limit
constexpr int logo_bytes = 16384;

// Text is written a line at a time, each with its newline. A line that fills
// a window's last interior column leaves the cursor past the edge, where the
// newline is dropped and every later line of the text with it; so a line may
// use one column less than the window's interior has.
constexpr int line_room(int interior_cols) { return interior_cols - 1; }

// The explanation mode's choice box (screen rows 19-21, columns 1-30) covers
// the question window's rows from this one on: a choice that begins there
// has its best-answer mark hidden.
constexpr int choice_box_first_row = 8;

// ---- question-record header layouts ----------------------------------------

enum class Field {
    stem_count,
    block1, block2, block3, block4,  // explanation blocks (block1 only in one-block layouts)
    hint_count,
    question_number,
    correct_choice,
    row1, row2, row3, row4,          // choice_rows
    passage_number,
    unused,                          // a field no program reads (written as 0)
    answer_set,
    topic_number,
};

struct HeaderField {
    Field field;
    int offset;
};

// Limits of the windows that show a record of this layout.
struct DisplayLimits {
    int stem_rows;        // question window interior
    int stem_cols;
    int block_cols;       // explanation window interior width
    int block_max_rows;   // one block alone (window top row must stay on screen)
    int pair_max_rows;    // explanation mode: e(c) + e(g) + 2 <= this; 0 = no such window
    int hint_cols;        // 0 = the hint is never shown
    int hint_max_rows;
};

// A layout as the tools use it: the programs' header layout (src/course)
// spelled out field by field, with the limits of the windows that show it.
struct QuestionLayout {
    const char* name;
    std::vector<HeaderField> fields;
    int blocks;                 // explanation blocks per record: 4 or 1
    bool has_hint_block;        // a block after the explanations, counted by hint_count
    bool has_passage;
    int max_file_lines;         // the loader's buffer
    DisplayLimits limits;
};

// The test question files and the three skill layouts.
const QuestionLayout& test_layout();
const QuestionLayout& skill1_layout();  // prepsk1: zeles03 .. zeles10
const QuestionLayout& skill2_layout();  // prepsk2: zeles11, zeles12
const QuestionLayout& skill3_layout();  // prepsk3: zeles01, zeles02, with passages

int header_length(const QuestionLayout& layout);  // characters of a header line
// Offset of `f` in `layout`, or -1 when the layout has no such field.
int field_offset(const QuestionLayout& layout, Field f);

// ---- skill builder files ----------------------------------------------------

// Topic numbers 1..6 as the programs name them; "" for any other number.
const char* topic_name(int topic);

// An exercise program and its question-file table.
struct SkillProgram {
    const char* name;               // "prepsk1"
    const QuestionLayout* layout;
    int first_file, last_file;      // indexes its question-file table has names for
    int ten_question_file;          // the file of which it takes only ten questions; 0 = none
};
// By program number as the skill builder menu numbers them (0..2); null otherwise.
const SkillProgram* skill_program(int number);

// A skill question file as a topic of the skill builder menu reaches it.
struct SkillFile {
    int index;                      // 1..12: zeles01 .. zeles12
    const SkillProgram* program;
    const QuestionLayout* layout;
    int topic;                      // status topic of the menu option that starts it
    int questions;                  // questions the exercise walks through
    int first_number;               // number of its first question (numbering runs on
                                    // through a topic's files)
    bool last_of_range;             // the last file of its topic: a shorter file just ends
                                    // the exercise
};
// Every file of every menu topic, in file order. A file of a menu range that
// its program has no name for is left out; the checker reports it.
std::vector<SkillFile> skill_files();
std::string skill_stem(int index);  // "zeles01" .. "zeles12"

constexpr int skill_passages = 9;   // zeles01.pas .. zeles09.pas

// ---- help files -------------------------------------------------------------

struct HelpWindow {
    const char* program;
    int rows;
    int cols;
};
struct HelpFile {
    const char* name;                // data file name, e.g. "menu1.hlp"
    std::vector<int> pages;          // pages the programs show
    std::vector<HelpWindow> windows; // every window that shows its pages
};
const std::vector<HelpFile>& help_files();

// Answer letters of an answer set (0: A B C D, 1: F G H J).
char choice_letter(int answer_set, int choice);  // choice 1..4

}  // namespace zel::tools
