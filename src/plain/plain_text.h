// Course text as the line mode writes it: code page 437 turned into UTF-8
// or plain ASCII (box lines and blocks always into ASCII), the screen's
// colour markup into brackets, blanks and line ends tidied, and lines of
// prose joined into paragraphs. Everything it gives is printable: no
// control character, no box-drawing line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

class TextRenderer {
public:
    explicit TextRenderer(bool unicode) : unicode_(unicode) {}

    // A line of course text (its line end, if any, is dropped): the text the
    // screen shows in reverse video ("{" .. "}") stands between "[" and
    // "]"; "@" (yellow) shows nothing. The markup state carries on to the
    // next line, as on the screen, until reset().
    std::string course_line(std::string_view raw);
    // Text that is data, such as a student's name: every character as it
    // stands, "{" and "@" included.
    std::string data(std::string_view raw) const;
    void reset() { reverse_ = false; }
    bool unicode() const { return unicode_; }

private:
    void put(std::string& out, unsigned char ch) const;
    bool unicode_;
    bool reverse_ = false;
};

// Without blanks at either end.
std::string trimmed(std::string_view text);
// Without a trailing "\n" (or "\r\n").
std::string_view without_line_end(std::string_view line);

// Lines (already rendered) as paragraphs: a run of lines between blank
// lines becomes one line, its lines joined by a blank; a run that holds a
// table (blanks lined up in columns) or a single line stays as its lines,
// less the indent they share. An item of a list ("- ...") begins a
// paragraph of its own. Blank lines between paragraphs are dropped.
std::vector<std::string> paragraphs(const std::vector<std::string>& lines);

// "GRAMMAR / USAGE" as "Grammar / Usage", trimmed.
std::string title_case(std::string_view text);

// "A, C, E or F".
std::string spoken_list(const std::vector<std::string>& items);

}  // namespace zel
