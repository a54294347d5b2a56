// Text helpers shared by the course compiler and checker: the screen's
// markup characters, word wrapping that keeps markup balanced on every line,
// and the three-character numeric fields of the data-file headers.
#pragma once

#include <string>
#include <vector>

namespace zel::tools {

// "{" turns reverse video on, "@" yellow, "}" back to normal; none of them
// takes a cell on the screen.
inline bool is_markup(char c) { return c == '{' || c == '}' || c == '@'; }

// Cells a line takes on screen (markup excluded, the newline not counted).
int visible_width(const std::string& line);

// Where the markup of `text` goes wrong, written through one window_puts
// call or a run of them: an opener left unclosed at the end, or a "}" with
// nothing open. Empty when the text is balanced.
struct MarkupProblem {
    bool ok = true;
    int line = 0;          // 0-based line of `lines` where the problem shows
    std::string what;
};
MarkupProblem check_markup(const std::vector<std::string>& lines);

// One piece of a word: its text and the numbered passage portion it belongs
// to (0 = plain text). `starts_portion` marks the first piece of a portion,
// in front of which `label` is written: the number of the question that asks
// about the portion, the number the student sees on the question screen.
struct Piece {
    std::string text;
    int portion = 0;
    bool starts_portion = false;
    int label = 0;
};
// A word is what wrapping never breaks: a run of non-blank characters, which
// may change between plain text and a portion ("(3{like" ... "this})").
struct Word {
    std::vector<Piece> pieces;
};

// A character of a text and the portion it belongs to (0 = plain text);
// `starts_portion` and `label` as for a Piece, on a portion's first
// non-blank character.
struct MarkedChar {
    char c;
    int portion = 0;
    bool starts_portion = false;
    int label = 0;
};
// Blanks part words; a word's pieces change where the portion changes.
std::vector<Word> marked_words(const std::vector<MarkedChar>& chars);

// A sentence number such as "[2]" (plain text) is joined to the word after
// it, so that wrapping never leaves it at the end of a line.
void keep_numbers_with_sentences(std::vector<Word>& words);

// Splits plain text into words at blanks (no portions).
std::vector<Word> split_words(const std::string& text);

// Renders words on one line: single blanks between words, "n{" in front of a
// portion's first piece, "{" again where a portion goes on from the previous
// line, "}" where it ends or the line ends. A blank between two words of the
// same portion stays inside the reverse-video run.
std::string render_line(const std::vector<Word>& words, std::size_t first, std::size_t last,
                        const std::string& prefix);

// Greedy word wrap. Every produced line has a visible width of at most
// `width` and at most `max_chars` characters in all (the loaders' limit,
// which counts markup). The first line starts with `first_prefix`, the others
// with `rest_prefix`. A word that cannot fit on a line of its own is reported
// in `too_long` (the text of the word) and put on a line by itself.
struct WrapResult {
    std::vector<std::string> lines;
    std::vector<std::string> too_long;
};
WrapResult wrap_words(const std::vector<Word>& words, int width, int max_chars,
                      const std::string& first_prefix = "", const std::string& rest_prefix = "");

// "%3d" of `value`.
std::string field3(int value);

// A numeric field as the programs read it (standard library conversion at
// `column`: blanks, optional sign, digits). `end` is the column after the last
// digit; `digits` is false when there were none (the value is then 0).
struct FieldRead {
    int value = 0;
    bool digits = false;
    std::size_t end = 0;
};
FieldRead read_field(const std::string& line, std::size_t column);

// Trims blanks, tabs and line ends at both ends.
std::string trim(const std::string& s);

}  // namespace zel::tools
