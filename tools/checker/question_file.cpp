// The checks of one question file, step by step: the file as a whole, the
// walk over the records by their headers, the index line, and per record its
// header fields, its stem and choices, its explanation blocks and its hint.
#include <algorithm>
#include <optional>

#include "check.h"
#include "check_support.h"
#include "item_text.h"

namespace zel::tools {

namespace {

// The records found by their own headers; `complete` is false when the walk
// stopped at a record it could not read.
struct RecordWalk {
    std::vector<ParsedRecord> records;
    // Stays true when the walk ends at the full number of records with lines left over, because
    // every record up to there was read.
    bool complete = true;
};

// What a record's checks report in: the file, its rules and the record.
struct RecordContext {
    // The references make this a view for one pass of the record loop: the rules, the file and the
    // walk's records must outlive it.
    const std::string& path;
    const QuestionFileRules& rules;
    const DataFile& file;
    const ParsedRecord& record;
    std::string what;  // "question N"
    Findings& out;
};

// Line count and line lengths. False when there is no record to check.
bool check_file_shape(const std::string& path, const QuestionLayout& layout, const DataFile& f,
                      Findings& out) {
    const int n = static_cast<int>(f.lines.size());
    if (n > layout.max_file_lines)
        out.error(path, layout.max_file_lines + 1,
                  "the file has " + n2s(n) + " lines: the loader stops and keeps the previous "
                  "file's start table (at most " + n2s(layout.max_file_lines) + ")");
    check_line_lengths(path, f, question_line_chars, "every count after it is off", out);
    if (n < 3) {
        out.error(path, 0, "no question records (records start on line 3)");
        return false;
    }
    return true;
}

// The header at line L and the record length it gives; false when a field
// is unreadable.
bool read_header(const std::string& path, const QuestionLayout& layout, const std::string& h,
                 int L, ParsedRecord& r, Findings& out) {
    r.line = L;
    bool ok = true;
    for (const HeaderField& hf : layout.fields) {
        // Every field is read even after one has failed, so that one pass reports all the
        // unreadable fields of a header; ok only remembers that there was one.
        Checked c = checked_field(path, L, h, static_cast<std::size_t>(hf.offset),
                                  field_name(hf.field), out);
        ok = ok && c.ok;
        r.v[hf.field] = c.value;
    }
    // Indexed by block number below, so a layout may have at most four blocks.
    static const Field block_fields[4] = {Field::block1, Field::block2, Field::block3,
                                          Field::block4};
    // The 1 is the header line itself. A stem of 6 lines, blocks of 3, 4, 3 and 3 and a hint of 2
    // give 1 + 6 + 13 + 2 = 22.
    int length = 1 + r.value(Field::stem_count);
    for (int b = 0; b < layout.blocks; ++b) {
        r.blocks.push_back(r.value(block_fields[b]));
        length += r.value(block_fields[b]);
    }
    if (layout.has_hint_block) {
        r.hint = r.value(Field::hint_count);
        length += r.hint;
    }
    // The walk steps by this length and the index line is compared with it, so a new kind of block
    // must be added to the sum as well.
    r.length = length;
    return ok;
}

// Walks the records by their own headers, as the programs read them.
RecordWalk walk_records(const std::string& path, const QuestionLayout& layout, const DataFile& f,
                        Findings& out) {
    RecordWalk walk;
    const int n = static_cast<int>(f.lines.size());
    // L counts lines from 1, as the messages do, while f.lines counts from 0; hence the L - 1
    // below.
    int L = 3;
    while (L <= n) {
        ParsedRecord r;
        const bool ok = read_header(path, layout, f.lines[static_cast<std::size_t>(L - 1)], L, r, out);
        const int s = r.value(Field::stem_count);
        // Each record's place follows from the lengths before it, so after a header that can't be
        // used there is no telling where the next one starts, and the walk must end.
        if (!ok || s <= 0) {
            out.error(path, L, s <= 0 && ok ? "stem_count is " + n2s(s) + ": a record header "
                                                  "was expected here (stem of at least 1 line)"
                                            : "record header unreadable; the records after "
                                              "it are not checked");
            walk.complete = false;
            break;
        }
        if (L + r.length - 1 > n) {
            out.error(path, L, "record of " + n2s(r.length) + " lines (header + stem + blocks) "
                               "runs past the end of the file (line " + n2s(n) + ")");
            walk.complete = false;
            break;
        }
        walk.records.push_back(r);
        L += r.length;
        // complete is left true here: the records themselves are good, so the index line is still
        // checked in full.
        if (static_cast<int>(walk.records.size()) == questions_per_file && L <= n) {
            out.error(path, L, "lines after the 15th record: a question file holds at most "
                               "15 questions");
            break;
        }
    }
    return walk;
}

// The index line against the real record lengths: the loader finds every
// record from it, the programs read each record by its header.
void check_index_line(const std::string& path, const DataFile& f, const RecordWalk& walk,
                      Findings& out) {
    const std::string& index = f.lines[0];
    const int R = static_cast<int>(walk.records.size());
    // Fourteen fields serve fifteen records, because a field gives the length of a record that has
    // another after it.
    for (int j = 0; j < 14; ++j) {
        // After a broken walk the lengths from record R + 1 on are unknown, so the fields for them
        // can't be judged.
        if (!walk.complete && j >= R) break;
        // Fields are three columns apart: j = 0 reads at 3, j = 1 at 6 and j = 13 at 42.
        std::size_t col = 3 + 3 * static_cast<std::size_t>(j);
        Checked c = checked_field(path, 1, index, col, "index field " + n2s(j + 1), out);
        if (!c.ok) continue;
        // With three records and a complete walk, fields 1 and 2 must hold their lengths and
        // fields 3 to 14 must be 0. If the walk broke off after three, something does follow the
        // third, so field 3 must hold its length too.
        const bool has_next = j + 1 < R || !walk.complete;
        int expect = has_next ? walk.records[static_cast<std::size_t>(j)].length : 0;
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
                                   n2s(walk.records[static_cast<std::size_t>(j)].line) + ") has " +
                                   n2s(expect) + " lines");
    }
}

void check_record_count(const std::string& path, const QuestionFileRules& rules, int R,
                        Findings& out) {
    // fewer_ok excuses a short file but not a long one. R counts only the records the walk could
    // read, so a broken header can bring this error as well.
    if (R != rules.expected_records && !(rules.fewer_ok && R < rules.expected_records))
        out.error(path, 0, "the file holds " + n2s(R) + " question records (" +
                               n2s(rules.expected_records) + " expected)");
}

void check_passage_number(const RecordContext& c) {
    // own is the passage a test file belongs to, or 0 for a file tied to none. For a test file the
    // range comes first, since a number without a passage file is an error while another test's
    // passage is only a warning.
    const int pn = c.record.value(Field::passage_number);
    const int own = c.rules.own_passage;
    const int L = c.record.line;
    if (own && (pn < first_passage || pn > first_passage + test_files - 1))
        c.out.error(c.path, L, c.what + ": passage_number " + n2s(pn) +
                                   " names no passage file (6..10)");
    else if (own && pn != own)
        c.out.warning(c.path, L, c.what + ": passage_number " + n2s(pn) +
                                     ", not this file's passage " + n2s(own));
    else if (!own && (pn < 0 || pn > skill_passages))
        c.out.error(c.path, L, c.what + ": passage_number " + n2s(pn) + " out of range (1.." +
                                   n2s(skill_passages) + ")");
    else if (!own && pn == 0)
        c.out.warning(c.path, L, c.what + ": passage_number 0 names no passage: the one "
                                          "shown before stays on the screen");
}

// Numbering, value ranges and the passage of a record; records its facts
// for the key file.
void check_header_values(const RecordContext& c, int position, std::map<int, RecordFacts>& facts) {
    const ParsedRecord& r = c.record;
    const QuestionFileRules& rules = c.rules;
    const int q = r.value(Field::question_number);
    const int key = r.value(Field::correct_choice);
    const int set = r.value(Field::answer_set);
    const int topic = r.value(Field::topic_number);
    if (rules.first_number) {
        // position counts from 0: with first_number 16 the third record, at position 2, must be
        // question 18.
        int expected = rules.first_number + position;
        if (q != expected)
            c.out.error(c.path, r.line, "question_number is " + n2s(q) + " where question " +
                                            n2s(expected) + " belongs (this file holds " +
                                            n2s(rules.first_number) + ".." +
                                            n2s(rules.first_number + rules.expected_records - 1) +
                                            " in order)");
    } else if (q < 1 || q > 99) {
        c.out.error(c.path, r.line, "question_number " + n2s(q) + " out of range (1..99)");
    }
    if (key < 1 || key > 4)
        c.out.error(c.path, r.line, c.what + ": correct_choice " + n2s(key) + " out of range (1..4)");
    // The parity rule is tried only on a valid answer_set, so a bad value brings one message and
    // not two.
    if (set != 0 && set != 1)
        c.out.error(c.path, r.line, c.what + ": answer_set " + n2s(set) + " out of range (0 A B C D, 1 F G H J)");
    else if (rules.letters_by_parity && set != (q % 2 == 1 ? 0 : 1))
        c.out.warning(c.path, r.line, c.what + ": answer_set " + n2s(set) + " but odd questions use "
                                               "A B C D (0) and even ones F G H J (1)");
    if (topic < 1 || topic > 6)
        c.out.error(c.path, r.line, c.what + ": topic_number " + n2s(topic) + " out of range (1..6)");
    else if (rules.topic && topic != rules.topic)
        c.out.error(c.path, r.line, c.what + ": topic_number " + n2s(topic) + ", but the file " +
                                        "belongs to topic " + n2s(rules.topic) + " (" +
                                        topic_name(rules.topic) + ")");
    if (rules.layout->has_passage) check_passage_number(c);
    // This lookup must come before the store below, or each question would find itself. The caller
    // hands in the map, so numbers stored by an earlier call count too.
    if (facts.count(q) && rules.first_number)
        c.out.error(c.path, r.line, c.what + " appears twice in the test");
    // The facts are stored even when a value above was out of range, so a reader of the map can't
    // rely on key or topic being valid.
    facts[q] = {key, topic, rules.layout->has_passage ? r.value(Field::passage_number) : 0, r.line};
}

// The stem in the question window and the rows where the choices begin.
// True when every choice row is where a choice begins.
bool check_stem_and_choices(const RecordContext& c) {
    const ParsedRecord& r = c.record;
    const DisplayLimits& lim = c.rules.layout->limits;
    const int s = r.value(Field::stem_count);
    const int set = r.value(Field::answer_set);
    const int stem_first = r.line + 1;
    std::vector<std::string> stem = slice(c.file.lines, stem_first, s);
    // A stem that is too long is still checked line by line, and its rows are then held to the
    // window's height as well as to its own.
    if (s > lim.stem_rows)
        c.out.error(c.path, r.line, c.what + ": stem of " + n2s(s) + " lines (the question window "
                                             "shows " + n2s(lim.stem_rows) + ")");
    check_width(c.path, stem_first, stem, lim.stem_cols, c.what + " stem", c.out);
    check_lines_markup(c.path, stem_first, stem, c.what + " stem", c.out);
    static const Field rows[4] = {Field::row1, Field::row2, Field::row3, Field::row4};
    bool all_found = true;
    // Rows count from 0 at the first stem line, so -1 lets the first choice stand on row 0.
    int previous = -1;
    for (int i = 0; i < 4; ++i) {
        int row = r.value(rows[i]);
        std::string label = c.what + ": choice_rows " + n2s(i + 1) + " = " + n2s(row);
        // These tests also guard the index into stem below: a row that passes is at least 0 and
        // less than s.
        if (row <= previous || row >= s || row >= lim.stem_rows) {
            c.out.error(c.path, r.line, label + " must lie in the stem (rows 0.." +
                                            n2s(std::min(s, lim.stem_rows) - 1) +
                                            ") below the previous choice's row");
            all_found = false;
        } else {
            const std::string& text = stem[static_cast<std::size_t>(row)];
            char letter = choice_letter(set, i + 1);
            if (text.empty() || text[0] != letter) {
                c.out.error(c.path, stem_first + row, label + ": the line there does not begin "
                                                      "with the choice letter " +
                                                      std::string(1, letter));
                all_found = false;
            } else if (lim.pair_max_rows && row >= choice_box_first_row) {
                // This leaves all_found alone: the choice does begin on its row, so its text can
                // still be taken.
                c.out.warning(c.path, stem_first + row,
                              label + ": in the explanation mode the choice box covers rows " +
                                  n2s(choice_box_first_row) + ".." + n2s(lim.stem_rows - 1) +
                                  ", hiding the best-answer mark there");
            }
        }
        // The maximum keeps one low row from loosening the test for the next. With rows 5, 3, 6
        // and 7 only the 3 is reported, and 6 is still compared with 5.
        previous = std::max(previous, row);
    }
    return all_found;
}

// The explanation mode shows the right choice's block beside the chosen one.
void check_explanation_pairs(const RecordContext& c) {
    const DisplayLimits& lim = c.rules.layout->limits;
    const std::vector<int>& e = c.record.blocks;
    const int key = c.record.value(Field::correct_choice);
    // A limit of 0 means the layout shows no pairs. A key outside the blocks has no right
    // explanation to measure and would index past the end of e.
    if (!lim.pair_max_rows || key < 1 || key > static_cast<int>(e.size())) return;
    const int ec = e[static_cast<std::size_t>(key - 1)];
    for (int g = 1; g <= static_cast<int>(e.size()); ++g) {
        if (g == key) continue;
        // Each of the two blocks takes one row besides its lines. Under a limit of 21, a right
        // block of 10 lines goes with a chosen one of 9 (10 + 9 + 2 = 21) but not with one of 10.
        int need = ec + e[static_cast<std::size_t>(g - 1)] + 2;
        if (need > lim.pair_max_rows)
            c.out.error(c.path, c.record.line, c.what + ": explanations " + n2s(key) + " (right) and " +
                                                   n2s(g) + " (chosen) need " + n2s(need) +
                                                   " rows in the explanation mode's window: e(c) + "
                                                   "e(g) + 2 <= " + n2s(lim.pair_max_rows));
    }
    // A skipped question has no chosen block, so this case needs its own test; it takes as much
    // room as a chosen block of one line would.
    if (ec + 3 > lim.pair_max_rows)
        c.out.error(c.path, c.record.line, c.what + ": right explanation of " + n2s(ec) +
                                               " lines does not fit beside \"skipped\" (e(c) + 3 <= " +
                                               n2s(lim.pair_max_rows) + ")");
}

// The explanation blocks, each in its window. Returns the line after them.
int check_explanation_blocks(const RecordContext& c) {
    const DisplayLimits& lim = c.rules.layout->limits;
    int line = c.record.line + 1 + c.record.value(Field::stem_count);
    for (std::size_t b = 0; b < c.record.blocks.size(); ++b) {
        const int count = c.record.blocks[b];
        const std::string bw = c.what + " explanation " + n2s(static_cast<long>(b) + 1);
        std::vector<std::string> block = slice(c.file.lines, line, count);
        // The pass goes on after this error: the slice is empty and line does not move, so the
        // blocks after it are still found at their places.
        if (count == 0)
            c.out.error(c.path, c.record.line, bw + " is empty (every choice needs one; an empty "
                                                    "block's heading falls outside the window)");
        if (count > lim.block_max_rows)
            c.out.error(c.path, c.record.line, bw + " has " + n2s(count) + " lines (the explanation "
                                                    "window holds " + n2s(lim.block_max_rows) + ")");
        check_width(c.path, line, block, lim.block_cols, bw, c.out);
        check_lines_markup(c.path, line, block, bw, c.out);
        line += count;
    }
    check_explanation_pairs(c);
    return line;
}

// The hint block that starts at `line`, against the hint window (if any).
void check_hint(const RecordContext& c, int line) {
    const QuestionLayout& layout = *c.rules.layout;
    const DisplayLimits& lim = layout.limits;
    const int count = c.record.hint;
    std::vector<std::string> hint = slice(c.file.lines, line, count);
    // hint_cols is 0 when the program has no hint window. The lines then do no harm on the screen,
    // hence a warning, but they still count in the record's length.
    if (!lim.hint_cols && count > 0)
        c.out.warning(c.path, c.record.line, c.what + ": hint_count " + n2s(count) + ": " +
                                                 layout.name + " counts these lines but never shows them");
    if (lim.hint_cols) {
        if (count == 0) c.out.warning(c.path, c.record.line, c.what + ": no hint lines");
        if (count > lim.hint_max_rows)
            c.out.error(c.path, c.record.line, c.what + ": hint of " + n2s(count) +
                                                   " lines (the hint window holds " +
                                                   n2s(lim.hint_max_rows) + ")");
        check_width(c.path, line, hint, lim.hint_cols, c.what + " hint", c.out);
    }
    // Markup is checked with or without a window, while the width has a limit only where there is
    // one.
    check_lines_markup(c.path, line, hint, c.what + " hint", c.out);
}

}  // namespace

