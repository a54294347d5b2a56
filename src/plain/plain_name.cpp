// Enter Name / Clear Score File in the line mode: after a yes, the name
// typed and a fresh score file, written as the screen writes it.
#include "command.h"
#include "cp437.h"
#include "learning_events.h"
#include "plain_parts.h"

namespace zel {

namespace {

const char* const refused_name =
    "A name takes letters (accented ones too), digits, blanks and the signs of an English keyboard, but not "
    "{ | } ~ or other characters.";

// The name typed as the score file keeps it (code page 437, as the screen
// takes it), or what is wrong with it.
struct TypedName {
    std::string name;
    std::string problem;
};

TypedName name_of(const PlainIo& io, const std::string& typed) {
    // On a UTF-8 terminal an accented letter arrives as several bytes: it
    // becomes its one code page byte. Elsewhere only ASCII is known.
    std::optional<std::string> name = typed;
    if (io.console.unicode()) name = utf8_to_cp437(typed);
    if (!name) return {{}, refused_name};
    const int length = static_cast<int>(name->size());
    if (length > longest_name)
        return {{}, "That name has " + std::to_string(length) + " characters; a name has at most " +
                        std::to_string(longest_name) + "."};
    for (char c : *name)
        if (!allowed_in_name(static_cast<unsigned char>(c))) return {{}, refused_name};
    return {*name, {}};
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
            const std::string typed = io.ask();
            if (typed.empty()) break;
            const TypedName checked = name_of(io, typed);
            const std::string& name = checked.name;
            if (checked.problem.empty()) {
                save_score_record(reset_record(name), question_total);
                // A cleared score file starts a new attempt in the learning record.
                LearningRecord record(this_learner(name));
                record.on_failure = [&io](const std::string& note) { io.note_at_exit(note); };
                record_new_attempt(record, "name-entry", io.console.now());
                io.say("The score file is cleared. Student: " + io.renderer().data(name) + ".");
                return;
            }
            io.say(checked.problem + " Type it again.");
        }
    }
}

}  // namespace zel
