// The course compiler: YAML and text sources under course/src/ to the data
// files the programs read. Every step is a function of its own so that tests
// can feed it a source text and look at the lines it makes.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "course_format.h"
#include "findings.h"
#include "text.h"

namespace zel::tools {

// ---- sources ----------------------------------------------------------------

struct PassageSource {
    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<int> paragraph_lines;  // source line of each paragraph
};

struct QuestionSource {
    int line = 0;  // source line of the entry
    int number = 0;
    int topic = 0;
    int portion = 0;  // 0 = none
    std::string prompt;
    std::vector<std::string> choices;
    int answer = 0;
    std::vector<std::string> explanations;
    std::string hint;
};

std::optional<PassageSource> parse_passage(const std::string& yaml, const std::string& file,
                                           Findings& out);
std::vector<QuestionSource> parse_questions(const std::string& yaml, const std::string& file,
                                            Findings& out);

// ---- passages -----------------------------------------------------------------

struct RenderedPassage {
    std::vector<std::string> lines;  // every file line, line 1 included, no newlines
    std::vector<int> portions;       // portion numbers in reading order
};

// Passage `passage_number` (6..10). Paragraphs are wrapped to the passage
// window; portion n, asked about by question q = 15 (passage - 6) + n,
// becomes "q{text}", balanced on every line.
RenderedPassage render_passage(const PassageSource& src, int passage_number,
                               const std::string& file, Findings& out);

// Words of one paragraph with its portions, each labelled with
// first_question + n - 1; problems go to `out`.
std::vector<Word> passage_words(const std::string& paragraph, const std::string& file, int line,
                                std::vector<int>& portions, Findings& out, int first_question = 1);

// ---- questions ----------------------------------------------------------------

// One question record laid out for the screen.
struct Record {
    std::vector<std::string> stem;
    std::vector<std::vector<std::string>> blocks;  // one per explanation block
    std::vector<std::string> hint;
    std::array<int, 4> choice_rows{};
    int question_number = 0;
    int correct_choice = 0;
    int passage_number = 0;
    int answer_set = 0;
    int topic_number = 0;
};

// Authors' limits (README): tighter than the windows, so that any two blocks
// fit the explanation mode's window together.
constexpr int max_block_lines = 9;
constexpr int max_hint_lines = 9;

Record render_question(const QuestionSource& q, int passage_number, const std::string& file,
                       Findings& out);

// The header line of `r` in `layout` (fields "%3d" at their offsets).
std::string header_line(const QuestionLayout& layout, const Record& r);
int record_length(const Record& r);

// A whole question file: index line, free line, records.
std::vector<std::string> question_file_lines(const QuestionLayout& layout, int file_number,
                                             const std::string& free_line,
                                             const std::vector<Record>& records);

// ze_zel.dat text (newlines, not CR LF): title line, 75 key digits, 75 items.
std::string key_file_text(const std::vector<Record>& records);

// ---- help -------------------------------------------------------------------------

// Source: free notes, then pages, each opened by a line "=== page N".
// Lines are kept as written (trailing blanks and trailing empty lines of a
// page dropped).
std::vector<std::vector<std::string>> parse_help(const std::string& text, const std::string& file,
                                                 Findings& out);
// The help file's lines (index line first) for `help`, checked against its
// windows.
std::vector<std::string> help_file_lines(const std::vector<std::vector<std::string>>& pages,
                                         const HelpFile& help, const std::string& file,
                                         Findings& out);

// ---- the whole course ---------------------------------------------------------------

// Compiles src_dir into out_dir. Every missing source is an error; files
// whose sources are complete and correct are written all the same.
// `summary`, when given, gets one line per question file with its size.
void compile_course(const std::string& src_dir, const std::string& out_dir, Findings& out,
                    std::ostream* summary = nullptr);

}  // namespace zel::tools
