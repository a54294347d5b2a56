/*
 * Carries one question from its prompt until the student goes on or leaves. single_try and
 * two_tries follow the same path: read_answer loops until it has a choice or a leave, the reports
 * are called, the verdict and explanation are said, and after_answer waits for the next step. Both
 * expect the stage to hold the question and its record already. A false result means the student
 * left, whether before or after answering.
 */
#include "answer_tries.h"

#include "command.h"
#include "plain_blocks.h"
#include "plain_help.h"

namespace zel {

std::string AnswerTries::answer_prompt() const {
    return stage.record.answer_set == letters_fghj ? "Answer F to J, or type help." : "Answer A to D, or h for help.";
}

std::vector<std::string> AnswerTries::explanation_of(int choice) const {
    return block_text(io, stage.questions, stage.record.block_of(choice));
}

// Sets say_question_again instead of saying the question itself, so that the caller repeats it
// just before its prompt. An empty line counts as handled, which makes the caller say only the
// prompt again.
bool AnswerTries::common_command(const Command& c, bool& say_question_again) {
    switch (c.verb) {
        case Typed::passage: stage.read_passage(c.number); return true;
        case Typed::repeat: say_question_again = true; return true;
        case Typed::time:
            if (say_status) say_status();
            return true;
        case Typed::help: say_help(io, help, 1, commands); return true;
        case Typed::nothing: return true;
        default: return false;
    }
}

// On a first try refused is 0, which no choice from 1 to 4 equals. A null explanation also marks a
// first try: hint and explain then fall through to common_command, which does not take them.
int AnswerTries::read_answer(const std::string& prompt, int refused, const std::vector<std::string>* explanation) {
    io.say(prompt);
    for (;;) {
        // The choice keys are passed so that a letter of this question wins over a command with
        // the same letter.
        const Command c = read_command(io.ask(), stage.choice_keys());
        bool again = false;
        if (c.verb == Typed::choice) {
            const int choice = choice_of_letter(stage.record.answer_set, c.letter);
            if (choice != refused) return choice;
            io.say("You chose " + stage.letter(refused) + " before: choose another.");
        } else if (c.verb == Typed::leave) {
            return 0;
        } else if (c.verb == Typed::next || c.verb == Typed::skip) {
            io.say("Answer the question first: its choices are " + stage.choice_range() + ".");
        } else if (explanation && c.verb == Typed::hint) {
            hint_given = true;
            io.say("Hint:");
            io.say(block_text(io, stage.questions, stage.record.hint));
        } else if (explanation && c.verb == Typed::explain) {
            io.say(*explanation);
        } else if (!common_command(c, again)) {
            if (c.letter != 0)
                io.say(std::string(1, static_cast<char>(c.letter - 'a' + 'A')) +
                       " is no choice of this question: its choices are " + stage.choice_range() + ".");
            else
                io.say("That is no answer or command here: " + c.text + ". Type h for help.");
        }
        if (again) stage.say_question(true);
        io.say(prompt);
    }
}

bool AnswerTries::after_answer(const std::vector<std::string>& explanation) {
    const std::string prompt = "Type n for the next question, x to hear the explanation again, or q to leave.";
    io.say(prompt);
    for (;;) {
        // No choice keys are passed here, so after an answer h means help even on a question with
        // choices F to J.
        const Command c = read_command(io.ask());
        bool again = false;
        if (c.verb == Typed::next) return true;
        if (c.verb == Typed::leave) return false;
        if (c.verb == Typed::explain) io.say(explanation);
        else if (!common_command(c, again)) io.say("That is no command here: " + c.text + ". Type h for help.");
        if (again) stage.say_question(true);
        io.say(prompt);
    }
}

bool AnswerTries::single_try(const TryReports& reports) {
    const QuestionRecord& record = stage.record;
    const long asked_at = io.console.now();
    const int c = read_answer(answer_prompt(), 0, nullptr);
    if (c == 0) return false;
    if (reports.first_try) reports.first_try(c);
    const int a = record.correct_choice;
    // The try is reported right or wrong and before the explanation, so leaving afterwards does
    // not undo it. The false stands for the hint, which a single try cannot give.
    if (reports.tried) reports.tried({1, c, c == a, false, io.console.now() - asked_at});
    if (c == a) {
        if (reports.right) reports.right(1);
        io.say("Right: " + stage.letter(c) + " is the best choice.");
    } else {
        io.say("Your choice: " + stage.letter(c) + ". The best choice: " + stage.letter(a) + ".");
    }
    // One explanation serves every choice.
    const std::vector<std::string> explanation = explanation_of(1);
    io.say(explanation);
    return after_answer(explanation);
}

// With best choice 3, answering 1 gives its explanation and a second try that refuses 1. Answering
// 2 then gives the explanation of 2 followed by that of 3, and right is not called; answering 3
// instead calls right(2).
bool AnswerTries::two_tries(const TryReports& reports) {
    const QuestionRecord& record = stage.record;
    const int a = record.correct_choice;
    // Cleared at the start of each question, since the flag lives in the object and read_answer
    // only sets it.
    hint_given = false;
    long asked_at = io.console.now();
    const int first = read_answer(answer_prompt(), 0, nullptr);
    if (first == 0) return false;
    if (reports.first_try) reports.first_try(first);
    if (reports.tried) reports.tried({1, first, first == a, false, io.console.now() - asked_at});
    if (first == a) {
        if (reports.right) reports.right(1);
        io.say("Right: " + stage.letter(first) + " is the best answer.");
        const std::vector<std::string> explanation = explanation_of(first);
        io.say(explanation);
        return after_answer(explanation);
    }
    io.say("Incorrect choice: " + stage.letter(first) + ".");
    const std::vector<std::string> wrong = explanation_of(first);
    io.say(wrong);
    const std::string second_prompt = "Second try: answer " + stage.choice_range() + ", but not " +
                                      stage.letter(first) + "; type hint for a hint.";
    // Restarts the clock, so the second time leaves out the first try and its explanation but
    // takes in any hint.
    asked_at = io.console.now();
    const int second = read_answer(second_prompt, first, &wrong);
    if (second == 0) return false;
    if (reports.tried) reports.tried({2, second, second == a, hint_given, io.console.now() - asked_at});
    if (second == a) {
        if (reports.right) reports.right(2);
        io.say("Right at the second try: " + stage.letter(second) + " is the best answer.");
        const std::vector<std::string> explanation = explanation_of(second);
        io.say(explanation);
        return after_answer(explanation);
    }
    io.say("Incorrect choice: " + stage.letter(second) + ".");
    io.say(explanation_of(second));
    io.say("The best answer is " + stage.letter(a) + ".");
    const std::vector<std::string> best = explanation_of(a);
    io.say(best);
    return after_answer(best);
}

}  // namespace zel
