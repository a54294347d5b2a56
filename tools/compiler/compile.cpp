/*
 * Compiles the YAML and text sources of the course into the data files the programs load. For each
 * test file the passage and questions are parsed, rendered into wrapped lines and records, and
 * laid out as file lines; the records of all test files then make the answer key. Problems go into
 * one shared Findings list and work goes on after most of them, so a single run reports as much as
 * it can. Whether a test or help file is written depends on the error count not having risen since
 * work on that file began, so each check has to report before that comparison. Drills, help files
 * and the starting score file follow, whatever became of the test.
 */
#include "compile.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "dos_file.h"
#include "drill.h"
#include "sources.h"

namespace zel::tools {

namespace fs = std::filesystem;


// ---------------------------------------------------------------- sources

std::optional<PassageSource> parse_passage(const std::string& yaml, const std::string& file,
                                           Findings& out) {
    // Gives nothing back only when the YAML cannot be loaded. Otherwise the caller gets what could
    // be read, perhaps without a title or paragraphs, and the errors recorded in `out` are what
    // keep the result from being written.
    auto root = load_yaml(yaml, file, out);
    if (!root) return std::nullopt;
    check_keys(*root, {"title", "paragraphs"}, file, out);
    PassageSource p;
    if (auto t = scalar(*root, "title", file, out, true)) {
        p.title = trim(*t);
        check_text(p.title, "title", file, line_of((*root)["title"]), out);
    }
    YAML::Node paras = (*root)["paragraphs"];
    if (!paras || !paras.IsSequence() || paras.size() == 0) {
        out.error(file, line_of(*root), "\"paragraphs\" must be a list of paragraphs");
        return p;
    }
    for (const YAML::Node& n : paras) {
        if (!n.IsScalar()) {
            out.error(file, line_of(n), "a paragraph must be text");
            continue;
        }
        // The two lists grow together: render_passage looks up the source line of a paragraph by
        // the paragraph's index. An entry that is not text is left out of both.
        p.paragraphs.push_back(n.Scalar());
        p.paragraph_lines.push_back(line_of(n));
    }
    return p;
}

std::vector<QuestionSource> parse_questions(const std::string& yaml, const std::string& file,
                                            Findings& out) {
    std::vector<QuestionSource> qs;
    auto root = load_yaml(yaml, file, out);
    if (!root) return qs;
    check_keys(*root, {"questions"}, file, out);
    YAML::Node list = (*root)["questions"];
    if (!list || !list.IsSequence()) {
        out.error(file, line_of(*root), "\"questions\" must be a list");
        return qs;
    }
    for (const YAML::Node& n : list) {
        QuestionSource q;
        q.line = line_of(n);
        if (!n.IsMap()) {
            // A skipped entry moves the later questions up one place, so render_test_questions
            // will also find their numbers out of step.
            out.error(file, q.line, "a question must be a mapping of its fields");
            continue;
        }
        check_keys(n, {"number", "topic", "portion", "prompt", "choices", "answer",
                       "explanations", "hint"},
                   file, out);
        // A missing number, topic or answer becomes 0, which lies outside the ranges checked
        // later. For the portion, 0 is a proper value: the question asks about no marked portion.
        q.number = integer(n, "number", file, out, true).value_or(0);
        q.topic = integer(n, "topic", file, out, true).value_or(0);
        q.portion = integer(n, "portion", file, out, false).value_or(0);
        q.answer = integer(n, "answer", file, out, true).value_or(0);
        q.prompt = trim(scalar(n, "prompt", file, out, false).value_or(""));
        q.choices = string_list(n, "choices", file, out);
        q.explanations = string_list(n, "explanations", file, out);
        q.hint = trim(scalar(n, "hint", file, out, true).value_or(""));
        qs.push_back(std::move(q));
    }
    return qs;
}

// ---------------------------------------------------------------- passages

std::vector<Word> passage_words(const std::string& paragraph, const std::string& file, int line,
                                std::vector<int>& portions, Findings& out, int first_question) {
    // Each character is tagged with its portion and the <n|...> marks are dropped. With
    // first_question 16, "<2|like> this" gives "like" in portion 2 with label 16 + 2 - 1 = 17,
    // which render_line writes as "17{like} this". `portions` collects the numbers over successive
    // calls, so the reading order is checked through the whole passage and not just within one
    // paragraph.
    std::vector<MarkedChar> cells;
    int open = 0;        // portion being read
    bool pending = false;  // its first non-blank character is still to come
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        char c = paragraph[i];
        // A "<" with no digit after it is ordinary text. The cast is needed because isdigit is
        // undefined for negative char values.
        if (c == '<' && i + 1 < paragraph.size() && std::isdigit(static_cast<unsigned char>(paragraph[i + 1]))) {
            std::size_t j = i + 1;
            int n = 0;
            while (j < paragraph.size() && std::isdigit(static_cast<unsigned char>(paragraph[j])))
                n = n * 10 + (paragraph[j++] - '0');
            if (j >= paragraph.size() || paragraph[j] != '|') {
                out.error(file, line, "a portion is written <n|text>: \"|\" missing after \"<" +
                                          std::to_string(n) + "\"");
                // The "<" is kept as a character and reading resumes at the digits, so the rest of
                // the paragraph is still checked.
                cells.push_back({c, open, false, 0});
                continue;
            }
            if (open) {
                out.error(file, line, "portion " + std::to_string(n) + " starts inside portion " +
                                          std::to_string(open));
            } else if (n < 1 || n > questions_per_file) {
                out.error(file, line, "portion number " + std::to_string(n) +
                                          " out of range (1..15)");
            } else if (!portions.empty() && n <= portions.back()) {
                // One comparison catches both a repeated number and one that goes backwards: after
                // portion 3, another 3 or a 2 is refused, while a gap, such as 5 after 3, is
                // accepted.
                out.error(file, line, "portion " + std::to_string(n) + " after portion " +
                                          std::to_string(portions.back()) +
                                          ": portions are numbered in reading order, once each");
            }
            // A portion with a bad number is opened all the same. Otherwise its closing ">" would
            // be reported as a second error, outside any portion.
            portions.push_back(n);
            open = n;
            pending = true;
            // Leaves the index on the "|", which the loop's own step then passes.
            i = j;
            continue;
        }
        if (c == '>' && open) {
            if (pending) out.error(file, line, "portion " + std::to_string(open) + " is empty");
            open = 0;
            pending = false;
            continue;
        }
        if (c == '>' || c == '|') {
            out.error(file, line, std::string("\"") + c + "\" outside a portion <n|text>");
            continue;
        }
        bool blank = c == ' ' || c == '\t' || c == '\n';
        // Blanks right after the "|" do not use up the start mark. In "<2| like>" it falls on the
        // "l", because marked_words drops blanks and a mark on one would be lost with it.
        bool start = open && pending && !blank;
        cells.push_back({blank ? ' ' : c, open, start, start ? first_question + open - 1 : 0});
        if (!blank) pending = false;
    }
    if (open)
        out.error(file, line, "portion " + std::to_string(open) +
                                  " is not closed with \">\" in its paragraph (a portion may not "
                                  "cross a paragraph)");

