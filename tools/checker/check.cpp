#include "check.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "dos_file.h"
#include "skill_topics.h"
#include "text.h"

namespace zel::tools {

namespace fs = std::filesystem;

namespace {

std::string n2s(long v) { return std::to_string(v); }

void note_line_ends(const std::string& path, const DataFile& f, Findings& out) {
    if (f.lone_lf)
        out.warning(path, 0, "lines end in LF alone; DOS data files end their lines in CR LF");
}

// Lines longer than the loader takes are split into two slots.
void check_line_lengths(const std::string& path, const DataFile& f, int limit,
                        const std::string& why, Findings& out) {
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        if (static_cast<int>(f.lines[i].size()) > limit)
            out.error(path, static_cast<int>(i) + 1,
                      "line is " + n2s(static_cast<long>(f.lines[i].size())) +
                          " characters: the loader splits it and " + why + " (at most " +
                          n2s(limit) + " plus the line end)");
}

// A three-character field: blanks then digits, and the digits may not run
// on into the next field (the programs read up to the first non-digit).
struct Checked {
    int value = 0;
    bool ok = true;
};
Checked checked_field(const std::string& path, int line_no, const std::string& line,
                      std::size_t col, const std::string& name, Findings& out) {
    Checked c;
    std::string cell = col < line.size() ? line.substr(col, 3) : "";
    for (char ch : cell)
        if (ch != ' ' && (ch < '0' || ch > '9')) {
            out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) +
                                         ") is \"" + cell + "\", not a number");
            c.ok = false;
            return c;
        }
    FieldRead r = read_field(line, col);
    if (r.digits && r.end > col + 3) {
        out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) +
                                     ") runs into the next field: it reads as " + n2s(r.value) +
                                     " (three characters a field)");
        c.ok = false;
    }
    bool seen_digit = false;
    for (char ch : cell) {
        if (ch != ' ') seen_digit = true;
        else if (seen_digit) {
            out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) + ") \"" +
                                         cell + "\" is not right-aligned");
            c.ok = false;
            break;
        }
    }
    c.value = r.value;
    return c;
}

const char* field_name(Field f) {
    switch (f) {
        case Field::stem_count: return "stem_count";
        case Field::block1: return "block_count 1";
        case Field::block2: return "block_count 2";
        case Field::block3: return "block_count 3";
        case Field::block4: return "block_count 4";
        case Field::hint_count: return "hint_count";
        case Field::question_number: return "question_number";
        case Field::correct_choice: return "correct_choice";
        case Field::row1: return "choice_rows 1";
        case Field::row2: return "choice_rows 2";
        case Field::row3: return "choice_rows 3";
        case Field::row4: return "choice_rows 4";
        case Field::passage_number: return "passage_number";
        case Field::unused: return "unused field";
        case Field::answer_set: return "answer_set";
        case Field::topic_number: return "topic_number";
    }
    return "field";
}

struct ParsedRecord {
    int line = 0;  // header line
    std::map<Field, int> v;
    int length = 0;
    std::vector<int> blocks;
    int hint = 0;
};

void check_lines_markup(const std::string& path, int first_line,
                        const std::vector<std::string>& lines, const std::string& what,
                        Findings& out) {
    MarkupProblem m = check_markup(lines);
    if (!m.ok) out.error(path, first_line + m.line, what + ": " + m.what);
}

void check_width(const std::string& path, int first_line, const std::vector<std::string>& lines,
                 int cols, const std::string& what, Findings& out) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int w = visible_width(lines[i]);
        if (w > line_room(cols))
            out.error(path, first_line + static_cast<int>(i),
                      what + " line is " + n2s(w) + " columns wide (at most " + n2s(line_room(cols)) +
                          ": the window shows " + n2s(cols) + " and a full line loses its newline)");
    }
}

std::vector<std::string> slice(const std::vector<std::string>& lines, int first, int count) {
    std::vector<std::string> s;
    for (int i = 0; i < count; ++i)
        if (first - 1 + i >= 0 && first - 1 + i < static_cast<int>(lines.size()))
            s.push_back(lines[static_cast<std::size_t>(first - 1 + i)]);
    return s;
}

}  // namespace

