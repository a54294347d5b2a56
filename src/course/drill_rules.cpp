/*
 * Picks a drill program's rules by number, builds the names of its data files and checks the
 * arguments it was started with. The file range comes from the rules handed in, so one reader
 * serves each drill program. A bad argument produces a message in the result instead of ending the
 * program, and the three numbers then stay 0.
 */
#include "drill_rules.h"

#include <cstdio>

#include "dos_file.h"

namespace zel {

namespace {

// Indexed by position in argv; entry 0 is a placeholder that keeps the numbers aligned.
const char* const argument_names[] = {"", "status topic", "first file", "last file"};
constexpr int first_topic = 1, last_topic = 6;

}  // namespace

const DrillRules& drill_rules(int program) {
    static const DrillRules* const by_program[] = {&prepsk1_rules, &prepsk2_rules, &prepsk3_rules};
    // A number outside 0..2 falls back to the rules of prepsk1.
    return *by_program[program >= 0 && program < 3 ? program : 0];
}

std::string drill_question_file(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.dat", index);
    return name;
}

std::string drill_passage_file(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.pas", number);
    return number >= 1 && number <= 9 ? name : "        ";
}

DrillArgumentsRead read_drill_arguments(const DrillRules& rules, int argc, const char* const* argv) {
    DrillArgumentsRead read;
    const std::string range = std::to_string(rules.first_file_index) + ".." + std::to_string(rules.last_file_index);
    if (argc < 4) {
        read.problem = std::string("ARGUMENTS: ") + rules.name +
                       " is started with a status topic, a first and a last question file (" + range + ")";
        return read;
    }
    int values[4] = {};
    // Goes from the last argument to the first and stops at the first bad one. For prepsk1 started
    // with "9 2 40", the message is about argument 3, although the other two are out of range as
    // well.
    for (int i = 3; i >= 1; --i) {
        auto fail = [&](const std::string& why) {
            read.problem = "ARGUMENTS: argument " + std::to_string(i) + " (" + argument_names[i] + ") \"" +
                           std::string(argv[i]) + "\" " + why;
        };
        // As the C library reads a number: leading blanks, digits up to the
        // first other character, 0 when there are none.
        values[i] = atoi_prefix(argv[i]);
        if (i >= 2 && (values[i] < rules.first_file_index || values[i] > rules.last_file_index))
            fail(std::string("names no question file of ") + rules.name + " (" + range + ")");
        // SESSION STATUS counts by topic: one outside the table would be shown
        // without a name.
        if (i == 1 && (values[i] < first_topic || values[i] > last_topic))
            fail("names no topic (" + std::to_string(first_topic) + ".." + std::to_string(last_topic) + ")");
        if (!read.problem.empty()) return read;
    }
    read.arguments = {values[1], values[2], values[3]};
    return read;
}

}  // namespace zel