    return marked_words(cells);
}

RenderedPassage render_passage(const PassageSource& src, int passage_number,
                               const std::string& file, Findings& out) {
    // Builds the body first, because the title line opens with the body's line count. Too many
    // lines or a long title are reported but nothing is cut; the caller decides from the error
    // count whether to write the result.
    RenderedPassage r;
    std::vector<std::string> body;
    for (std::size_t i = 0; i < src.paragraphs.size(); ++i) {
        int line = src.paragraph_lines[i];
        if (!check_text(src.paragraphs[i], "paragraph", file, line, out)) continue;
        for (const std::string& para : paragraphs_of(src.paragraphs[i])) {
            // The last argument is the number of the passage's first question: passage 7 gives (7
            // - 6) * 15 + 1 = 16, so its portion 1 is labelled 16.
            std::vector<Word> words = passage_words(para, file, line, r.portions, out,
                                                    (passage_number - first_passage) * questions_per_file + 1);
            // The same limit serves as visible width and as character count. Markup takes no cell
            // but does use up characters, so a line with a portion may hold less visible text than
            // a plain one.
            WrapResult w = wrap_words(words, passage_line_chars, passage_line_chars);
            for (const std::string& word : w.too_long)
                out.error(file, line, "the word \"" + word + "\" is longer than a passage line (" +
                                          std::to_string(passage_line_chars) + " columns)");
            // Blank lines go between paragraphs, with none before the first or after the last.
            // They count towards passage_max_lines and the number in the title line.
            if (!body.empty()) body.push_back("");
            body.insert(body.end(), w.lines.begin(), w.lines.end());
        }
    }
    if (static_cast<int>(body.size()) > passage_max_lines)
        out.error(file, 0, "the passage takes " + std::to_string(body.size()) +
                               " lines after wrapping (at most " +
                               std::to_string(passage_max_lines) + ")");
    if (src.title.empty()) out.error(file, 1, "the title is empty");
    std::string first = std::to_string(body.size()) + "  PASSAGE " +
                        roman(passage_number - first_passage + 1) + ": " + src.title;
    if (static_cast<int>(first.size()) > passage_line_chars)
        out.error(file, 1, "the title line \"" + first + "\" is " + std::to_string(first.size()) +
                               " characters (at most " + std::to_string(passage_line_chars) +
                               "): shorten the title");
    r.lines.push_back(first);
    r.lines.insert(r.lines.end(), body.begin(), body.end());
    return r;
}

