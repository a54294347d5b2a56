/*
 * A course folder is checked file by file, and what is wrong is collected in a Findings object, so
 * a bad file does not stop the checks of the others. Text files pass through read_data_file, which
 * turns bytes into lines the way the programs see them, while the logo is examined as raw bytes.
 * check_course is the widest entry point: it runs the test's question files first, because they
 * fill the record facts that the key file is compared with. The question texts gathered on the
 * way, from the test and from the skill builder, go to the content rules at the very end.
 */
#include "check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "check_support.h"
#include "dos_file.h"
#include "skill_topics.h"
#include "text.h"

namespace zel::tools {

namespace fs = std::filesystem;

DataFile read_data_file(const std::string& path) {
    DataFile f;
    FileBytes read = read_bounded(path, data_file_limit);
    f.unreadable = read.unreadable;
    // With found still false, an empty unreadable tells the caller that the file does not exist;
    // otherwise it holds the reason.
    if (!read.bytes) return f;
    const auto& bytes = read.bytes;
    f.found = true;
    std::string raw(bytes->begin(), bytes->end());
    // The text is cut at Ctrl-Z before anything else looks at it, so line ends behind the mark can
    // neither add lines nor set lone_lf.
    std::size_t end = raw.find('\x1A');
    if (end != std::string::npos) raw.resize(end);
    // Line ends are judged on the raw bytes, before the DOS text conversion. In "a\r\nb\n" the
    // second newline has no CR before it and sets the flag; a newline at index 0 has nothing
    // before it and counts as lone too.
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) f.lone_lf = true;
    f.text = from_dos_text(raw);
    std::string cur;
    for (char c : f.text) {
        if (c == '\n') {
            f.lines.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // A last line without its newline still counts: "a\nb" gives two lines and "a\n" gives one.
    // Blank lines in between are kept, so indices match the file's line numbers.
    if (!cur.empty()) f.lines.push_back(cur);
    return f;
}

// ---------------------------------------------------------------- passages

void check_passage_file(const std::string& path, Findings& out) {
    std::optional<DataFile> file = read_checked(path, out);
    if (!file) return;
    const DataFile& f = *file;
    if (f.lines.empty()) {
        out.error(path, 0, "empty passage file (line 1 must hold the number of lines)");
        return;
    }
    check_line_lengths(path, f, passage_line_chars, "the lines after it move down", out);
    FieldRead nread = read_field(f.lines[0], 0);
    const int after = static_cast<int>(f.lines.size()) - 1;
    if (!nread.digits)
        out.error(path, 1, "line 1 must begin with the number of passage lines");
    else if (nread.value != after)
        out.error(path, 1, "line 1 says " + n2s(nread.value) + " lines, the file has " +
                               n2s(after) + " after line 1 (they must agree)");
    if (nread.value > passage_max_lines || after > passage_max_lines)
        out.error(path, passage_max_lines + 2 <= static_cast<int>(f.lines.size()) ? passage_max_lines + 2 : 1,
                  "passage of " + n2s(std::max(nread.value, after)) +
                      " lines (at most " + n2s(passage_max_lines) +
                      " after line 1: the loader keeps 79 lines)");
    // The passage window scrolls one line at a time and draws only the new
    // line, so every line must leave the colour as it found it.
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        check_lines_markup(path, static_cast<int>(i) + 1, {f.lines[i]}, "passage line", out);
}

// ---------------------------------------------------------------- help files

void check_help_file(const std::string& path, const HelpFile& help, Findings& out) {
    std::optional<DataFile> file = read_checked(path, out);
    if (!file) return;
    const DataFile& f = *file;
    const int n = static_cast<int>(f.lines.size());
    if (n > help_max_lines)
        out.error(path, help_max_lines + 1, "the file has " + n2s(n) + " lines: lines after the " +
                                                n2s(help_max_lines) + "th are never read (at most " +
                                                n2s(help_max_lines) + ")");
    check_line_lengths(path, f, help_line_chars, "the page index no longer matches", out);
    // This must come before the page index is taken from f.lines[0], which does not exist in an
    // empty file.
    if (n == 0) {
        out.error(path, 0, "empty help file: no page index");
        return;
    }
    const std::string& index = f.lines[0];
    // Lines past help_max_lines are not loaded, so a page may not reach into them even if the file
    // has them.
    const int loaded = std::min(n, help_max_lines);
    for (int p : help.pages) {
        // The index line has three-character fields, first lines from column 0 and last lines from
        // column 27. For page 2 the two fields are at columns 6 and 33, counted from 0.
        std::size_t c1 = 3 * static_cast<std::size_t>(p), c2 = 27 + 3 * static_cast<std::size_t>(p);
        Checked first = checked_field(path, 1, index, c1, "page " + n2s(p) + " first line", out);
        Checked last = checked_field(path, 1, index, c2, "page " + n2s(p) + " last line", out);
        // Both fields are read before giving up, so that errors in either one are reported; their
        // values mean nothing once ok is false.
        if (!first.ok || !last.ok) continue;
        if (first.value < 2 || last.value < first.value || last.value > loaded) {
            out.error(path, 1, "page " + n2s(p) + " is lines " + n2s(first.value) + ".." +
                                   n2s(last.value) + ": it must be a range within lines 2.." +
                                   n2s(loaded));
            continue;
        }
        std::vector<std::string> page = slice(f.lines, first.value, last.value - first.value + 1);
        // The same page may be shown by several programs whose windows differ in size, so it has
        // to fit each of them.
        for (const HelpWindow& w : help.windows) {
            if (static_cast<int>(page.size()) > w.rows)
                out.error(path, first.value, "page " + n2s(p) + " has " +
                                                 n2s(static_cast<long>(page.size())) + " lines; " +
                                                 w.program + "'s help window shows " + n2s(w.rows));
            check_width(path, first.value, page, w.cols, std::string("page ") + n2s(p) + " (" + w.program + ")", out);
        }
        check_lines_markup(path, first.value, page, "page " + n2s(p), out);
    }
}

// ---------------------------------------------------------------- ze_zel.dat

void check_key_file(const std::string& path, const std::map<int, RecordFacts>& facts,
                    Findings& out) {
    DataFile f = read_data_file(path);
    if (!f.found) {
        out.error(path, 0, f.unreadable.empty() ? "missing" : f.unreadable);
        return;
    }
    // Only the first newline separates title and digits. Whatever follows stays one string, so a
    // line break among the digits is counted and reported as a wrong character.
    std::size_t nl = f.text.find('\n');
    if (nl == std::string::npos) {
        out.error(path, 1, "no line end after the title line: the digits must follow it");
        return;
    }
    if (static_cast<int>(nl) > key_title_chars)
        out.error(path, 1, "title line of " + n2s(static_cast<long>(nl)) + " characters: it is read "
                           "with a 24-byte limit (at most " + n2s(key_title_chars) +
                           " plus the line end)");
    std::string digits = f.text.substr(nl + 1);
    // One newline after the 150 digits is accepted and removed, so that the length test below does
    // not complain about it.
    if (digits.size() == 151 && digits.back() == '\n') digits.pop_back();  // harmless
    if (digits.size() != 2 * test_questions)
        out.error(path, 2, "after line 1 there are " + n2s(static_cast<long>(digits.size())) +
                               " characters; exactly 150 digits are needed (75 key, 75 items, no "
                               "separators)");
    // A wrong length does not end the check: the digits that are there are still compared, up to
    // the shorter of the two lengths.
    for (std::size_t i = 0; i < digits.size() && i < 2 * test_questions; ++i) {
        char ch = digits[i];
        // The key digits come first, then the item digits, both in question order. With 75
        // questions, index 0 is the key of question 1, index 75 the item of question 1 and index
        // 149 the item of question 75.
        int q = static_cast<int>(i % test_questions) + 1;
        bool key = i < test_questions;
        std::string what = std::string(key ? "key" : "item") + " digit of question " + n2s(q);
        if (ch < '0' || ch > '9') {
            out.error(path, 2, what + " is not a digit (" +
                                   (ch == '\n' ? std::string("a line end") : std::string(1, ch)) + ")");
            continue;
        }
        int value = ch - '0';
        if (key ? (value < 1 || value > 4) : (value < 1 || value > 6))
            out.error(path, 2, what + " is " + n2s(value) + " (" + (key ? "1..4" : "1..6") + ")");
        auto it = facts.find(q);
        // Without facts for the question there is nothing to compare with, and the range test
        // above is all that applies.
        if (it == facts.end()) continue;
        int want = key ? it->second.correct_choice : it->second.topic_number;
        if (value != want)
            out.error(path, 2, what + " is " + n2s(value) + ", the question's record says " +
                                   (key ? "correct_choice " : "topic_number ") + n2s(want));
    }
}

// ---------------------------------------------------------------- logo, score file

void check_logo_file(const std::string& path, Findings& out) {
    // The exact picture size is also the reading limit: a larger file comes back without bytes and
    // with a reason, so the size test below catches the shorter ones.
    FileBytes read = read_bounded(path, logo_bytes);
    if (!read.bytes) {
        out.error(path, 0, read.unreadable.empty() ? "missing" : read.unreadable);
        return;
    }
    const auto& bytes = read.bytes;
    if (bytes->size() != logo_bytes) {
        out.error(path, 0, "the picture is " + n2s(static_cast<long>(bytes->size())) +
                               " bytes (exactly " + n2s(logo_bytes) + ": CGA memory of mode 4)");
        return;
    }
    // Each half of 8192 bytes holds 8000 bytes of picture, which leaves 192 bytes over: 8000..8191
    // and 16192..16383. Indexing that far relies on the size test above.
    for (std::size_t half : {std::size_t{0}, std::size_t{8192}})
        for (std::size_t i = half + 8000; i < half + 8192; ++i)
            if ((*bytes)[i] != 0) {
                out.warning(path, 0, "bytes " + n2s(static_cast<long>(half + 8000)) + ".." +
                                         n2s(static_cast<long>(half + 8191)) +
                                         " lie outside the picture and should be 0");
                // Leaves the inner loop only, so each half gives at most one warning however many
                // bytes are set.
                break;
            }
}

void check_score_file(const std::string& path, Findings& out) {
    std::optional<DataFile> file =
        read_checked(path, out, "missing: every program but prepname needs a score file to start");
    if (!file) return;
    const DataFile& f = *file;
    // The test for an empty string is needed because all_of is true when there is nothing to look
    // at.
    auto all_digits = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (f.lines.size() < 6) {
        out.error(path, 0, "the file has " + n2s(static_cast<long>(f.lines.size())) +
                               " lines (name, time, time, status, spare, answers)");
        return;
    }
    if (f.lines.size() > 6) out.error(path, 7, "lines after the answer line");
    const std::string& name = f.lines[0];
    if (name.empty() || name.size() > 22)
        out.error(path, 1, "name of " + n2s(static_cast<long>(name.size())) + " characters (1..22)");
    for (int i : {1, 2})
        if (f.lines[static_cast<std::size_t>(i)].size() != 4 || !all_digits(f.lines[static_cast<std::size_t>(i)]))
            out.error(path, i + 1, "time left \"" + f.lines[static_cast<std::size_t>(i)] + "\" is not four digits (\"%04d\")");
    if (f.lines[1] != f.lines[2]) out.warning(path, 3, "the two time lines differ");
    const std::string& status = f.lines[3];
    if (status != "0" && status != "1" && status != "4" && status != "5" && status != "8")
        out.error(path, 4, "status \"" + status + "\" is none of 0, 1, 4, 5, 8");
    // The format %02d pads but does not cut, so 7 is written as "07" while 123 stays "123"; hence
    // a minimum length and no maximum.
    if (f.lines[4].size() < 2 || !all_digits(f.lines[4]))
        out.error(path, 5, "spare \"" + f.lines[4] + "\" is not a number of at least two digits (\"%02d\")");
    const std::string& answers = f.lines[5];
    if (answers.size() != 75 && answers.size() != 85)
        out.error(path, 6, "answer line of " + n2s(static_cast<long>(answers.size())) +
                               " characters (75, or 85 as the tutorial writes it)");
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (std::string("012349").find(answers[i]) == std::string::npos) {
            out.error(path, 6, "answer " + n2s(static_cast<long>(i) + 1) + " is \"" +
                                   std::string(1, answers[i]) + "\" (0, 1..4 or 9)");
            // One bad character is enough: a shifted or damaged line would otherwise give an error
            // for nearly every answer.
            break;
        }
    // This looks at the text because the split into lines has already dropped the final newline.
    if (!f.text.empty() && f.text.back() == '\n')
        out.warning(path, 6, "a line end after the answers (the programs write none)");
}

// ---------------------------------------------------------------- course folder

void check_course(const std::string& dir, Findings& out) {
    const fs::path d(dir);
    auto path = [&](const std::string& name) { return (d / name).string(); };
    if (!fs::is_directory(d)) {
        out.error(dir, 0, "not a folder");
        return;
    }
    // Shared by all the test's question files and keyed by question number; check_key_file reads
    // it after the loop has filled it.
    std::map<int, RecordFacts> facts;
    std::vector<QuestionFileItems> questions;
    for (int k = 1; k <= test_files; ++k) {
        const std::string stem = test_stem(k);
        const std::string passage = path(stem + ".p1");
        check_passage_file(passage, out);
        QuestionFileRules rules;
        rules.layout = &test_layout();
        // Question numbers run on across the files: file 1 starts at 1 and file 2 at
        // questions_per_file + 1. The passage number advances by one per file in the same way.
        rules.first_number = (k - 1) * questions_per_file + 1;
        rules.own_passage = first_passage + k - 1;
        rules.letters_by_parity = true;
        QuestionFileItems file{path(stem + ".dat"), check_question_file(path(stem + ".dat"), rules, facts, out)};
        // The passage is read a second time, since check_passage_file reports findings but returns
        // no lines. If the file is missing, p.lines is empty and the error has already been noted.
        const DataFile p = read_data_file(passage);
        add_passage_portions(file.items, passage_portions(p.lines, rules.first_number,
                                                          rules.first_number + questions_per_file - 1));
        questions.push_back(std::move(file));
    }
    check_key_file(path("ze_zel.dat"), facts, out);
    for (const HelpFile& h : help_files()) check_help_file(path(h.name), h, out);
    check_logo_file(path("zellogo.pic"), out);
    check_score_file(path("se_zel.dat"), out);

    // The returned vector lives until the loop ends, so its elements can be moved out. They follow
    // the test's questions, and the content rules then see both sets together.
    for (QuestionFileItems& f : check_skill_files(dir, out)) questions.push_back(std::move(f));
    check_item_rules(questions, out);
}

// ---------------------------------------------------------------- skill builder

std::vector<QuestionFileItems> check_skill_files(const std::string& dir, Findings& out) {
    std::vector<QuestionFileItems> questions;
    const fs::path d(dir);
    auto path = [&](const std::string& name) { return (d / name).string(); };

    // The menu's ranges against the programs' file tables.
    for (const zel::SkillTopic& t : zel::skill_topics) {
        const SkillProgram* program = skill_program(t.program);
        const std::string option =
            std::string("the skill builder menu's ") + topic_name(std::atoi(t.topic));
        // An unknown program number has no file table, so this must be settled before program is
        // dereferenced below.
        if (!program) {
            out.error(dir, 0, option + " starts program number " + n2s(t.program) +
                                  ", which is no exercise program");
            continue;
        }
        // The menu keeps its ranges as text, and both ends are included: "3" to "5" checks files
        // 3, 4 and 5 and reports each one outside the program's table.
        for (int f = std::atoi(t.first_file); f <= std::atoi(t.last_file); ++f)
            if (f < program->first_file || f > program->last_file)
                out.error(dir, 0, option + " starts " + program->name + " on file " + n2s(f) +
                                      ", which its question-file table does not name");
    }

    struct Naming {
        int file_index;  // the question file
        int line;        // the header of its record
    };
    std::map<int, Naming> named;  // passage -> the first record that names it
    for (const SkillFile& s : skill_files()) {
        const std::string p = path(skill_stem(s.index) + ".dat");
        if (!fs::exists(p)) {
            out.error(p, 0, std::string("missing: the skill builder menu starts ") +
                                s.program->name + " on it (" + topic_name(s.topic) + ")");
            continue;
        }
        QuestionFileRules rules;
        rules.layout = s.layout;
        rules.expected_records = s.questions;
        rules.fewer_ok = s.last_of_range;
        rules.first_number = s.first_number;
        rules.letters_by_parity = true;
        rules.topic = s.topic;
        // A new map for each file, so the loop below sees the passages named by this file's
        // records alone.
        std::map<int, RecordFacts> facts;
        questions.push_back({p, check_question_file(p, rules, facts, out)});
        // A passage number outside 1..skill_passages, such as the default 0, is passed over here.
        // emplace leaves an existing entry alone, so the first record to name a passage stays on
        // file for the error message below.
        for (const auto& [q, fact] : facts)
            if (fact.passage_number >= 1 && fact.passage_number <= skill_passages)
                named.emplace(fact.passage_number, Naming{s.index, fact.line});
    }
    // Runs after all question files, when named is complete. A passage file nobody names gives a
    // warning, a named one that is missing gives an error at the record naming it, and a number
    // with neither file nor record passes silently.
    for (int i = 1; i <= skill_passages; ++i) {
        const std::string p = path(skill_stem(i) + ".pas");
        auto it = named.find(i);
        if (fs::exists(p)) {
            check_passage_file(p, out);
            if (it == named.end()) out.warning(p, 0, "no STRATEGY question names this passage");
        } else if (it != named.end()) {
            out.error(path(skill_stem(it->second.file_index) + ".dat"), it->second.line,
                      "passage_number " + n2s(i) + " names " + skill_stem(i) +
                          ".pas, which is missing");
        }
    }
    return questions;
}

}  // namespace zel::tools
