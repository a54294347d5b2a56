/*
 * Turns drill question records into file text: an index line, a free line, then the records one
 * after another. A record's header states how many lines its parts take, and those parts must
 * follow in the same order and number, so header and record_lines have to agree for each layout.
 * The index in turn is made from the finished records' line counts.
 */
#include "drill_course_files.h"

#include <cstdio>

namespace zel::testing {

namespace {

// Values up to 999 fill exactly three characters; a larger one would push the later fields out of
// their offsets.
std::string fields(const std::vector<int>& values) {
    std::string line;
    for (int v : values) {
        char f[8];
        std::snprintf(f, sizeof f, "%3d", v);
        line += f;
    }
    return line + "\n";
}

// The cast to int is needed because the counts go into braced lists of int, where a size_t would
// be a narrowing error.
int count(const std::vector<std::string>& lines) { return static_cast<int>(lines.size()); }

// The header of each layout, field by field in offset order.
std::string header(DrillLayout layout, const FixtureRecord& r) {
    // The hinted layout has 15 fields, organization 12 and strategy 11. Strategy has no hint count
    // but does carry the passage, where the other two write 0.
    const int s = count(r.stem);
    switch (layout) {
        case DrillLayout::hinted:
            return fields({s, count(r.blocks[0]), count(r.blocks[1]), count(r.blocks[2]), count(r.blocks[3]),
                           count(r.hint), r.number, r.correct, r.rows[0], r.rows[1], r.rows[2], r.rows[3], 0,
                           r.answer_set, r.topic});
        case DrillLayout::organization:
            return fields({s, count(r.blocks[0]), count(r.hint), r.number, r.correct, r.rows[0], r.rows[1],
                           r.rows[2], r.rows[3], 0, r.answer_set, r.topic});
        case DrillLayout::strategy:
            return fields({s, count(r.blocks[0]), r.number, r.correct, r.rows[0], r.rows[1], r.rows[2], r.rows[3],
                           r.passage, r.answer_set, r.topic});
    }
    return "";
}

std::vector<std::string> record_lines(DrillLayout layout, const FixtureRecord& r) {
    std::vector<std::string> lines{header(layout, r)};
    for (const std::string& l : r.stem) lines.push_back(l + "\n");
    int blocks = layout == DrillLayout::hinted ? 4 : 1;
    for (int b = 0; b < blocks; ++b)
        for (const std::string& l : r.blocks[static_cast<std::size_t>(b)]) lines.push_back(l + "\n");
    // A strategy header cannot announce hint lines, so writing them would make the next record
    // start later than its counts say.
    if (layout != DrillLayout::strategy)
        for (const std::string& l : r.hint) lines.push_back(l + "\n");
    return lines;
}

}  // namespace

FixtureRecord drill_record(int k, int topic) {
    FixtureRecord r;
    bool fghj = k % 2 == 0;
    r.number = k;
    r.correct = 1 + k % 4;
    r.answer_set = fghj ? 1 : 0;
    r.topic = topic;
    r.rows = {1, 2, 3, 4};
    const char* letters = fghj ? "FGHJ" : "ABCD";
    r.stem = {"Drill question " + std::to_string(k) + "."};
    for (int c = 0; c < 4; ++c) r.stem.push_back(std::string(1, letters[c]) + ". choice " + std::to_string(c + 1));
    for (int c = 0; c < 4; ++c) r.blocks[static_cast<std::size_t>(c)] = {"Why choice " + std::to_string(c + 1) + "."};
    r.hint = {"Hint " + std::to_string(k) + "."};
    r.passage = 1 + (k - 1) / 3;
    return r;
}

std::string drill_file_text(DrillLayout layout, const std::vector<FixtureRecord>& records) {
    std::string index = "  0";
    std::vector<std::vector<std::string>> bodies;
    for (const FixtureRecord& r : records) bodies.push_back(record_lines(layout, r));
    for (std::size_t j = 0; j < 14; ++j) {
        char f[8];
        // Lists the length of every record but the last: three standard hinted records of 1 + 5 +
        // 4 + 1 = 11 lines give "  0 11 11", then blank fields up to fifteen.
        if (j + 1 < bodies.size()) std::snprintf(f, sizeof f, "%3d", static_cast<int>(bodies[j].size()));
        else std::snprintf(f, sizeof f, "   ");
        index += f;
    }
    std::string text = index + "\nfree line\n";
    for (const auto& body : bodies)
        for (const std::string& l : body) text += l;
    return text;
}

std::string drill_file_text(DrillLayout layout, int first, int count_of, int topic) {
    std::vector<FixtureRecord> records;
    for (int k = first; k < first + count_of; ++k) {
        FixtureRecord r = drill_record(k, topic);
        // Blocks 1 to 3 keep their texts here, but the one-block layouts never write them.
        if (layout != DrillLayout::hinted) r.blocks[0] = {"Explained " + std::to_string(k) + "."};
        records.push_back(r);
    }
    return drill_file_text(layout, records);
}

std::string drill_passage_text(int number, int lines) {
    std::string text = std::to_string(lines) + "  PASSAGE " + std::to_string(number) + "\n";
    for (int i = 2; i <= lines + 1; ++i) text += "S" + std::to_string(number) + " line " + std::to_string(i) + "\n";
    return text;
}

}  // namespace zel::testing