namespace {

struct FileBytes {
    std::optional<std::vector<uint8_t>> bytes;
    std::string unreadable;   // why there are none, for a file that is there
};

// At most `limit` bytes of a regular file; more than that counts as unreadable.
FileBytes read_bounded(const std::string& path, std::size_t limit) {
    FileBytes r;
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return r;
    if (!fs::is_regular_file(st)) {
        r.unreadable = "not a regular file: the programs cannot open it";
        return r;
    }
    r.bytes = read_binary_file(path, limit + 1);
    if (!r.bytes) {
        r.unreadable = "cannot be read";
    } else if (r.bytes->size() > limit) {
        r.unreadable = "more than " + n2s(static_cast<long>(limit)) + " bytes, more than the programs read";
        r.bytes.reset();
    }
    return r;
}

}  // namespace

DataFile read_data_file(const std::string& path) {
    DataFile f;
    FileBytes read = read_bounded(path, data_file_limit);
    f.unreadable = read.unreadable;
    if (!read.bytes) return f;
    const auto& bytes = read.bytes;
    f.found = true;
    std::string raw(bytes->begin(), bytes->end());
    std::size_t end = raw.find('\x1A');
    if (end != std::string::npos) raw.resize(end);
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
    if (!cur.empty()) f.lines.push_back(cur);
    return f;
}

namespace {

// Reads a data file to check it: a missing file is an error (`missing` says
// so), lone LF line ends are a warning. Nothing when the file is missing.
std::optional<DataFile> read_checked(const std::string& path, Findings& out,
                                     const std::string& missing = "missing") {
    DataFile f = read_data_file(path);
    if (!f.found) {
        out.error(path, 0, f.unreadable.empty() ? missing : f.unreadable);
        return std::nullopt;
    }
    note_line_ends(path, f, out);
    return f;
}

}  // namespace

// ---------------------------------------------------------------- question files

