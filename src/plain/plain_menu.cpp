// The menus in the line mode: the main menu with the options the score
// file's status offers, and the skill builder menu of six topics. Each part
// runs in this same program and comes back to its menu, which then reads
// the score file again.
#include <cstdlib>

#include "command.h"
#include "console.h"
#include "help_file.h"
#include "menu_options.h"
#include "plain_course.h"
#include "plain_help.h"
#include "plain_parts.h"
#include "skill_topics.h"
#include "topic_counts.h"

namespace zel {

namespace {

const char* const option_names[menu_option::count] = {
    "Test Mode", "Explanation Mode", "Tutorial Mode", "Score & Analysis", "Enter Name / Clear Score File",
    "Skill Builder Exercises",
};

const std::vector<std::string> menu_commands = {
    "In the line mode, type the letter of an option and press Enter; q leaves.",
};

std::string upper(char letter) { return std::string(1, static_cast<char>(letter - 'a' + 'A')); }

// "Choose A, C, E or F".
std::string choose_among(const std::string& letters) {
    std::vector<std::string> items;
    for (char l : letters) items.push_back(upper(l));
    return "Choose " + spoken_list(items);
}

// Runs a part; a course file it cannot read or write ends the part with its
// message, and the menu goes on, as after a program that ended so.
void run_part(PlainIo& io, void (*part)(PlainIo&)) {
    try {
        part(io);
    } catch (const CourseFault& fault) {
        io.say(fault.message);
    }
}

// The menu's letter typed, or 0 for q; the help page on h.
char choose(PlainIo& io, const std::string& letters, const std::string& prompt, const HelpBuffer& help) {
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask(), letters);
        if (c.verb == Typed::choice) return c.letter;
        if (c.verb == Typed::leave) return 0;
        if (c.verb == Typed::help) say_help(io, help, 0, menu_commands);
        else if (c.letter >= 'a' && c.letter <= 'f') io.say(upper(c.letter) + " is not offered now.");
        else if (c.verb != Typed::nothing) io.say("That is no option: " + c.text + ".");
        io.say(prompt);
    }
}

void run_main_menu(PlainIo& io, const HelpBuffer& help) {
    static void (*const parts[menu_option::count])(PlainIo&) = {
        run_plain_test, run_plain_review, run_plain_tutorial, run_plain_report, run_plain_name_entry,
        run_plain_skill_menu,
    };
    // A number line missing from the file keeps the value of the pass before.
    ScoreRecord scores;
    for (;;) {
        scores = read_score_record(scores);
        const std::string letters = offered_options(scores.status);
        io.pause();
        io.say("ZEL ENGLISH MENU: TEST #2");
        io.say("Student: " + trimmed(io.renderer().data(scores.name)));
        io.say("Status: " + trimmed(progress_text(scores.status)));
        for (char l : letters) io.say(upper(l) + ": " + option_names[option_of_letter(l)]);
        const char chosen = choose(io, letters, choose_among(letters) + "; h for help, q to leave.", help);
        if (chosen == 0) return;
        io.pause();
        run_part(io, parts[option_of_letter(chosen)]);
    }
}

void run_drill_of(PlainIo& io, const SkillTopic& topic) {
    const DrillRules& rules = drill_rules(topic.program);
    const char* const argv[] = {"exec", topic.topic, topic.first_file, topic.last_file};
    DrillArgumentsRead read = read_drill_arguments(rules, 4, argv);
    if (!read.problem.empty()) throw CourseFault{"ERROR : range error " + read.problem};
    run_plain_drill(io, rules, read.arguments);
}

}  // namespace

void run_plain_skill_menu(PlainIo& io) {
    HelpBuffer help;
    load_help(help, "menu1.hlp");
    const std::string letters = "abcdef";
    for (bool first = true;; first = false) {
        if (!first) io.pause();     // the main menu has paused before the first
        io.say("ZEL ENGLISH SKILL BUILDER MENU");
        for (int i = 0; i < skill_topic_count; ++i)
            io.say(upper(letters[static_cast<std::size_t>(i)]) + ": " +
                   title_case(topic_name(std::atoi(skill_topics[i].topic))));
        const char chosen = choose(io, letters, "Choose A to F; h for help, q to go back to the main menu.", help);
        if (chosen == 0) return;
        io.pause();
        try {
            run_drill_of(io, skill_topics[chosen - 'a']);
        } catch (const CourseFault& fault) {
            io.say(fault.message);
        }
    }
}

int run_plain_course(LineConsole& console) {
    PlainIo io(console);
    try {
        HelpBuffer help;
        load_help(help, "menu1.hlp");
        io.say("ZEL ENGLISH TEST #2: A Self-Study Course for the College-Entrance English Test");
        io.say("Line mode: at each prompt type a letter or a word and press Enter; h gives help, q leaves.");
        run_main_menu(io, help);
        io.say("Goodbye.");
    } catch (const InputEnded&) {
    } catch (const CourseFault& fault) {
        io.say(fault.message);
        io.say_notes();
        return status::fatal;
    }
    io.say_notes();
    return status::regular;
}

}  // namespace zel
