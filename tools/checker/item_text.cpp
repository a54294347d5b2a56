#include "item_text.h"

#include <algorithm>

#include "check_support.h"
#include "text.h"

namespace zel::tools {

namespace {

std::string without_markup(const std::string& s) {
    std::string t;
    for (char c : s)
        if (!is_markup(c)) t += c;
    return t;
}

void append_words(std::string& to, const std::string& text) {
    const std::string t = trim(text);
    if (t.empty()) return;
    if (!to.empty()) to += ' ';
    to += t;
}

// The reverse-video runs of screen lines; a run closed at the end of a line
// and opened again at the start of the next is one run.
std::vector<std::string> reverse_video_runs(const std::vector<std::string>& lines) {
    std::vector<std::string> runs;
    int mode = 0;  // 0 normal, 1 reverse video, 2 yellow
    bool run_closed_at_line_end = false;
    for (const std::string& line : lines) {
        bool closed_at_end = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '{') {
                if (i == 0 && run_closed_at_line_end) runs.back() += ' ';
                else runs.emplace_back();
                mode = 1;
            } else if (c == '@') {
                mode = 2;
            } else if (c == '}') {
                closed_at_end = mode == 1 && i + 1 == line.size();
                mode = 0;
            } else if (mode == 1) {
                runs.back() += c;
            }
        }
        if (mode == 1) runs.back() += ' ';
        run_closed_at_line_end = closed_at_end;
    }
    for (std::string& r : runs) r = trim(r);
    return runs;
}

}  // namespace

std::string plain_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) append_words(text, without_markup(line));
    return text;
}

ItemText item_text(const std::string& path, const std::vector<std::string>& lines,
                   const ParsedRecord& r, const QuestionLayout& layout) {
    ItemText item;
    item.file = path;
    item.line = r.line;
    item.number = r.value(Field::question_number);
    item.answer_set = r.value(Field::answer_set);
    item.key = r.value(Field::correct_choice);
    item.two_tries = layout.blocks == 4;

    const int s = r.value(Field::stem_count);
    const std::vector<std::string> stem = slice(lines, r.line + 1, s);
    static const Field rows[4] = {Field::row1, Field::row2, Field::row3, Field::row4};
    const int first_choice = r.value(rows[0]);
    const std::vector<std::string> above(stem.begin(), stem.begin() + first_choice);
    item.stem = plain_text(above);
    const std::vector<std::string> runs = reverse_video_runs(above);
    if (runs.size() == 1) item.portion = runs[0];

    for (int i = 0; i < 4; ++i) {
        const int from = r.value(rows[i]);
        const int to = i < 3 ? r.value(rows[i + 1]) : s;
        std::vector<std::string> choice(stem.begin() + from, stem.begin() + to);
        choice[0] = choice[0].size() > 2 ? choice[0].substr(2) : "";  // "A. "
        item.choices.push_back(plain_text(choice));
    }

    int line = r.line + 1 + s;
    for (int count : r.blocks) {
        item.explanations.push_back(plain_text(slice(lines, line, count)));
        line += count;
    }
    if (layout.has_hint_block && layout.limits.hint_cols)
        item.hint = plain_text(slice(lines, line, r.hint));
    return item;
}

// ---------------------------------------------------------------- passages

namespace {

// A passage's text as one string (paragraphs end in a line end), and where
// each labelled portion lies in it.
struct PassageScan {
    std::string text;
    struct Range {
        std::size_t begin = 0, end = 0;
    };
    std::map<int, Range> portions;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A portion's label is written right before its "{", and may follow a word
// without a blank ("1868" then "10{"): it is the longest run of at most two
// digits there that names one of the file's questions.
int take_label(std::string& text, int first_label, int last_label) {
    for (std::size_t digits = 2; digits >= 1; --digits) {
        if (text.size() < digits) continue;
        const std::string tail = text.substr(text.size() - digits);
        if (!std::all_of(tail.begin(), tail.end(), is_digit)) continue;
        const int label = std::stoi(tail);
        if (label >= first_label && label <= last_label) {
            text.resize(text.size() - digits);
            return label;
        }
    }
    return 0;
}

PassageScan scan_passage(const std::vector<std::string>& lines, int first_label, int last_label) {
    PassageScan scan;
    int open = 0;           // label of the portion being read; 0 outside one
    int last_closed = 0;    // the portion closed at the end of the line before
    for (std::size_t n = 1; n < lines.size(); ++n) {   // line 1 holds the count and the title
        const std::string& line = lines[n];
        std::string& t = scan.text;
        if (trim(line).empty()) {
            if (!t.empty() && t.back() != '\n') t += '\n';
            last_closed = 0;
            continue;
        }
        if (!t.empty() && t.back() != '\n') t += ' ';
        int closed_at_end = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '{') {
                if (i == 0 && last_closed) {
                    open = last_closed;   // the portion goes on from the line before
                } else {
                    open = take_label(t, first_label, last_label);
                    if (open) scan.portions[open].begin = t.size();
                }
            } else if (c == '}') {
                if (open) {
                    scan.portions[open].end = t.size();
                    if (i + 1 == line.size()) closed_at_end = open;
                }
                open = 0;
            } else if (c != '@') {
                t += c;
            }
        }
        last_closed = closed_at_end;
    }
    return scan;
}

bool ends_sentence(const std::string& t, std::size_t i) {
    // ".", "?" or "!" (maybe with a closing quote or bracket) before a blank or line end.
    if (t[i] == '\n') return true;
    if (t[i] != '.' && t[i] != '?' && t[i] != '!') return false;
    std::size_t j = i + 1;
    while (j < t.size() && (t[j] == '"' || t[j] == '\'' || t[j] == ')')) ++j;
    return j >= t.size() || t[j] == ' ' || t[j] == '\n';
}

}  // namespace

std::map<int, PassagePortion> passage_portions(const std::vector<std::string>& lines,
                                               int first_label, int last_label) {
    const PassageScan scan = scan_passage(lines, first_label, last_label);
    const std::string& t = scan.text;
    std::map<int, PassagePortion> out;
    for (const auto& [label, range] : scan.portions) {
        if (range.end < range.begin) continue;
        std::size_t from = range.begin;
        while (from > 0 && !ends_sentence(t, from - 1)) --from;
        // The closing quotation mark of the sentence before is not this one's.
        while (from < range.begin && (t[from] == '"' || t[from] == '\'' || t[from] == ')' || t[from] == ' '))
            ++from;
        // A sentence ends with its mark, which may be the portion's last character.
        std::size_t to = range.end > range.begin ? range.end - 1 : range.end;
        while (to < t.size() && !ends_sentence(t, to)) ++to;
        if (to < t.size() && t[to] != '\n') ++to;
        PassagePortion p;
        p.text = trim(t.substr(range.begin, range.end - range.begin));
        p.sentence = trim(t.substr(from, to - from));
        p.sentence_at = static_cast<int>(from);
        out[label] = p;
    }
    return out;
}

void add_passage_portions(std::vector<ItemText>& items, const std::map<int, PassagePortion>& portions) {
    for (ItemText& item : items) {
        auto it = portions.find(item.number);
        if (it == portions.end()) continue;
        item.portion = it->second.text;
        item.passage_sentence = it->second.sentence;
        item.sentence_at = it->second.sentence_at;
    }
}

}  // namespace zel::tools
