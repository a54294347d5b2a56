// Enter Name / Clear Score File in the line mode: after a yes, the name
// typed and a fresh score file, written as the screen writes it.
#include "command.h"
#include "learning_events.h"
#include "plain_parts.h"

namespace zel {

namespace {

// What is wrong with a name typed, or "".
std::string name_problem(const std::string& name) {
    if (static_cast<int>(name.size()) > longest_name)
        return "That name has " + std::to_string(name.size()) + " characters; a name has at most " +
               std::to_string(longest_name) + ".";
    for (char c : name)
        if (!allowed_in_name(static_cast<unsigned char>(c)))
            return "A name takes letters, digits, blanks and the signs of an English keyboard, but not { | } ~ "
                   "or letters with accents.";
    return "";
}

// True for yes, false for no (or q).
bool wants_to_clear(PlainIo& io) {
    const std::string prompt = "Clear the score file and enter a name? Type y for yes or n for no.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask());
        if (c.verb == Typed::yes) return true;
        if (c.verb == Typed::no || c.verb == Typed::next || c.verb == Typed::leave) return false;
        if (c.verb != Typed::nothing) io.say("Type y or n.");
        io.say(prompt);
    }
}

}  // namespace

void run_plain_name_entry(PlainIo& io) {
    io.say("Enter Name / Clear Score File");
    io.say("This clears the score file: the student's name, the test clock (back to 45 minutes) and every "
           "answer start again.");
    for (;;) {
        if (!wants_to_clear(io)) {
            io.say("The score file is left as it was.");
            return;
        }
        io.say("Type the student's name, up to " + std::to_string(longest_name) +
               " characters, and press Enter; an empty line asks again.");
        for (;;) {
            const std::string name = io.ask();
            if (name.empty()) break;
            const std::string problem = name_problem(name);
            if (problem.empty()) {
                save_score_record(reset_record(name), question_total);
                // A cleared score file starts a new attempt in the learning record.
                LearningRecord record(this_learner(name));
                record.on_failure = [&io](const std::string& note) { io.note_at_exit(note); };
                record_new_attempt(record, "name-entry", io.console.now());
                io.say("The score file is cleared. Student: " + io.renderer().data(name) + ".");
                return;
            }
            io.say(problem + " Type it again.");
        }
    }
}

}  // namespace zel
