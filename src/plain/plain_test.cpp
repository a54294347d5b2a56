// Test Mode in the line mode: the timed test, question by question, with the
// same answers, clock and saves as on the screen.
#include "command.h"
#include "help_file.h"
#include "learning_events.h"
#include "plain_help.h"
#include "plain_parts.h"
#include "plain_stage.h"
#include "test_clock.h"
#include "test_time.h"

namespace zel {

namespace {

const std::vector<std::string> test_commands = {
    "In the line mode, type a letter or a word and press Enter:",
    "the letter of a choice answers and goes on; s skips the question for now;",
    "n goes on and keeps your answer (or skips); b or back goes to the question before;",
    "r reads the question again; p reads the passage a paragraph at a time, p 3 from line 3;",
    "t tells the time left and how many questions you have answered;",
    "q saves your answers and the time left and goes back to the menu.",
    "On a question lettered F G H J, type back and help as words.",
};

// The time ran out while the test waited for the student.
struct TimeUp {};

class PlainTest {
public:
    explicit PlainTest(PlainIo& plain_io) : io(plain_io), stage(plain_io, test_source) {
        stage.walk.load = [this](int index) { load_file(index); };
    }

    void run();

private:
    enum class Step { answered, previous, again, leave };

    PlainIo& io;
    PlainStage stage;
    HelpBuffer help;
    ScoreRecord scores;
    TestClock clock;
    TimeNotices notices;
    TestRecording recording;

    void load_file(int index);
    void questions();
    Step ask_question();
    Step answer_question();
    bool review_or_leave();
    std::string ask();
    void say_status();
    void announce_time();
    void save();
};

// A question file loads outside the time the clock charges.
void PlainTest::load_file(int index) {
    const long before = io.console.now();
    stage.load_questions(index);
    clock.extend(io.console.now() - before);
}

void PlainTest::save() {
    scores.status = status_after_test(scores, clock.time_expired);
    if (scores.status == progress::test_completed) recording.completion(stage.learning, scores, io.console.now());
    save_score_record(scores, question_total);
}

// A line from the student, while the clock runs: TimeUp once it has run out.
std::string PlainTest::ask() {
    std::optional<std::string> line = io.ask_until(clock.deadline);
    // The clock is read whatever came first: it marks the time as expired.
    const bool time_left = clock.read(io.console.now(), scores);
    if (!line || !time_left) throw TimeUp{};
    return *line;
}

void PlainTest::announce_time() {
    const long now = io.console.now();
    if (clock.passed(now)) return;
    const std::string notice = notices.due(clock.left_at(now));
    if (!notice.empty()) io.console.write(notice + "\n");
}

void PlainTest::say_status() {
    // The time left as the clock read it when the line came.
    const AnswerCounts counts = count_answers(scores);
    io.say("Time left: " + time_words(scores.time_left) + ". Questions viewed " + std::to_string(counts.viewed) +
           ", answered " + std::to_string(counts.answered) + ", skipped " + std::to_string(counts.skipped) + ".");
}

void PlainTest::run() {
    load_help(help, "zel_e.hlp");
    scores = read_score_record();
    stage.learning.learner.name = learner_name(scores.name);
    if (scores.status == progress::test_completed) recording.completed_before();
    io.say("Test Mode");
    // Nothing has changed yet: q goes back without a save.
    if (!say_instructions(io, help, 0, "Press Enter to begin the test (the clock starts then), or q to go back.")) return;
    clock.start(io.console.now(), scores.time_left);
    const int first = scores.first_unseen();
    if (first == 0 || !stage.walk.go_to_question(first)) {
        io.say("Every question of the test has been shown: the test is complete.");
        return;
    }
    clock.start(io.console.now(), scores.time_left);
    notices.start(scores.time_left);
    io.say("Time left: " + time_words(scores.time_left) + ".");
    // The minutes-left notices come before the lines of the questions.
    LineHook notices_first(io, [this] { announce_time(); });
    try {
        questions();
    } catch (const TimeUp&) {
        save();
        io.say("Time is up: the test is over, and your answers are saved.");
    } catch (const InputEnded&) {
        // The student went away: the answers and the time are saved as q saves them.
        clock.read(io.console.now(), scores);
        save();
        throw;
    }
}

void PlainTest::questions() {
    for (;;) {
        const Step step = ask_question();
        if (step == Step::leave) {
            save();
            io.say("Your answers and the time left are saved.");
            return;
        }
        if (step == Step::again) continue;
        if (step == Step::previous) {
            if (!stage.walk.back()) io.say("This is the first question.");
            continue;
        }
        if (!stage.walk.forward() && !review_or_leave()) return;
    }
}

PlainTest::Step PlainTest::ask_question() {
    const QuestionRecord& record = stage.take_current();
    const long shown_at = io.console.now();
    const Step step = answer_question();
    // The learning record takes an answer or a skip with its seconds.
    const int code = scores.answer(record.question_number);
    recording.visit(stage.learning, record, step == Step::answered ? code : unseen_code, io.console.now() - shown_at,
                    io.console.now());
    return step;
}

PlainTest::Step PlainTest::answer_question() {
    const QuestionRecord& record = stage.record;
    // A question of no passage (0) is taken to passage 0, which no file holds.
    stage.change_passage(record.passage_number);
    io.pause();
    stage.say_question(false);
    const int number = record.question_number;
    const int stored = scores.answer(number);
    if (stored >= 1 && stored <= 4) io.say("Your answer so far: " + stage.letter(stored) + ".");
    if (stored == skip_code) io.say("Skipped so far.");
    const std::string prompt = record.answer_set == letters_fghj ? "Answer F to J, or type help."
                                                                 : "Answer A to D, or h for help.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(ask(), stage.choice_keys());
        switch (c.verb) {
            case Typed::choice:
                scores.set_answer(number, choice_of_letter(record.answer_set, c.letter));
                return Step::answered;
            case Typed::skip: scores.set_answer(number, skip_code); return Step::answered;
            case Typed::next:
                // As Enter on the screen: the answer stays; an open question is skipped.
                scores.set_answer(number, stored >= 1 && stored <= 4 ? stored : skip_code);
                return Step::answered;
            case Typed::back: return Step::previous;
            case Typed::repeat: return Step::again;
            case Typed::leave: return Step::leave;
            case Typed::passage: stage.read_passage(c.number); break;
            case Typed::time: say_status(); break;
            case Typed::explain: io.say("The explanations come in Explanation Mode, once the test is finished."); break;
            case Typed::help: say_help(io, help, 1, test_commands); break;
            case Typed::nothing: break;
            default:
                if (c.letter != 0) io.say(std::string(1, static_cast<char>(c.letter - 'a' + 'A')) +
                                          " is no choice of this question: its choices are " + stage.choice_range() + ".");
                else io.say("That is no answer or command here: " + c.text + ". Type h for help.");
                break;
        }
        io.say(prompt);
    }
}

// Past the last question: n starts the review at question 1, q saves and
// leaves (false).
bool PlainTest::review_or_leave() {
    io.pause();
    io.say("That was the last question.");
    const std::string prompt = "Type n to review the test from question 1, or q to save and leave.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(ask());
        if (c.verb == Typed::next) {
            stage.walk.open_file(1);
            return true;
        }
        if (c.verb == Typed::leave) {
            save();
            io.say("Your answers are saved.");
            return false;
        }
        if (c.verb == Typed::time) say_status();
        if (c.verb == Typed::help) io.say(test_commands);
        io.say(prompt);
    }
}

}  // namespace

void run_plain_test(PlainIo& io) {
    PlainTest test(io);
    test.run();
}

}  // namespace zel
