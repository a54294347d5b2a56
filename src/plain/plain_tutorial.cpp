// Tutorial Mode in the line mode: the test's questions in order from the
// first without an answer, two tries each, the first try recorded as the
// answer and saved as the screen saves it.
#include "answer_tries.h"
#include "plain_blocks.h"
#include "plain_help.h"
#include "plain_parts.h"
#include "test_clock.h"
#include "topic_counts.h"

namespace zel {

namespace {

const std::vector<std::string> tutorial_commands = {
    "In the line mode, type a letter or a word and press Enter:",
    "the letter of a choice answers; after a wrong first answer you get a second try, and the",
    "word hint gives a hint; x says the explanation again, n goes on to the next question;",
    "r reads the question again; p reads the passage a paragraph at a time, p 3 from line 3;",
    "t tells how many questions you have answered right in this session, by topic;",
    "q saves your answers and goes back to the menu.",
    "On a question lettered F G H J, type help as a word.",
};

// One session of the tutorial. `scores` is read from the score record and written back by save(),
// while `counts` starts fresh with each session and feeds only the spoken summary.
class PlainTutorial {
public:
    // `tries` is declared last, so io, stage and help are already constructed when it is given
    // them. The help buffer is still unfilled then; run() loads it before the first question.
    explicit PlainTutorial(PlainIo& plain_io)
        : io(plain_io), stage(plain_io, test_source), tries{io, stage, help, tutorial_commands, [this] { say_status(); }} {}
    void run();

private:
    PlainIo& io;
    PlainStage stage;
    HelpBuffer help;
    ScoreRecord scores;
    TopicCounts counts;
    AnswerTries tries;

    bool present_question();
    void say_status();
    void save();
};

// The status is worked out from the answers first, since the record is written with it.
void PlainTutorial::save() {
    scores.status = status_after_tutorial(scores);
    save_score_record(scores, tutorial_answer_count);
}

// Topic number 0 is never listed, and topics without a question in this session are passed over.
void PlainTutorial::say_status() {
    bool any = false;
    for (int t = 1; t < topic_number_count; ++t) {
        if (counts.questions_of(t) == 0) continue;
        io.say(topic_counts_line(t, counts.questions_of(t), counts.try1_of(t), counts.try2_of(t), true));
        any = true;
    }
    if (!any) io.say("No questions yet in this session.");
}

void PlainTutorial::run() {
    load_help(help, "zel_et.hlp");
    scores = read_score_record();
    stage.learning.learner.name = learner_name(scores.name);
    io.say("Tutorial Mode");
    // first_unseen() gives 0 when no question is open. This is settled before the instructions, so
    // a student who has finished does not have to go through them.
    const int first = scores.first_unseen();
    if (first == 0 || !stage.walk.go_to_question(first)) {
        io.say("Every question already has an answer: the tutorial is complete.");
        return;
    }
    // Leaving here needs no save, because no answer has changed yet.
    if (!say_instructions(io, help, 0)) return;
    try {
        for (;;) {
            // False means the student leaves the tutorial; after true the walk moves on, and a
            // failed forward() means the last question is behind.
            if (!present_question()) {
                save();
                io.say("Your answers are saved.");
                return;
            }
            if (!stage.walk.forward()) {
                io.pause();
                io.say("That was the last question.");
                say_status();
                save();
                io.say("Your answers are saved.");
                return;
            }
        }
    } catch (const InputEnded&) {
        // Input that ends in the middle of a question still keeps the first tries made so far. The
        // exception goes on to the caller, which has to learn that no more input will come.
        save();
        throw;
    }
}

bool PlainTutorial::present_question() {
    const QuestionRecord& record = stage.take_current();
    if (record.passage_number > 0) stage.change_passage(record.passage_number);
    // Copies, so the callbacks below do not depend on the stage's record, which the next
    // take_current() overwrites.
    const int q = record.question_number, t = record.topic_number;
    // Counted before any try, so a question the student leaves unanswered still counts as
    // presented in the topic summary.
    counts.presented(t);
    io.pause();
    stage.say_question(true);
    const Activity item = test_question_activity(q, record.answer_set, record.correct_choice);
    // The callbacks hold references to this call's locals, so `reports` must not be used after
    // present_question() returns. Only first_try touches the scores: a right second try raises the
    // topic count but leaves the stored answer alone.
    TryReports reports{
        .first_try = [&](int choice) { scores.set_answer(q, choice); },
        .right = [&](int try_number) { counts.right(t, try_number); },
        .tried = [&](const TryReport& r) { record_try(stage.learning, item, "tutorial", r, io.console.now()); },
    };
    return tries.two_tries(reports);
}

}  // namespace

void run_plain_tutorial(PlainIo& io) {
    PlainTutorial tutorial(io);
    tutorial.run();
}

}  // namespace zel
