// The checker's reader and every check it makes, with the input as each
// kind of course file.
#include <map>

#include "check.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"

using namespace zel;
using namespace zel::tools;

void zel::fuzz::checker(const uint8_t* data, size_t size) {
    fuzz::write_input("f.dat", data, size);
    // The file's length picks the kind it is checked as.
    Findings out;
    std::map<int, RecordFacts> facts;
    static const QuestionLayout* const layouts[] = {&test_layout(), &skill1_layout(), &skill2_layout(),
                                                    &skill3_layout()};
    const std::size_t kind = size % 9;
    if (kind < 4) {
        QuestionFileRules rules;
        rules.layout = layouts[kind];
        rules.first_number = 1;
        rules.own_passage = 6;
        rules.letters_by_parity = kind == 0;
        check_question_file("f.dat", rules, facts, out);
        check_key_file("f.dat", facts, out);
    }
    if (kind == 4) check_passage_file("f.dat", out);
    if (kind == 5) {
        for (const HelpFile& h : help_files()) check_help_file("f.dat", h, out);
    }
    if (kind == 6) check_key_file("f.dat", facts, out);
    if (kind == 7) check_logo_file("f.dat", out);
    if (kind == 8) check_score_file("f.dat", out);
}
