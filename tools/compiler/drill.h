// The skill drills: question sources course/src/skills/zeles01..12.yaml and
// passage sources skills/passages/zeles01..09.yaml, compiled into the files
// the three exercise programs read, each in its program's header layout.
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "compile.h"
#include "course_format.h"
#include "findings.h"
#include "text.h"

namespace zel::tools {

// ---- sources ----------------------------------------------------------------

struct DrillQuestionSource {
    int line = 0;  // source line of the entry
    int number = 0;
    std::string rule;      // what the item drills; for authors only
    std::string sentence;  // may hold <portions>
    std::string prompt;
    std::vector<std::string> choices;
    int answer = 0;
    std::vector<std::string> explanations;  // prepsk1: one per choice
    std::string explanation;                // prepsk2, prepsk3: one block
    std::string hint;                       // prepsk1
    int passage = 0;                        // prepsk3: 1..9
    std::map<std::string, int> lines;       // the keys the entry has, with their source lines;
                                            // "choices.2" and the like for list items

    bool has(const std::string& key) const { return lines.count(key) != 0; }
    int line_of(const std::string& key) const;  // the key's line, else the entry's
};

struct DrillSource {
    int topic = 0;
    int topic_line = 0;
    int questions_line = 0;
    std::vector<DrillQuestionSource> questions;
};

std::optional<DrillSource> parse_drill(const std::string& yaml, const std::string& file,
                                       Findings& out);

// Words of a sentence whose <portions> are shown in reverse video; `portions`
// gets the text of each portion. Problems go to `out`.
std::vector<Word> sentence_words(const std::string& sentence, const std::string& file, int line,
                                 std::vector<std::string>& portions, Findings& out);

// ---- records and files ----------------------------------------------------------

// Authors' limits: tighter than the windows, so that fifteen questions fit
// the programs' buffers and every screen reads well. 0 = none.
struct DrillAuthorLimits {
    int stem_lines;
    int explanation_lines;  // the one block of prepsk2 and prepsk3
    int question_lines;     // header, stem and blocks of one record
};
const DrillAuthorLimits& drill_author_limits(const QuestionLayout& layout);

constexpr int passage_min_words = 120;
constexpr int passage_max_words = 250;
constexpr int passage_title_chars = 40;

// One question in `target`'s layout. The stem is the sentence, a blank line,
// the prompt, a blank line and the choices ("A. text", hanging indent); an
// absent part goes with its blank line.
Record render_drill_question(const DrillQuestionSource& q, const SkillFile& target,
                             const std::string& file, Findings& out);

// The rules that bind a file as a whole: its topic, the number of questions
// and their numbering, the spread of the right answers.
void check_drill_file(const DrillSource& src, const SkillFile& target, const std::string& file,
                      Findings& out);

// A drill passage file: line 1 "N  PASSAGE n: TITLE", then the paragraphs
// wrapped to the passage window with a blank line between them.
std::vector<std::string> render_drill_passage(const PassageSource& src, int number,
                                              const std::string& file, Findings& out);

// Compiles every drill source of src_dir into out_dir: a missing source is an
// error; files whose sources are complete and correct are written all the same.
void compile_drills(const std::string& src_dir, const std::string& out_dir, Findings& out,
                    std::ostream* summary = nullptr);

}  // namespace zel::tools
