/*
 * Turns a typed line into one Command by trying meanings in a fixed order: empty line, number,
 * choice letter, command word, other letter. The first that fits decides, and a line that fits
 * none keeps the default unknown.
 */
#include "command.h"

#include <cctype>

#include "plain_text.h"

namespace zel {

namespace {

struct Word {
    const char* word;
    char letter;           // its one-letter form, or 0
    Typed verb;
};

const Word words[] = {
    {"next", 'n', Typed::next},       {"back", 'b', Typed::back},        {"skip", 's', Typed::skip},
    {"time", 't', Typed::time},       {"status", 0, Typed::time},        {"explanation", 'x', Typed::explain},
    {"explain", 0, Typed::explain},   {"help", 'h', Typed::help},        {"quit", 'q', Typed::leave},
    {"leave", 0, Typed::leave},       {"passage", 'p', Typed::passage},  {"repeat", 'r', Typed::repeat},
    {"hint", 0, Typed::hint},         {"yes", 'y', Typed::yes},          {"no", 0, Typed::no},
    {"all", 'a', Typed::all},         {"correct", 'c', Typed::correct},  {"incorrect", 'i', Typed::incorrect},
};

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Six digits at most, so std::stoi on an accepted text cannot overflow an int. A longer run of
// digits is not a number here and ends as unknown.
bool all_digits(const std::string& text) {
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

Command read_command(const std::string& line, const std::string& choices) {
    Command command;
    command.text = trimmed(line);
    const std::string typed = lower(command.text);
    if (typed.size() == 1) command.letter = typed[0];
    if (typed.empty()) {
        command.verb = Typed::nothing;
        return command;
    }
    if (all_digits(typed)) {
        command.verb = Typed::number;
        command.number = std::stoi(typed);
        return command;
    }
    // "p 3", "p3", "passage 3": the passage from line 3.
    std::string head = typed, tail;
    const std::size_t gap = typed.find(' ');
    if (gap != std::string::npos) {
        head = typed.substr(0, gap);
        tail = trimmed(typed.substr(gap + 1));
    } else if (typed.size() > 1 && typed[0] == 'p' && all_digits(typed.substr(1))) {
        // "p12" becomes head "p" and tail "12", the same pair that "p 12" gives.
        head.assign(1, 'p');
        tail = typed.substr(1);
    }
    // The tail must be empty, so "a 3" is not choice A. This test stands before the word table:
    // with choices abcd, "b" is a choice and not back.
    if (head.size() == 1 && tail.empty() && choices.find(head[0]) != std::string::npos) {
        command.verb = Typed::choice;
        return command;
    }
    for (const Word& w : words) {
        if (head != w.word && !(w.letter != 0 && head.size() == 1 && head[0] == w.letter)) continue;
        // Only passage takes an argument, and only digits: "p 12" gives 12, while "next 3" and
        // "passage two" end the search and stay unknown.
        if (!tail.empty() && (w.verb != Typed::passage || !all_digits(tail))) break;
        command.verb = w.verb;
        if (!tail.empty()) command.number = std::stoi(tail);
        return command;
    }
    if (typed.size() == 1 && std::isalpha(static_cast<unsigned char>(typed[0]))) command.verb = Typed::other_letter;
    return command;
}

}  // namespace zel
