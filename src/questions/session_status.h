// The SESSION STATUS window of the tutorial and the skill drills: per-topic
// counts of the questions shown and answered right, under column heads, a
// message, and the one key that closes it. Each program lays it out in its
// own StatusLayout and formats its own count lines.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screen.h"
#include "topic_counts.h"

namespace zel {

struct StatusHead {
    int row;
    const char* text;              // written at column 0 in light grey
};

struct StatusLayout {
    int window;                    // defined by the program, opened with style 2
    std::vector<StatusHead> heads;
    int first_count_row;           // one row per count line from here, in light magenta
    int message_row;               // the message at column 17; the key prompt on the next row
};

// A message of 38 blanks: the window as F8 shows it during a run.
extern const char* const no_status_message;

// Shows the window; returns when the student presses Esc (`at_end`) or Space.
void show_session_status(Screen& screen, const StatusLayout& layout, const std::vector<std::string>& count_lines,
                         const char* message, bool at_end);

}  // namespace zel
