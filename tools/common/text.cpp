/*
 * Turns tagged characters or plain text into words, wraps words into lines, and measures, checks
 * and parses the text of data files. marked_words or split_words makes the words; wrap_words then
 * has render_line draw each candidate line and keeps the longest that fits, so a portion's markup
 * is closed and opened again at a line break. The functions share no state: results go back by
 * value, except that keep_numbers_with_sentences changes its list in place.
 */
#include "text.h"

#include <cstdio>

namespace zel::tools {

int visible_width(const std::string& line) {
    int n = 0;
    for (char c : line)
        if (!is_markup(c) && c != '\n') ++n;
    return n;
}

// A second opener replaces the mode in force instead of nesting, so "{a@b}" is balanced with its
// single "}". The mode runs on from line to line, and a mode left open is reported at the line of
// the last opener.
MarkupProblem check_markup(const std::vector<std::string>& lines) {
    int mode = 0;  // 0 normal, 1 reverse, 2 yellow: as the window library keeps it
    int opened_at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (char c : lines[i]) {
            if (c == '{' || c == '@') {
                mode = c == '{' ? 1 : 2;
                opened_at = static_cast<int>(i);
            } else if (c == '}') {
                if (mode == 0)
                    return {false, static_cast<int>(i), "\"}\" with no \"{\" or \"@\" open"};
                mode = 0;
            }
        }
    }
    if (mode != 0)
        return {false, opened_at,
                std::string("\"") + (mode == 1 ? "{" : "@") +
                    "\" left open: everything written after it changes colour"};
    return {};
}

std::vector<Word> marked_words(const std::vector<MarkedChar>& chars) {
    std::vector<Word> words;
    Word cur;
    for (const MarkedChar& m : chars) {
        if (m.c == ' ') {
            if (!cur.pieces.empty()) words.push_back(std::move(cur));
            cur = Word{};
            continue;
        }
        // A portion that starts gets a piece of its own even when the number matches the piece
        // before, since the label is written in front of a piece.
        if (cur.pieces.empty() || cur.pieces.back().portion != m.portion || m.starts_portion)
            cur.pieces.push_back(Piece{"", m.portion, m.starts_portion, m.label});
        cur.pieces.back().text += m.c;
    }
    if (!cur.pieces.empty()) words.push_back(std::move(cur));
    return words;
}

static bool is_sentence_number(const Word& w) {
    if (w.pieces.size() != 1 || w.pieces[0].portion != 0) return false;
    const std::string& t = w.pieces[0].text;
    // At least three characters are needed, so "[]" does not count as a number.
    if (t.size() < 3 || t.front() != '[' || t.back() != ']') return false;
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// "[2]" and "The" become one word whose first piece is "[2] ", with the blank inside it, where
// wrapping cannot break. The index moves past the word taken in, so it is not added twice. A
// number at the end of the list has nothing to join and stays a word by itself.
void keep_numbers_with_sentences(std::vector<Word>& words) {
    std::vector<Word> joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        Word w = words[i];
        if (is_sentence_number(w) && i + 1 < words.size()) {
            w.pieces[0].text += ' ';
            const auto& next = words[++i].pieces;
            w.pieces.insert(w.pieces.end(), next.begin(), next.end());
        }
        joined.push_back(std::move(w));
    }
    words = std::move(joined);
}

std::vector<Word> split_words(const std::string& text) {
    std::vector<Word> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(Word{{Piece{cur, 0, false}}});
        cur.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            flush();
        else
            cur += c;
    }
    flush();
    return words;
}

std::string render_line(const std::vector<Word>& words, std::size_t first, std::size_t last,
                        const std::string& prefix) {
    std::string out = prefix;
    int open = 0;  // portion whose reverse-video run is open
    auto switch_to = [&](const Piece* p) {
        int want = p ? p->portion : 0;
        // Text that stays in the same portion needs no markup. A portion's start does, even if its
        // number is already open: the old run is closed before the label and the new "{" are
        // written.
        if (want == open && !(p && p->starts_portion)) return;
        if (open) out += '}';
        if (want) {
            if (p->starts_portion) out += std::to_string(p->label ? p->label : want);
            out += '{';
        }
        open = want;
    };
    for (std::size_t i = first; i < last; ++i) {
        const Word& w = words[i];
        if (i > first) {
            const Piece& before = words[i - 1].pieces.back();
            const Piece& after = w.pieces.front();
            bool inside = before.portion != 0 && before.portion == after.portion &&
                          !after.starts_portion;
            if (!inside) switch_to(nullptr);
            out += ' ';
        }
        for (const Piece& p : w.pieces) {
            switch_to(&p);
            out += p.text;
        }
    }
    switch_to(nullptr);
    return out;
}

static std::string word_text(const Word& w) {
    std::string s;
    for (const Piece& p : w.pieces) s += p.text;
    return s;
}

WrapResult wrap_words(const std::vector<Word>& words, int width, int max_chars,
                      const std::string& first_prefix, const std::string& rest_prefix) {
    WrapResult result;
    auto fits = [&](const std::string& line) {
        return visible_width(line) <= width && static_cast<int>(line.size()) <= max_chars;
    };
    std::size_t start = 0;
    while (start < words.size()) {
        const std::string& prefix = result.lines.empty() ? first_prefix : rest_prefix;
        std::size_t end = start + 1;
        std::string line = render_line(words, start, end, prefix);
        // The first word is taken whether it fits or not, so every pass uses up at least one word
        // and the loop ends.
        if (!fits(line)) result.too_long.push_back(word_text(words[start]));
        while (end < words.size()) {
            // The whole line is drawn again for each added word, because labels and the closing
            // "}" count towards max_chars. With width 10, "one two" (7) is kept and "one two
            // three" (13) is refused.
            std::string longer = render_line(words, start, end + 1, prefix);
            if (!fits(longer)) break;
            line = std::move(longer);
            ++end;
        }
        result.lines.push_back(line);
        start = end;
    }
    // Empty text still yields its prefix, so an empty choice keeps a row with its letter.
    if (words.empty() && !first_prefix.empty()) result.lines.push_back(first_prefix);
    return result;
}

// The width is a minimum: 7 gives two blanks and "7", but a value above 999 takes four characters.
std::string field3(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", value);
    return buf;
}

FieldRead read_field(const std::string& line, std::size_t column) {
    FieldRead r;
    std::size_t p = column;
    while (p < line.size() && (line[p] == ' ' || line[p] == '\t')) ++p;
    bool negative = false;
    if (p < line.size() && (line[p] == '+' || line[p] == '-')) negative = line[p++] == '-';
    long v = 0;
    while (p < line.size() && line[p] >= '0' && line[p] <= '9') {
        r.digits = true;
        // From 100000 on, further digits are passed over without being added, so the value stays
        // within 999999 and cannot overflow, while `end` still lands after the last digit.
        if (v < 100000) v = v * 10 + (line[p] - '0');
        ++p;
    }
    r.value = static_cast<int>(negative ? -v : v);
    r.end = r.digits ? p : column;
    return r;
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

}  // namespace zel::tools
