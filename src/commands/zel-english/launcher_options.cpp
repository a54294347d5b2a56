/*
 * Turns the arguments into one action and its settings. A single pass collects flags and values,
 * and conflicts between options are settled after it, so the order of the options does not matter.
 * A fault does not throw or stop the pass: it is kept as text, and the caller must look at that
 * text before using the options.
 */
#include "launcher_options.h"

namespace zel::launcher {

ParsedOptions parse_options(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    bool help = false, version = false, reset = false, review = false;
    auto fault = [&parsed](const std::string& what) {
        if (parsed.error.empty()) parsed.error = what;   // the first one is reported
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--reset") {
            reset = true;
        } else if (arg == "--review" || arg.rfind("--review=", 0) == 0) {
            review = true;
            if (arg != "--review") {
                // "--review=" has nine characters, so "--review=5" leaves "5". A refused count
                // leaves review_count as it was.
                if (const std::optional<int> count = review_count_of(arg.substr(9))) parsed.options.review_count = *count;
                else fault("--review=N takes a number of questions from 1 to " + std::to_string(most_review_count));
            }
        } else if (arg == "--forget") {
            parsed.options.forget = true;
        } else if (arg == "--plain") {
            parsed.options.plain = true;
        } else if (arg == "--folder" || arg.rfind("--folder=", 0) == 0) {
            std::string value;
            if (arg != "--folder") value = arg.substr(9);
            else if (i + 1 < args.size()) value = args[++i];
            if (value.empty()) fault("--folder needs a folder");
            parsed.options.folder = value;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" and an empty argument are not options and end up in the last branch.
            fault("unknown option '" + arg + "'");
        } else {
            fault("unexpected argument '" + arg + "'");
        }
    }
    // These two checks wait for the end of the loop because either option may come first:
    // "--forget --review" is as good as "--review --forget".
    if (reset && review) fault("--reset and --review do not go together");
    if (parsed.options.forget && !review) fault("--forget goes with --review (zel-english --review --forget)");
    if (help || version) {
        // Drops faults already noted, so "--bogus --help" still shows the help. With both flags
        // given, help is chosen.
        parsed.error.clear();
        parsed.options.action = help ? Action::help : Action::version;
    } else if (reset) {
        parsed.options.action = Action::reset;
    } else if (review) {
        parsed.options.action = Action::review;
    }
    return parsed;
}

// The default of 10 questions is written out in this text, so it does not follow a change of
// default_review_count by itself.
std::string usage_text() {
    return "Usage: zel-english [--folder DIR] [--plain] [--reset]\n"
           "       zel-english [--folder DIR] --review[=N] [--forget]\n"
           "       zel-english --help | --version\n"
           "\n"
           "Starts the ZEL ENGLISH course in your own course folder,\n"
           "$XDG_DATA_HOME/zel-english (~/.local/share/zel-english when XDG_DATA_HOME\n"
           "is not set). The first run makes the folder with the course files and a\n"
           "fresh score file; your score file is never replaced.\n"
           "\n"
           "  --folder DIR  use the course folder DIR instead (made when missing)\n"
           "  --plain       the course as lines of plain text, for a screen reader or a\n"
           "                braille display (also chosen when the terminal cannot\n"
           "                place the cursor, as with TERM=dumb)\n"
           "  --reset       clear the score file, after asking, and leave\n"
           "  --review      review the questions due today (at most 10, or N with\n"
           "                --review=N): the ones answered wrong come back after 1, 3,\n"
           "                7, 16 and 35 days, until they are answered right each time\n"
           "  --forget      with --review: empty the review queue, after asking\n"
           "  --help        show this help and leave\n"
           "  --version     show the version and leave\n"
           "\n"
           "The course runs once at a time in each folder. See zel-english(1).\n";
}

}  // namespace zel::launcher