// ---------------------------------------------------------------- questions

namespace {

// The source fields every question needs.
void check_question_source(const QuestionSource& q, const std::string& what, const std::string& file,
                           Findings& out) {
    if (q.topic < 1 || q.topic > 6) out.error(file, q.line, what + ": topic must be 1..6");
    if (q.answer < 1 || q.answer > 4) out.error(file, q.line, what + ": answer must be 1..4");
    if (q.choices.size() != 4)
        out.error(file, q.line, what + ": exactly four choices are needed, not " +
                                    std::to_string(q.choices.size()));
    // Compared with the number of choices and not with four, so a question with three of each gets
    // one error, not two.
    if (q.explanations.size() != q.choices.size())
        out.error(file, q.line, what + ": one explanation per choice is needed (" +
                                    std::to_string(q.choices.size()) + " choices, " +
                                    std::to_string(q.explanations.size()) + " explanations)");
    if (q.hint.empty()) out.error(file, q.line, what + ": the hint is missing");
}

// The stem: the prompt, a blank line, the choices with a hanging indent; the
// row of each choice in r.choice_rows.
void render_stem(const QuestionSource& q, const std::string& what, const std::string& file, Record& r,
                 Findings& out) {
    // Reads r.answer_set for the choice letters, so the caller must set it first. An empty prompt
    // is allowed: the choices then start at row 0.
    const DisplayLimits& lim = test_layout().limits;
    // A line has to suit both the question window and the loader's line limit, so the smaller of
    // the two is the width.
    const int width = std::min(line_room(lim.stem_cols), question_line_chars);
    std::vector<std::string> prompt;
    if (!q.prompt.empty() && check_text(q.prompt, what + " prompt", file, q.line, out))
        prompt = wrap_paragraphs(q.prompt, width, question_line_chars, what + " prompt", file,
                                 q.line, out);
    std::vector<std::vector<std::string>> choices;
    // Stops at four, since the header has fields for four choice rows; check_question_source has
    // already reported any other count.
    for (std::size_t i = 0; i < q.choices.size() && i < 4; ++i) {
        std::string label = std::string(1, choice_letter(r.answer_set, static_cast<int>(i) + 1)) + ". ";
        std::string text = trim(q.choices[i]);
        if (text.empty()) out.error(file, q.line, what + ": choice " + std::to_string(i + 1) + " is empty");
        check_text(text, what + " choice", file, q.line, out);
        if (text.find('\n') != std::string::npos)
            out.error(file, q.line, what + ": a choice is a single paragraph");
        // The label, such as "A. ", and the blank prefix are both three characters wide, which
        // lines up the later lines of a choice under its text. An empty choice still yields its
        // label as a line, so it keeps a row.
        WrapResult w = wrap_words(split_words(text), width, question_line_chars, label, "   ");
        for (const std::string& word : w.too_long)
            out.error(file, q.line, what + ": the word \"" + word + "\" is longer than a line");
        choices.push_back(w.lines);
    }
    // Choices follow each other without blank lines: a question file has
    // room for only 397 lines, about 26 a question. A blank line parts the
    // prompt from the choices unless it would push the last choice under the
    // explanation mode's choice box.
    if (!prompt.empty()) {
        r.stem = prompt;
        // Works out the row, counted from 0, where the last choice would start if the blank line
        // were there. With four one-line choices, a three-line prompt gives 3 + 1 + 3 = 7, below
        // 8, and the blank line goes in. A four-line prompt gives 8, so it is left out and the
        // last choice starts at row 7 again.
        std::size_t last_choice_row = prompt.size() + 1;   // with the blank line
        for (std::size_t i = 0; i + 1 < choices.size(); ++i) last_choice_row += choices[i].size();
        if (last_choice_row < static_cast<std::size_t>(choice_box_first_row)) r.stem.push_back("");
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Must be taken before the choice is appended: the stem's size at this point is the row,
        // from 0, of the choice's first line.
        r.choice_rows[i] = static_cast<int>(r.stem.size());
        r.stem.insert(r.stem.end(), choices[i].begin(), choices[i].end());
    }
    if (static_cast<int>(r.stem.size()) > lim.stem_rows)
        out.error(file, q.line, what + ": prompt and choices take " +
                                    std::to_string(r.stem.size()) +
                                    " lines of the question window (at most " +
                                    std::to_string(lim.stem_rows) + ")");
}

// One explanation block per choice, and the hint, each wrapped to its window.
void render_explanations_and_hint(const QuestionSource& q, const std::string& what, const std::string& file,
                                  Record& r, Findings& out) {
    // Explanations that are too long are reported but kept whole, so that the record's length, and
    // with it the count for the whole file, stays true to the source.
    const DisplayLimits& lim = test_layout().limits;
    for (std::size_t i = 0; i < q.explanations.size() && i < 4; ++i) {
        std::string label = what + " explanation " + std::to_string(i + 1);
        std::vector<std::string> block;
        if (trim(q.explanations[i]).empty())
            out.error(file, q.line, label + " is empty");
        else if (check_text(q.explanations[i], label, file, q.line, out))
            block = wrap_paragraphs(q.explanations[i], line_room(lim.block_cols), question_line_chars, label,
                                    file, q.line, out);
        if (static_cast<int>(block.size()) > max_block_lines)
            out.error(file, q.line, label + " takes " + std::to_string(block.size()) +
                                         " lines of " + std::to_string(line_room(lim.block_cols)) +
                                        " columns (at most " + std::to_string(max_block_lines) +
                                        ")");
        // An empty or refused explanation still adds a block, so block i stays with choice i. The
        // loop below fills up to four for the same reason.
        r.blocks.push_back(block);
    }
    while (r.blocks.size() < 4) r.blocks.emplace_back();
    if (!q.hint.empty() && check_text(q.hint, what + " hint", file, q.line, out))
        r.hint = wrap_paragraphs(q.hint, line_room(lim.hint_cols), question_line_chars, what + " hint", file,
                                 q.line, out);
    if (static_cast<int>(r.hint.size()) > max_hint_lines)
        out.error(file, q.line, what + " hint takes " + std::to_string(r.hint.size()) +
                                     " lines of " + std::to_string(line_room(lim.hint_cols)) +
                                    " columns (at most " + std::to_string(max_hint_lines) + ")");
}

}  // namespace

