// How the tutorial and the drills take an answer in the line mode: one try
// and its explanation, or two tries with the explanation of a wrong first
// choice, a hint and a second try that refuses the first choice, as the
// answer area of their screens does. Each explanation is said at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "command.h"
#include "help_file.h"
#include "learning_events.h"
#include "plain_stage.h"

namespace zel {

// What the answers of one question report back.
struct TryReports {
    std::function<void(int choice)> first_try;      // the first try's choice 1..4, at once
    std::function<void(int try_number)> right;      // answered right at try 1 or 2
    std::function<void(const TryReport&)> tried;    // every try, right or wrong (the learning record)
};

struct AnswerTries {
    PlainIo& io;
    PlainStage& stage;
    const HelpBuffer& help;
    std::vector<std::string> commands;              // the line mode's words after help page 1
    std::function<void()> say_status;               // t: the session's counts

    // The question the stage holds, with one try. False when the student leaves (q).
    bool single_try(const TryReports& reports);
    // The same with two tries and a hint between them.
    bool two_tries(const TryReports& reports);

    // --- pieces of the two above ------------------------------------------
    // A choice 1..4 (never `refused`), or 0 for q. With `hint`, the word
    // hint says the question's hint and x the explanation given last.
    int read_answer(const std::string& prompt, int refused, const std::vector<std::string>* explanation);
    bool hint_given = false;                        // the hint was said at this question
    // After an answer: n goes on (true), q leaves (false), x says the
    // explanation again.
    bool after_answer(const std::vector<std::string>& explanation);
    std::vector<std::string> explanation_of(int choice) const;
    // The answer prompt of the question: "Answer A to D, or h for help."
    std::string answer_prompt() const;
    // Commands every prompt of a question takes: true when `c` was one.
    bool common_command(const Command& c, bool& say_question_again);
};

}  // namespace zel