void check_question_file(const std::string& path, const QuestionFileRules& rules,
                         std::map<int, RecordFacts>& facts, Findings& out) {
    const QuestionLayout& layout = *rules.layout;
    const DisplayLimits& lim = layout.limits;
    std::optional<DataFile> file = read_checked(path, out);
    if (!file) return;
    const DataFile& f = *file;
    const int n = static_cast<int>(f.lines.size());
    if (n > layout.max_file_lines)
        out.error(path, layout.max_file_lines + 1,
                  "the file has " + n2s(n) + " lines: the loader stops and keeps the previous "
                  "file's start table (at most " + n2s(layout.max_file_lines) + ")");
    check_line_lengths(path, f, question_line_chars, "every count after it is off", out);
    if (n < 3) {
        out.error(path, 0, "no question records (records start on line 3)");
        return;
    }

    // Walk the records by their own headers.
    std::vector<ParsedRecord> records;
    bool walk_complete = true;
    int L = 3;
    while (L <= n) {
        const std::string& h = f.lines[static_cast<std::size_t>(L - 1)];
        ParsedRecord r;
        r.line = L;
        bool ok = true;
        for (const HeaderField& hf : layout.fields) {
            Checked c = checked_field(path, L, h, static_cast<std::size_t>(hf.offset),
                                      field_name(hf.field), out);
            ok = ok && c.ok;
            r.v[hf.field] = c.value;
        }
        const int s = r.v[Field::stem_count];
        static const Field block_fields[4] = {Field::block1, Field::block2, Field::block3,
                                              Field::block4};
        int length = 1 + s;
        for (int b = 0; b < layout.blocks; ++b) {
            r.blocks.push_back(r.v[block_fields[b]]);
            length += r.v[block_fields[b]];
        }
        if (layout.has_hint_block) {
            r.hint = r.v[Field::hint_count];
            length += r.hint;
        }
        r.length = length;
        if (!ok || s <= 0) {
            out.error(path, L, s <= 0 && ok ? "stem_count is " + n2s(s) + ": a record header "
                                                  "was expected here (stem of at least 1 line)"
                                            : "record header unreadable; the records after "
                                              "it are not checked");
            walk_complete = false;
            break;
        }
        if (L + length - 1 > n) {
            out.error(path, L, "record of " + n2s(length) + " lines (header + stem + blocks) "
                               "runs past the end of the file (line " + n2s(n) + ")");
            walk_complete = false;
            break;
        }
        records.push_back(r);
        L += length;
        if (static_cast<int>(records.size()) == questions_per_file && L <= n) {
            out.error(path, L, "lines after the 15th record: a question file holds at most "
                               "15 questions");
            break;
        }
    }

    // The index line against the real record lengths: the loader finds
    // every record from it, the programs read each record by its header.
    const std::string& index = f.lines[0];
    const int R = static_cast<int>(records.size());
    for (int j = 0; j < 14; ++j) {
        if (!walk_complete && j >= R) break;
        std::size_t col = 3 + 3 * static_cast<std::size_t>(j);
        Checked c = checked_field(path, 1, index, col, "index field " + n2s(j + 1), out);
        if (!c.ok) continue;
        const bool has_next = j + 1 < R || !walk_complete;
        int expect = has_next ? records[static_cast<std::size_t>(j)].length : 0;
        if (c.value == expect) continue;
        if (!has_next)
            out.error(path, 1, "index field " + n2s(j + 1) + " (column " +
                                   n2s(static_cast<long>(col)) + ") is " + n2s(c.value) +
                                   " but the file has " + n2s(R) +
                                   " records: from the last record's field on it must be 0 or blank");
        else
            out.error(path, 1, "index field " + n2s(j + 1) + " (column " +
                                   n2s(static_cast<long>(col)) + ") is " + n2s(c.value) +
                                   ", record " + n2s(j + 1) + " (line " +
                                   n2s(records[static_cast<std::size_t>(j)].line) + ") has " +
                                   n2s(expect) + " lines");
    }

    if (R != rules.expected_records && !(rules.fewer_ok && R < rules.expected_records))
        out.error(path, 0, "the file holds " + n2s(R) + " question records (" +
                               n2s(rules.expected_records) + " expected)");

    for (int p = 0; p < R; ++p) {
        const ParsedRecord& r = records[static_cast<std::size_t>(p)];
        auto v = [&](Field fl) {
            auto it = r.v.find(fl);
            return it == r.v.end() ? 0 : it->second;
        };
        const int q = v(Field::question_number);
        const std::string what = "question " + n2s(q);
        const int s = v(Field::stem_count);
        const int c = v(Field::correct_choice);
        const int set = v(Field::answer_set);
        const int topic = v(Field::topic_number);

        if (rules.first_number) {
            int expected = rules.first_number + p;
            if (q != expected)
                out.error(path, r.line, "question_number is " + n2s(q) + " where question " +
                                            n2s(expected) + " belongs (this file holds " +
                                            n2s(rules.first_number) + ".." +
                                            n2s(rules.first_number + rules.expected_records - 1) +
                                            " in order)");
        } else if (q < 1 || q > 99) {
            out.error(path, r.line, "question_number " + n2s(q) + " out of range (1..99)");
        }
        if (c < 1 || c > 4) out.error(path, r.line, what + ": correct_choice " + n2s(c) + " out of range (1..4)");
        if (set != 0 && set != 1)
            out.error(path, r.line, what + ": answer_set " + n2s(set) + " out of range (0 A B C D, 1 F G H J)");
        else if (rules.letters_by_parity && set != (q % 2 == 1 ? 0 : 1))
            out.warning(path, r.line, what + ": answer_set " + n2s(set) + " but odd questions use "
                                             "A B C D (0) and even ones F G H J (1)");
        if (topic < 1 || topic > 6)
            out.error(path, r.line, what + ": topic_number " + n2s(topic) + " out of range (1..6)");
        else if (rules.topic && topic != rules.topic)
            out.error(path, r.line, what + ": topic_number " + n2s(topic) + ", but the file " +
                                        "belongs to topic " + n2s(rules.topic) + " (" +
                                        topic_name(rules.topic) + ")");
        if (layout.has_passage) {
            int pn = v(Field::passage_number);
            if (rules.own_passage && (pn < first_passage || pn > first_passage + test_files - 1))
                out.error(path, r.line, what + ": passage_number " + n2s(pn) +
                                            " names no passage file (6..10)");
            else if (rules.own_passage && pn != rules.own_passage)
                out.warning(path, r.line, what + ": passage_number " + n2s(pn) +
                                              ", not this file's passage " + n2s(rules.own_passage));
            else if (!rules.own_passage && (pn < 0 || pn > skill_passages))
                out.error(path, r.line, what + ": passage_number " + n2s(pn) + " out of range (1.." +
                                            n2s(skill_passages) + ")");
            else if (!rules.own_passage && pn == 0)
                out.warning(path, r.line, what + ": passage_number 0 names no passage: the one "
                                                 "shown before stays on the screen");
        }
        if (facts.count(q) && rules.first_number)
            out.error(path, r.line, what + " appears twice in the test");
        facts[q] = {c, topic, layout.has_passage ? v(Field::passage_number) : 0, r.line};

        // Stem in the question window.
        const int stem_first = r.line + 1;
        std::vector<std::string> stem = slice(f.lines, stem_first, s);
        if (s > lim.stem_rows)
            out.error(path, r.line, what + ": stem of " + n2s(s) + " lines (the question window "
                                           "shows " + n2s(lim.stem_rows) + ")");
        check_width(path, stem_first, stem, lim.stem_cols, what + " stem", out);
        check_lines_markup(path, stem_first, stem, what + " stem", out);
        static const Field rows[4] = {Field::row1, Field::row2, Field::row3, Field::row4};
        int previous = -1;
        for (int i = 0; i < 4; ++i) {
            int row = v(rows[i]);
            std::string label = what + ": choice_rows " + n2s(i + 1) + " = " + n2s(row);
            if (row <= previous || row >= s || row >= lim.stem_rows) {
                out.error(path, r.line, label + " must lie in the stem (rows 0.." +
                                            n2s(std::min(s, lim.stem_rows) - 1) +
                                            ") below the previous choice's row");
            } else {
                const std::string& text = stem[static_cast<std::size_t>(row)];
                char letter = choice_letter(set, i + 1);
                if (text.empty() || text[0] != letter)
                    out.error(path, stem_first + row, label + ": the line there does not begin "
                                                      "with the choice letter " +
                                                      std::string(1, letter));
                else if (lim.pair_max_rows && row >= choice_box_first_row)
                    out.warning(path, stem_first + row,
                                label + ": in the explanation mode the choice box covers rows " +
                                    n2s(choice_box_first_row) + ".." + n2s(lim.stem_rows - 1) +
                                    ", hiding the best-answer mark there");
            }
            previous = std::max(previous, row);
        }

        // Explanation blocks and hint.
        int line = stem_first + s;
        std::vector<int> e;
        for (std::size_t b = 0; b < r.blocks.size(); ++b) {
            int count = r.blocks[b];
            e.push_back(count);
            std::string bw = what + " explanation " + n2s(static_cast<long>(b) + 1);
            std::vector<std::string> block = slice(f.lines, line, count);
            if (count == 0)
                out.error(path, r.line, bw + " is empty (every choice needs one; an empty "
                                             "block's heading falls outside the window)");
            if (count > lim.block_max_rows)
                out.error(path, r.line, bw + " has " + n2s(count) + " lines (the explanation "
                                             "window holds " + n2s(lim.block_max_rows) + ")");
            check_width(path, line, block, lim.block_cols, bw, out);
            check_lines_markup(path, line, block, bw, out);
            line += count;
        }
        if (lim.pair_max_rows && c >= 1 && c <= static_cast<int>(e.size())) {
            int ec = e[static_cast<std::size_t>(c - 1)];
            for (int g = 1; g <= static_cast<int>(e.size()); ++g) {
                if (g == c) continue;
                int need = ec + e[static_cast<std::size_t>(g - 1)] + 2;
                if (need > lim.pair_max_rows)
                    out.error(path, r.line, what + ": explanations " + n2s(c) + " (right) and " +
                                                n2s(g) + " (chosen) need " + n2s(need) +
                                                " rows in the explanation mode's window: e(c) + "
                                                "e(g) + 2 <= " + n2s(lim.pair_max_rows));
            }
            if (ec + 3 > lim.pair_max_rows)
                out.error(path, r.line, what + ": right explanation of " + n2s(ec) +
                                            " lines does not fit beside \"skipped\" (e(c) + 3 <= " +
                                            n2s(lim.pair_max_rows) + ")");
        }
        if (layout.has_hint_block) {
            std::vector<std::string> hint = slice(f.lines, line, r.hint);
            if (!lim.hint_cols && r.hint > 0)
                out.warning(path, r.line, what + ": hint_count " + n2s(r.hint) + ": " + layout.name +
                                              " counts these lines but never shows them");
            if (lim.hint_cols) {
                if (r.hint == 0) out.warning(path, r.line, what + ": no hint lines");
                if (r.hint > lim.hint_max_rows)
                    out.error(path, r.line, what + ": hint of " + n2s(r.hint) +
                                                " lines (the hint window holds " +
                                                n2s(lim.hint_max_rows) + ")");
                check_width(path, line, hint, lim.hint_cols, what + " hint", out);
            }
            check_lines_markup(path, line, hint, what + " hint", out);
        }
    }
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
    if (n == 0) {
        out.error(path, 0, "empty help file: no page index");
        return;
    }
    const std::string& index = f.lines[0];
    const int loaded = std::min(n, help_max_lines);
    for (int p : help.pages) {
        std::size_t c1 = 3 * static_cast<std::size_t>(p), c2 = 27 + 3 * static_cast<std::size_t>(p);
        Checked first = checked_field(path, 1, index, c1, "page " + n2s(p) + " first line", out);
        Checked last = checked_field(path, 1, index, c2, "page " + n2s(p) + " last line", out);
        if (!first.ok || !last.ok) continue;
        if (first.value < 2 || last.value < first.value || last.value > loaded) {
            out.error(path, 1, "page " + n2s(p) + " is lines " + n2s(first.value) + ".." +
                                   n2s(last.value) + ": it must be a range within lines 2.." +
                                   n2s(loaded));
            continue;
        }
        std::vector<std::string> page = slice(f.lines, first.value, last.value - first.value + 1);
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
    if (digits.size() == 151 && digits.back() == '\n') digits.pop_back();  // harmless
    if (digits.size() != 2 * test_questions)
        out.error(path, 2, "after line 1 there are " + n2s(static_cast<long>(digits.size())) +
                               " characters; exactly 150 digits are needed (75 key, 75 items, no "
                               "separators)");
    for (std::size_t i = 0; i < digits.size() && i < 2 * test_questions; ++i) {
        char ch = digits[i];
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
        if (it == facts.end()) continue;
        int want = key ? it->second.correct_choice : it->second.topic_number;
        if (value != want)
            out.error(path, 2, what + " is " + n2s(value) + ", the question's record says " +
                                   (key ? "correct_choice " : "topic_number ") + n2s(want));
    }
}

// ---------------------------------------------------------------- logo, score file

void check_logo_file(const std::string& path, Findings& out) {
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
    for (std::size_t half : {std::size_t{0}, std::size_t{8192}})
        for (std::size_t i = half + 8000; i < half + 8192; ++i)
            if ((*bytes)[i] != 0) {
                out.warning(path, 0, "bytes " + n2s(static_cast<long>(half + 8000)) + ".." +
                                         n2s(static_cast<long>(half + 8191)) +
                                         " lie outside the picture and should be 0");
                break;
            }
}

void check_score_file(const std::string& path, Findings& out) {
    std::optional<DataFile> file =
        read_checked(path, out, "missing: every program but prepname needs a score file to start");
    if (!file) return;
    const DataFile& f = *file;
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
            break;
        }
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
    std::map<int, RecordFacts> facts;
    for (int k = 1; k <= test_files; ++k) {
        const std::string stem = test_stem(k);
        check_passage_file(path(stem + ".p1"), out);
        QuestionFileRules rules;
        rules.layout = &test_layout();
        rules.first_number = (k - 1) * questions_per_file + 1;
        rules.own_passage = first_passage + k - 1;
        rules.letters_by_parity = true;
        check_question_file(path(stem + ".dat"), rules, facts, out);
    }
    check_key_file(path("ze_zel.dat"), facts, out);
    for (const HelpFile& h : help_files()) check_help_file(path(h.name), h, out);
    check_logo_file(path("zellogo.pic"), out);
    check_score_file(path("se_zel.dat"), out);

    check_skill_files(dir, out);
}

// ---------------------------------------------------------------- skill builder

void check_skill_files(const std::string& dir, Findings& out) {
    const fs::path d(dir);
    auto path = [&](const std::string& name) { return (d / name).string(); };

    // The menu's ranges against the programs' file tables.
    for (const zel::SkillTopic& t : zel::skill_topics) {
        const SkillProgram* program = skill_program(t.program);
        const std::string option =
            std::string("the skill builder menu's ") + topic_name(std::atoi(t.topic));
        if (!program) {
            out.error(dir, 0, option + " starts program number " + n2s(t.program) +
                                  ", which is no exercise program");
            continue;
        }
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
        std::map<int, RecordFacts> facts;
        check_question_file(p, rules, facts, out);
        for (const auto& [q, fact] : facts)
            if (fact.passage_number >= 1 && fact.passage_number <= skill_passages)
                named.emplace(fact.passage_number, Naming{s.index, fact.line});
    }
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
}

}  // namespace zel::tools