// Always returns a record, even for a faulty question. The numbers are set before the texts are
// rendered because render_stem takes the choice letters from the answer set.
Record render_question(const QuestionSource& q, int passage_number, const std::string& file,
                       Findings& out) {
    Record r;
    const std::string what = "question " + std::to_string(q.number);
    r.question_number = q.number;
    r.correct_choice = q.answer;
    r.passage_number = passage_number;
    // Letter sets alternate with the question number: question 15 is odd and gets A B C D,
    // question 16 gets F G H J.
    r.answer_set = q.number % 2 == 1 ? 0 : 1;
    r.topic_number = q.topic;
    check_question_source(q, what, file, out);
    render_stem(q, what, file, r, out);
    render_explanations_and_hint(q, what, file, r, out);
    return r;
}

// The counts come from the rendered lines themselves, so the header cannot disagree with the text
// that follows it. A block the record lacks counts as 0, which lets records with fewer than four
// blocks use the same code.
static int field_value(const Record& r, Field f) {
    auto block = [&](std::size_t i) {
        return i < r.blocks.size() ? static_cast<int>(r.blocks[i].size()) : 0;
    };
    switch (f) {
        case Field::stem_count: return static_cast<int>(r.stem.size());
        case Field::block1: return block(0);
        case Field::block2: return block(1);
        case Field::block3: return block(2);
        case Field::block4: return block(3);
        case Field::hint_count: return static_cast<int>(r.hint.size());
        case Field::question_number: return r.question_number;
        case Field::correct_choice: return r.correct_choice;
        case Field::row1: return r.choice_rows[0];
        case Field::row2: return r.choice_rows[1];
        case Field::row3: return r.choice_rows[2];
        case Field::row4: return r.choice_rows[3];
        case Field::passage_number: return r.passage_number;
        case Field::unused: return 0;
        case Field::answer_set: return r.answer_set;
        case Field::topic_number: return r.topic_number;
    }
    return 0;
}

