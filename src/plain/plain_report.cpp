// Score & Analysis in the line mode: the same counts and percentages as the
// screen's report, one line each.
#include <cstdio>

#include "analysis.h"
#include "command.h"
#include "plain_help.h"
#include "plain_parts.h"

namespace zel {

namespace {

// Pages of prepscor.hlp, counted from 0: the first is said before the report, the second when the
// student types h.
constexpr int instructions_page = 0, grouping_page = 1;

std::string percent_words(int correct, int questions) {
    char text[32];
    // Keeps one digit after the point, so 66.67 is said as 66.7.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(percent(correct, questions)));
    return text;
}

// One question with none correct begins "1 question, 0 correct, ". The parameters run questions
// then correct, but percent_words takes correct first, so the two must be swapped in the call.
std::string row(const char* name, int questions, int correct) {
    return trimmed(name) + ": " + std::to_string(questions) + (questions == 1 ? " question, " : " questions, ") +
           std::to_string(correct) + " correct, " + percent_words(correct, questions) + " percent.";
}

// Changes none of its arguments, so r can say the same report again without reading or counting
// anew.
void say_report(PlainIo& io, const ScoreRecord& scores, const AnalysisCounts& counts) {
    io.pause();
    io.say("Score report for " + trimmed(io.renderer().data(scores.name)));
    io.say("Total questions: " + std::to_string(scored_questions));
    io.say("Questions correct: " + std::to_string(counts.total_correct));
    io.say("Questions incorrect: " + std::to_string(counts.total_incorrect()));
    io.say("Percent correct: " + percent_words(counts.total_correct, scored_questions));
    io.say("By topic:");
    // Topics count from 1 in the names and in both count arrays, so the loop includes topic_count
    // itself and leaves index 0 alone. The items below follow the same rule.
    for (int t = 1; t <= topic_count; ++t) {
        const std::size_t i = static_cast<std::size_t>(t);
        io.say(row(topic_names[t], counts.topic_question_count[i], counts.topic_correct_count[i]));
    }
    io.say("By item:");
    for (int item = 1; item <= item_count; ++item) {
        const std::size_t i = static_cast<std::size_t>(item);
        io.say(row(item_names[item], counts.item_question_count[i], counts.item_correct_count[i]));
    }
}

}  // namespace

void run_plain_report(PlainIo& io) {
    HelpBuffer help;
    load_help(help, "prepscor.hlp");
    // The score file and the key data are both read before the instructions, so a problem with
    // either ends the part before the student is asked anything.
    const ScoreRecord scores = read_score_record();
    AnalysisData data;
    check(read_key_data(data), file_label::read_scores);
    io.say("Score & Analysis");
    if (!say_instructions(io, help, instructions_page, "Press Enter to see the report, or q to go back.")) return;
    const AnalysisCounts counts = compute_analysis(scores.answers, data);
    say_report(io, scores, counts);
    const std::string prompt =
        "Type h for how the topics and items are grouped, r to hear the report again, or q to go back to the menu.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask());
        if (c.verb == Typed::leave) return;
        // Says the grouping page alone, without the list of commands that say_help would put
        // before it.
        if (c.verb == Typed::help) io.say(help_page_text(help, grouping_page, io.renderer()));
        else if (c.verb == Typed::repeat) say_report(io, scores, counts);
        else if (c.verb != Typed::nothing) io.say("Type h, r or q.");
        io.say(prompt);
    }
}

}  // namespace zel
