// A skill drill in the line mode: the questions of the drill's files, one
// try each (or two with a hint, in the hinted drills), and the counts of
// the drilled topic at the end. A drill writes no file.
#include "answer_tries.h"
#include "plain_blocks.h"
#include "plain_help.h"
#include "plain_parts.h"
#include "topic_counts.h"

namespace zel {

namespace {

const std::vector<std::string> drill_commands = {
    "In the line mode, type a letter or a word and press Enter:",
    "the letter of a choice answers; in the drills with a second try, the word hint gives a hint;",
    "x says the explanation again, n goes on to the next question; r reads the question again;",
    "p reads the passage a paragraph at a time, p 3 from line 3 (in the drills with passages);",
    "t tells how many questions of the topic you have answered right; q leaves the drill.",
    "On a question lettered F G H J, type help as a word.",
};

// The questions the walk will take over the drill's files: the count of
// "Question 3 of 30". 0 when a file cannot be read now (the drill then
// meets it in its turn).
int count_questions(const DrillRules& rules, const DrillArguments& arguments) {
    int count = 0;
    QuestionFile file(rules.question_capacity);
    for (int index = arguments.first_file; index <= arguments.last_file; ++index) {
        if (load_question_file(file, drill_question_file(index).c_str())) return 0;
        for (int p = 0; p <= rules.last_position(index) && p < questions_per_file; ++p) {
            if (file.question_starts[static_cast<std::size_t>(p)] == 0) break;
            ++count;
        }
    }
    return count;
}

class PlainDrill {
public:
    PlainDrill(PlainIo& plain_io, const DrillRules& drill, const DrillArguments& given)
        : io(plain_io),
          rules(drill),
          arguments(given),
          stage(plain_io, drill_source(drill)),
          tries{io, stage, help, drill_commands, [this] { say_status(); }} {}
    void run();

private:
    PlainIo& io;
    const DrillRules& rules;
    DrillArguments arguments;
    PlainStage stage;
    HelpBuffer help;
    TopicCounts counts;
    AnswerTries tries;

    bool present_question();
    void say_status() {
        const int t = arguments.status_topic;
        io.say(topic_counts_line(t, counts.questions_of(t), counts.try1_of(t), counts.try2_of(t), rules.two_tries));
    }
};

void PlainDrill::run() {
    load_help(help, "zel_ske.hlp");
    if (ScoreRecord scores; !read_scores(scores)) stage.learning.learner.name = learner_name(scores.name);
    io.say("Skill Builder: " + title_case(topic_name(arguments.status_topic)));
    stage.walk.first_file = arguments.first_file;
    stage.walk.last_file = arguments.last_file;
    stage.walk.last_position = rules.last_position;
    stage.current_passage = 0;      // none shown yet
    stage.question_count = count_questions(rules, arguments);
    stage.walk.open_file(arguments.first_file);
    if (!say_instructions(io, help, 0)) return;
    for (;;) {
        if (!present_question()) return;
        if (!stage.walk.forward()) {
            io.pause();
            io.say("That was the last question.");
            say_status();
            return;
        }
    }
}

bool PlainDrill::present_question() {
    const QuestionRecord& record = stage.take_current();
    if (rules.has_passages && record.passage_number > 0) stage.change_passage(record.passage_number);
    const int t = record.topic_number;
    counts.presented(t);
    io.pause();
    stage.say_question(true);
    const Activity item =
        drill_question_activity(stage.walk.file_index, record.question_number, record.answer_set, record.correct_choice);
    TryReports reports{
        .right = [&](int try_number) { counts.right(t, try_number); },
        .tried = [&](const TryReport& r) { record_try(stage.learning, item, "drill", r, io.console.now()); },
    };
    return rules.two_tries ? tries.two_tries(reports) : tries.single_try(reports);
}

}  // namespace

void run_plain_drill(PlainIo& io, const DrillRules& rules, const DrillArguments& arguments) {
    PlainDrill drill(io, rules, arguments);
    drill.run();
}

}  // namespace zel