// Starts from a line of blanks and overwrites three characters at each field's offset, so the
// order of the table's entries does not matter. Each value must fit in three characters: a longer
// one would lengthen the line and push the fields after it out of place.
std::string header_line(const QuestionLayout& layout, const Record& r) {
    std::string line(static_cast<std::size_t>(header_length(layout)), ' ');
    for (const HeaderField& f : layout.fields)
        line.replace(static_cast<std::size_t>(f.offset), 3, field3(field_value(r, f.field)));
    return line;
}

// The 1 is the header line. A stem of 9 lines, four blocks of 3 and a hint of 2 make 1 + 9 + 12 +
// 2 = 24. This has to match what question_file_lines writes for a record, since the index line is
// built from it.
int record_length(const Record& r) {
    int n = 1 + static_cast<int>(r.stem.size() + r.hint.size());
    for (const auto& b : r.blocks) n += static_cast<int>(b.size());
    return n;
}

std::vector<std::string> question_file_lines(const QuestionLayout& layout, int file_number,
                                             const std::string& free_line,
                                             const std::vector<Record>& records) {
    // Index line: a free number, then the length of every record that has a
    // successor; 0 marks the last record.
    std::string index = field3(file_number);
    for (std::size_t j = 0; j < 14; ++j)
        index += field3(j + 1 < records.size() ? record_length(records[j]) : 0);
    std::vector<std::string> lines{index, free_line};
    for (const Record& r : records) {
        // The lines follow the order header, stem, blocks, hint. The header holds counts and not
        // positions, so a changed order here would make those counts point at the wrong text.
        lines.push_back(header_line(layout, r));
        lines.insert(lines.end(), r.stem.begin(), r.stem.end());
        for (const auto& b : r.blocks) lines.insert(lines.end(), b.begin(), b.end());
        lines.insert(lines.end(), r.hint.begin(), r.hint.end());
    }
    return lines;
}

// All the answers come first and then all the topics, one digit each: 75 records give 75 + 75
// digits on one line, with no newline at the end. Both values must be single digits, which the
// range checks on answer and topic ensure before compile_course gets here.
std::string key_file_text(const std::vector<Record>& records) {
    std::string text = "ZEL ENGLISH ANSWER KEY\n";
    for (const Record& r : records) text += static_cast<char>('0' + r.correct_choice);
    for (const Record& r : records) text += static_cast<char>('0' + r.topic_number);
    return text;
}

// ---------------------------------------------------------------- help

std::vector<std::vector<std::string>> parse_help(const std::string& text, const std::string& file,
                                                 Findings& out) {
    std::vector<std::vector<std::string>> pages;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool in_page = false;
    while (std::getline(in, line)) {
        ++n;
        // Drops the carriage return that getline leaves at the end of a line from a file with CR
        // LF line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("===", 0) == 0) {
            std::size_t p = line.find("page");
            // Stays -1 when the word "page" or its number is missing. No page has that number, so
            // the comparison below reports both cases.
            int number = -1;
            if (p != std::string::npos) {
                FieldRead f = read_field(line, p + 4);
                if (f.digits) number = f.value;
            }
            if (number != static_cast<int>(pages.size()))
                out.error(file, n, "expected \"=== page " + std::to_string(pages.size()) +
                                       "\" (pages are numbered from 0 in order)");
            // A page is opened even under a wrong number. Its lines are thus still checked, and
            // the pages after it are numbered by position.
            pages.emplace_back();
            in_page = true;
            continue;
        }
        if (!in_page) continue;  // notes before the first page
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
        // Read as unsigned so that codes above 127 count as large numbers and not as negative
        // ones. The break limits this to one error a line.
        for (unsigned char c : line)
            if (c < 32 || c > 126) {
                out.error(file, n, c == '\t' ? "a tab in help text (use blanks)"
                                             : "character code " + std::to_string(c) +
                                                   " is not plain ASCII");
                break;
            }
        pages.back().push_back(line);
    }
    // Blank lines at the end of a page, such as those that part it from the next "===" line, are
    // dropped. Blank lines at its start or in the middle stay and count as rows.
    for (auto& page : pages)
        while (!page.empty() && page.back().empty()) page.pop_back();
    if (pages.empty()) out.error(file, 0, "no \"=== page 0\" line: the file has no pages");
    if (static_cast<int>(pages.size()) > help_max_pages)
        out.error(file, 0, "more than " + std::to_string(help_max_pages) + " pages");
    return pages;
}

