/*
 * Turns raw course bytes into printable text one character at a time, then works on whole lines.
 * Lines should pass through TextRenderer first, because the line helpers count only the blank
 * character as space and the renderer is what turns tabs into blanks. paragraphs() collects runs
 * of lines and leaves to add_run() whether a run is joined or kept line by line.
 */
#include "plain_text.h"

#include <algorithm>
#include <cctype>

#include "cp437.h"

namespace zel {

// With Unicode on, byte 0x82 comes out as "é" in UTF-8, while 0xC4, a box line, still takes the
// ASCII branch. Control codes other than tab and zero go through the code page tables too, so none
// reaches the output raw.
void TextRenderer::put(std::string& out, unsigned char ch) const {
    if (ch == '\t' || ch == 0) {
        out += ' ';
    } else if (ch >= 0x20 && ch < 0x7F) {
        out += static_cast<char>(ch);
    } else if (unicode_ && (ch < 0xB0 || ch > 0xDF)) {
        // Box lines and blocks (0xB0..0xDF) are read out by name on a screen
        // reader: they go as their ASCII likeness whatever the character set.
        out += utf8_encode(cp437_to_unicode(ch));
    } else {
        out += cp437_to_ascii(ch);
    }
}

// Both "}" and "@" end reverse video, and a bracket is written only when the state changes:
// "a{b@c}" gives "a[b]c". A "{" left open writes no "]" at the line's end; the closing bracket
// comes with the "}" or "@" of a later line.
std::string TextRenderer::course_line(std::string_view raw) {
    std::string out;
    for (char c : without_line_end(raw)) {
        const unsigned char ch = static_cast<unsigned char>(c);
        if (ch == '{' || ch == '}' || ch == '@') {
            const bool now_reverse = ch == '{';
            if (now_reverse && !reverse_) out += '[';
            if (!now_reverse && reverse_) out += ']';
            reverse_ = now_reverse;
            continue;
        }
        put(out, ch);
    }
    return out;
}

std::string TextRenderer::data(std::string_view raw) const {
    std::string out;
    for (char c : without_line_end(raw)) put(out, static_cast<unsigned char>(c));
    return out;
}

std::string trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The "\n" has to go first, or the "\r" before it would not be last. The result is a view into the
// caller's text and must not outlive it.
std::string_view without_line_end(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

namespace {

// Three blanks inside a line: columns of a table.
bool has_columns(const std::string& line) { return trimmed(line).find("   ") != std::string::npos; }

void add_run(std::vector<std::string>& out, const std::vector<std::string>& run) {
    if (run.empty()) return;
    // A single line counts as a table so that its inner spacing is kept.
    bool table = run.size() == 1;
    for (const std::string& line : run) table = table || has_columns(line);
    if (table) {
        // The lines as they stand, less the indent they all share.
        std::size_t indent = std::string::npos;
        // paragraphs() puts no blank line into a run, so each line has a first non-blank. Indents
        // of 4 and 6 become 0 and 2, which keeps columns lined up.
        for (const std::string& line : run) indent = std::min(indent, line.find_first_not_of(' '));
        for (const std::string& line : run) out.push_back(line.substr(indent, line.find_last_not_of(' ') + 1 - indent));
        return;
    }
    std::string joined;
    for (const std::string& line : run) joined += (joined.empty() ? "" : " ") + trimmed(line);
    out.push_back(joined);
}

// A line that begins an item of a list ("- ..."): a paragraph of its own.
bool starts_item(const std::string& line) {
    const std::string t = trimmed(line);
    // A lone "-" is not an item: trimming has removed any blank after it, and the size test guards
    // t[1].
    return t.size() > 1 && (t[0] == '-' || t[0] == '*') && t[1] == ' ';
}

}  // namespace

std::vector<std::string> paragraphs(const std::vector<std::string>& lines) {
    std::vector<std::string> out, run;
    for (const std::string& line : lines) {
        // An item line closes the run before it and then opens its own, so the unmarked lines that
        // follow are joined to the item.
        if (trimmed(line).empty() || starts_item(line)) {
            add_run(out, run);
            run.clear();
        }
        if (!trimmed(line).empty()) run.push_back(line);
    }
    // The last run has no blank line after it to close it.
    add_run(out, run);
    return out;
}

std::string title_case(std::string_view text) {
    std::string out = trimmed(text);
    bool word_start = true;
    for (char& c : out) {
        // std::isalpha and its relatives are undefined for negative values, which a plain char
        // above 0x7F may have. Any non-letter starts a new word: "POINT-OF-VIEW" becomes
        // "Point-Of-View".
        const unsigned char ch = static_cast<unsigned char>(c);
        if (std::isalpha(ch)) {
            c = static_cast<char>(word_start ? std::toupper(ch) : std::tolower(ch));
            word_start = false;
        } else {
            word_start = true;
        }
    }
    return out;
}

std::string spoken_list(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only the last item gets " or ", so two items give "A or B", one stands alone and none
        // gives an empty string.
        if (i > 0) out += i + 1 == items.size() ? " or " : ", ";
        out += items[i];
    }
    return out;
}

}  // namespace zel
