// The command line of `zel-english`.
#pragma once

#include <string>
#include <vector>

#include "review_schedule.h"

namespace zel::launcher {

enum class Action { run, reset, review, help, version };

struct LauncherOptions {
    Action action = Action::run;
    std::string folder;   // --folder DIR; empty: the student's own folder
    int review_count = default_review_count;   // --review=N: questions a review session takes
    bool forget = false;  // --review --forget: empty the review queue, after asking
    bool plain = false;   // --plain: the line mode, also on a terminal that could show the screen
};

struct ParsedOptions {
    LauncherOptions options;
    std::string error;    // not empty: what is wrong with the command line
};

// Reads the arguments after the program name. --help and --version win
// over everything else on the line.
ParsedOptions parse_options(const std::vector<std::string>& args);

// The text of --help.
std::string usage_text();

}  // namespace zel::launcher