std::vector<std::string> help_file_lines(const std::vector<std::vector<std::string>>& pages,
                                         const HelpFile& help, const std::string& file,
                                         Findings& out) {
    // Puts the pages one after another behind an index line that holds the first and last file
    // line of each. Every page is checked against every window that shows the file, so one long
    // line can be reported once per window.
    std::vector<std::string> body;
    // Both arrays start as zeros, so a page that is absent or empty has 0 for its first and last
    // line in the index.
    std::array<int, help_max_pages> first{}, last{};
    for (std::size_t p = 0; p < pages.size() && p < help_max_pages; ++p) {
        const auto& page = pages[p];
        std::string where = "page " + std::to_string(p);
        if (page.empty()) {
            out.error(file, 0, where + " is empty");
            continue;
        }
        first[p] = static_cast<int>(body.size()) + 2;
        body.insert(body.end(), page.begin(), page.end());
        last[p] = static_cast<int>(body.size()) + 1;
        for (const HelpWindow& w : help.windows) {
            if (static_cast<int>(page.size()) > w.rows)
                out.error(file, 0, where + " has " + std::to_string(page.size()) + " lines; " +
                                       w.program + "'s help window shows " +
                                       std::to_string(w.rows));
            for (std::size_t i = 0; i < page.size(); ++i) {
                int cols = std::min(line_room(w.cols), help_line_chars);
                // Two limits apply: the visible cells must fit the window, and the characters,
                // markup included, must fit the loader's line.
                if (visible_width(page[i]) > cols || static_cast<int>(page[i].size()) > help_line_chars)
                    out.error(file, 0, where + " line " + std::to_string(i + 1) + " is " +
                                           std::to_string(visible_width(page[i])) + " columns; " +
                                           w.program + "'s help window is " +
                                           std::to_string(cols) + " wide");
            }
        }
        // Each page is checked by itself, so a colour opened on one page must also be closed on
        // that page.
        MarkupProblem m = check_markup(page);
        if (!m.ok) out.error(file, 0, where + " line " + std::to_string(m.line + 1) + ": " + m.what);
    }
    // The size is tested first, so pages[p] is not read for a page that does not exist.
    for (int p : help.pages)
        if (p >= static_cast<int>(pages.size()) || pages[p].empty())
            out.error(file, 0, "page " + std::to_string(p) + " is shown by the program but missing");
    // The 1 added to the body is the index line, which counts towards the limit.
    if (static_cast<int>(body.size()) + 1 > help_max_lines)
        out.error(file, 0, "the help file would have " + std::to_string(body.size() + 1) +
                               " lines (at most " + std::to_string(help_max_lines) + ")");
    std::string index;
    // All nine first lines come before the nine last lines, each three characters wide, which
    // makes 54 characters in all.
    for (int p = 0; p < help_max_pages; ++p) index += field3(first[p]);
    for (int p = 0; p < help_max_pages; ++p) index += field3(last[p]);
    std::vector<std::string> lines{index};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

// ---------------------------------------------------------------- course

namespace {

// The questions of test file k in order, each on its own portion of the passage.
std::vector<Record> render_test_questions(const std::vector<QuestionSource>& qs, int k, int passage_number,
                                          const RenderedPassage* passage, const std::string& qpath,
                                          const std::string& ppath, Findings& out) {
    // The number of questions in the files before this one: file 2 has base 15 and holds questions
    // 16 to 30.
    const int base = (k - 1) * questions_per_file;
    if (qs.size() != questions_per_file)
        out.error(qpath, 0, "the file holds " + std::to_string(qs.size()) +
                                " questions (exactly 15 are needed: " + std::to_string(base + 1) + ".." +
                                std::to_string(base + questions_per_file) + ")");
    std::vector<Record> records;
    std::set<int> asked;
    for (std::size_t i = 0; i < qs.size(); ++i) {
        const QuestionSource& q = qs[i];
        int expected = base + static_cast<int>(i) + 1;
        if (q.number != expected)
            out.error(qpath, q.line, "question number " + std::to_string(q.number) + " where question " +
                                         std::to_string(expected) + " belongs (questions in order, " +
                                         std::to_string(base + 1) + ".." + std::to_string(base + 15) + ")");
        if (q.portion != 0) {
            // Question 17 in file 2 must name portion 17 - 15 = 2. passage_words labels that
            // portion 16 + 2 - 1 = 17, so the number printed in the passage agrees with the
            // question that asks about it.
            if (q.portion != q.number - base)
                out.error(qpath, q.line, "question " + std::to_string(q.number) + " asks about portion " +
                                             std::to_string(q.portion) + ", but question " +
                                             std::to_string(q.number) + " goes with portion " +
                                             std::to_string(q.number - base));
            else if (passage && std::find(passage->portions.begin(), passage->portions.end(), q.portion) ==
                                    passage->portions.end())
                out.error(qpath, q.line, "question " + std::to_string(q.number) + " asks about portion " +
                                             std::to_string(q.portion) + ", which the passage does not mark");
            // A portion named by the wrong question still counts as asked about, so it does not
            // get a warning on top of the error.
            asked.insert(q.portion);
        }
        records.push_back(render_question(q, passage_number, qpath, out));
    }
    if (passage)
        for (int n : passage->portions)
            if (!asked.count(n))
                out.warning(ppath, 0, "portion " + std::to_string(n) + " is marked but no question names it");
    return records;
}

// A question file longer than the loader holds, with its longest questions named.
void report_too_long(const std::string& qpath, const std::string& stem, std::size_t lines, int max_lines,
                     const std::vector<Record>& records, Findings& out) {
    std::string longest;
    // Sorts pointers, so the records stay in question order and no text is copied.
    std::vector<const Record*> by_length;
    for (const Record& r : records) by_length.push_back(&r);
    std::sort(by_length.begin(), by_length.end(),
              [](const Record* a, const Record* b) { return record_length(*a) > record_length(*b); });
    for (std::size_t i = 0; i < by_length.size() && i < 3; ++i)
        longest += (i ? ", " : "") + std::to_string(by_length[i]->question_number) + " (" +
                   std::to_string(record_length(*by_length[i])) + ")";
    // The caller must have found `lines` to be above `max_lines`: the subtraction is unsigned and
    // would wrap round to a huge number otherwise.
    out.error(qpath, 0, stem + ".dat would have " + std::to_string(lines) + " lines, " +
                            std::to_string(lines - max_lines) + " too many (the loader holds " +
                            std::to_string(max_lines) + ", about 26 a question); longest questions, in lines: " +
                            longest);
}

// Test file k: its passage (.p1) and its questions (.dat). The records go to
// `all` when the file has no error.
bool compile_test_file(int k, const fs::path& src, const fs::path& dst, std::vector<Record>& all, Findings& out,
                       std::ostream* summary) {
    const std::string stem = test_stem(k);
    const int passage_number = first_passage + k - 1;
    const std::string ppath = (src / "passages" / (stem + ".yaml")).string();
    const std::string qpath = (src / "questions" / (stem + ".yaml")).string();
    // Remembered so that only errors from this test file decide whether it is written; those of
    // earlier files do not count against it.
    const int errors_before = out.errors();

    auto ptext = read_source_file(ppath);
    auto qtext = read_source_file(qpath);
    if (!ptext) out.error(ppath, 0, "missing source: every passage of the test is needed");
    if (!qtext) out.error(qpath, 0, "missing source: every question file of the test is needed");

    // Stays empty when the passage source is missing. The questions are rendered all the same,
    // with a null passage, which turns off the checks against its portions.
    RenderedPassage passage;
    if (ptext) {
        if (auto p = parse_passage(*ptext, ppath, out)) passage = render_passage(*p, passage_number, ppath, out);
    }
    std::vector<Record> records;
    if (qtext)
        records = render_test_questions(parse_questions(*qtext, qpath, out), k, passage_number,
                                        ptext ? &passage : nullptr, qpath, ppath, out);
    char free_line[64];
    // File 2 gives (2 - 1) * 15 + 1 = 16 and 2 * 15 = 30, so the line ends in "16-30".
    std::snprintf(free_line, sizeof free_line, "ZEL ENGLISH TEST #2 QUESTIONS %d-%d", (k - 1) * 15 + 1, k * 15);
    std::vector<std::string> qlines = question_file_lines(test_layout(), passage_number, free_line, records);
    const int max_lines = test_layout().max_file_lines;
    // Printed before the error test, so the sizes of a failed file are shown too. One line is
    // taken off the passage for its title, but not from an empty list, where the unsigned
    // subtraction would wrap.
    if (summary && !records.empty())
        *summary << stem << ".dat: " << qlines.size() << " lines (at most " << max_lines << "), "
                 << (qtext ? records.size() : 0) << " questions; " << stem << ".p1: "
                 << (passage.lines.empty() ? 0 : passage.lines.size() - 1) << " passage lines (at most "
                 << passage_max_lines << ")\n";
    // Has to come before the comparison below, since the error it adds is what stops an overlong
    // file from being written.
    if (static_cast<int>(qlines.size()) > max_lines) report_too_long(qpath, stem, qlines.size(), max_lines, records, out);
    // One error in either source holds back both files, so a passage is not written without the
    // questions that belong to it. Files already in the output folder are left as they are.
    if (out.errors() != errors_before) return false;
    write_data_lines((dst / (stem + ".p1")).string(), passage.lines, out);
    write_data_lines((dst / (stem + ".dat")).string(), qlines, out);
    // Files are compiled in the order 1 to 5 and each appends its records here, which puts the
    // answer key in question order.
    all.insert(all.end(), records.begin(), records.end());
    return true;
}

// Each help file is judged by its own errors, so a faulty one does not hold back the others. The
// source name is the data file's name with ".txt" added, as in "menu1.hlp.txt".
void compile_help_files(const fs::path& src, const fs::path& dst, Findings& out) {
    for (const HelpFile& h : help_files()) {
        const std::string path = (src / "help" / (std::string(h.name) + ".txt")).string();
        auto text = read_source_file(path);
        if (!text) {
            out.error(path, 0, "missing source of help file " + std::string(h.name));
            continue;
        }
        const int errors_before = out.errors();
        auto lines = help_file_lines(parse_help(*text, path, out), h, path, out);
        if (out.errors() == errors_before) write_data_lines((dst / h.name).string(), lines, out);
    }
}

// The starting score file, byte for byte.
void copy_score_file(const fs::path& src, const fs::path& dst, Findings& out) {
    const std::string score = (src / "se_zel.dat").string();
    auto bytes = read_source_file(score);
    if (!bytes) {
        out.error(score, 0, "missing starting score file");
        return;
    }
    // An error code converts to true when it holds an error, so the branch is taken on failure.
    if (std::error_code err = write_file_atomic((dst / "se_zel.dat").string(), *bytes))
        out.error((dst / "se_zel.dat").string(), 0, "cannot write: " + err.message());
}

}  // namespace

void compile_course(const std::string& src_dir, const std::string& out_dir, Findings& out,
                    std::ostream* summary) {
    // The order matters in one place: the test files must be compiled before the answer key, which
    // is made from their records. A failure in one part is recorded and the next part still runs.
    const fs::path src(src_dir), dst(out_dir);
    std::error_code ec;
    // With the error_code argument a failure is returned and not thrown. A folder that already
    // exists is no error.
    fs::create_directories(dst, ec);
    if (ec) {
        out.error(out_dir, 0, "cannot create the output folder: " + ec.message());
        return;
    }
    std::vector<Record> all;
    bool all_ok = true;
    // Goes on after a file that fails, so one run reports the problems of all five.
    for (int k = 1; k <= test_files; ++k)
        if (!compile_test_file(k, src, dst, all, out, summary)) all_ok = false;
    // The key is one run of digits with no question numbers, so a missing record would shift every
    // answer after it. It is therefore written only when all five files compiled and gave 5 * 15 =
    // 75 records.
    if (all_ok && static_cast<int>(all.size()) == test_questions) {
        if (std::error_code err = write_text_file_atomic((dst / "ze_zel.dat").string(), key_file_text(all)))
            out.error((dst / "ze_zel.dat").string(), 0, "cannot write: " + err.message());
    } else {
        // Just a warning, because the errors that caused it have already been counted.
        out.warning((dst / "ze_zel.dat").string(), 0, "not written: it needs all 75 questions without errors");
    }
    compile_drills(src_dir, out_dir, out, summary);
    compile_help_files(src, dst, out);
    copy_score_file(src, dst, out);
}

}  // namespace zel::tools