std::vector<ItemText> check_question_file(const std::string& path, const QuestionFileRules& rules,
                                          std::map<int, RecordFacts>& facts, Findings& out) {
    std::vector<ItemText> items;
    const QuestionLayout& layout = *rules.layout;
    std::optional<DataFile> file = read_checked(path, out);
    if (!file || !check_file_shape(path, layout, *file, out)) return items;
    const DataFile& f = *file;

    // The walk comes first because the index line, the record count and the loop below all work
    // from the lengths and records it found.
    const RecordWalk walk = walk_records(path, layout, f, out);
    check_index_line(path, f, walk, out);
    check_record_count(path, rules, static_cast<int>(walk.records.size()), out);

    // Records read before a broken walk stopped are still checked in full.
    for (std::size_t p = 0; p < walk.records.size(); ++p) {
        const ParsedRecord& r = walk.records[p];
        // The values go in by position, so they must keep the order of the members of
        // RecordContext.
        const RecordContext c{path, rules, f, r,
                              "question " + n2s(r.value(Field::question_number)), out};
        check_header_values(c, static_cast<int>(p), facts);
        const bool choices_found = check_stem_and_choices(c);
        // The explanation check must run before the hint check, since only its result tells where
        // the hint starts.
        const int hint_line = check_explanation_blocks(c);
        if (layout.has_hint_block) check_hint(c, hint_line);
        // item_text requires valid choice rows, so a record without them gives no item, and the
        // result can be shorter than the list of records.
        if (choices_found) items.push_back(item_text(path, f.lines, r, layout));
    }
    return items;
}

}  // namespace zel::tools
