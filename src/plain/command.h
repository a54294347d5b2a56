// What the student typed, read the same way in every part: a choice's
// letter, or a command as a word or its first letter.
#pragma once

#include <string>

namespace zel {

enum class Typed {
    nothing,       // an empty line: the prompt is said again
    choice,        // a letter of the question's own choices
    other_letter,  // a letter that is a choice of no question here
    number,        // a number alone
    next,          // n, next
    back,          // b, back
    skip,          // s, skip
    time,          // t, time, status
    explain,       // x, explanation
    help,          // h, help
    leave,         // q, quit
    passage,       // p, passage, with a line number or none
    repeat,        // r, repeat
    hint,          // hint
    yes,           // y, yes
    no,            // no
    all,           // a, all (which questions a review shows)
    correct,       // c, correct
    incorrect,     // i, incorrect
    unknown,
};

struct Command {
    Typed verb = Typed::unknown;
    char letter = 0;       // a single character typed, in lower case (else 0)
    int number = 0;        // the number alone, or after "p"
    std::string text;      // the line as typed, trimmed
};

// What `line` asks for where `choices` (lower case, e.g. "abcd") are the
// letters that answer: a single letter among them is that choice, before
// any command of the same letter (on an F G H J question "h" answers H and
// help is the word "help"). Letters and words in either case.
Command read_command(const std::string& line, const std::string& choices = "");

}  // namespace zel
