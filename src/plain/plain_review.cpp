// Explanation Mode in the line mode: every question of the test with the
// student's choice, the best answer and their explanations, over all the
// questions or only the right or the wrong ones, by the review's search.
#include "command.h"
#include "help_file.h"
#include "plain_blocks.h"
#include "plain_help.h"
#include "plain_parts.h"
#include "plain_stage.h"
#include "review_search.h"

namespace zel {

namespace {

const std::vector<std::string> review_commands = {
    "In the line mode, type a letter or a word and press Enter:",
    "n goes on to the next question, b or back to the one before (in a search, to the next or",
    "the one before that fits); x gives the explanation of your choice and of the best answer;",
    "r reads the question again; p reads the passage a paragraph at a time, p 3 from line 3;",
    "q goes back to the choice of questions.",
};

// The first question of each question file, with file n at index n - 1: typing 31 matches index 2
// and so opens file 3.
const int start_questions[] = {1, 16, 31, 46, 61};

// Each pass of run asks for a mode and a start file, then shows questions until the student leaves
// or the search finds nothing. The search's direction links the methods: show_question sets it
// from n and b, the ends of the test turn it round, and choose_mode reads it to tell whether the
// last search failed.
class PlainReview {
public:
    explicit PlainReview(PlainIo& plain_io) : io(plain_io), stage(plain_io, test_source) {}
    void run();

private:
    PlainIo& io;
    PlainStage stage;
    HelpBuffer help;
    ScoreRecord scores;
    ReviewSearch search;

    bool choose_mode();
    int choose_start_file();
    // Returns a review code that tells run where to go: leave, one of the two codes for no match,
    // or a direction to move in.
    int show_question();
    void say_explanation();
    bool end_of_test(const char* which);
    bool next_question();
    bool previous_question();
};

// Leaving the questions returns to the choice of mode, but leaving either of the two choices ends
// the whole part. The search object outlives each pass, so its direction is still there when
// choose_mode runs again.
void PlainReview::run() {
    load_help(help, "zel_ex.hlp");
    scores = read_score_record();
    stage.learning.learner.name = learner_name(scores.name);
    io.say("Explanation Mode");
    if (!say_instructions(io, help, 0)) return;
    for (;;) {
        // The counts of one search must not carry over into the next, which may have another mode
        // and start elsewhere.
        search.reset_counts();
        if (!choose_mode()) return;
        const int file = choose_start_file();
        if (file == 0) return;
        stage.walk.open_file(file);
        for (;;) {
            const int r = show_question();
            if (r == review::leave) break;
            if (r == review::none_incorrect || r == review::none_correct) {
                // Both outcomes are stored as the same value, because choose_mode tests for that
                // one alone before it says that nothing matched.
                search.direction = review::none_incorrect;
                break;
            }
            // Any code but backward moves forward. False means that the student chose to stop at
            // an end of the test, which leads back to the choice of mode.
            if (!(r == review::backward ? previous_question() : next_question())) break;
        }
    }
}

bool PlainReview::choose_mode() {
    io.pause();
    if (search.direction == review::none_incorrect) {
        io.say("No matches found.");
        // Replaces the value just tested, so the message is said once and not at each later return
        // to this choice.
        search.direction = review::after_no_match;
    }
    const std::string prompt =
        "Which questions? a for all of them, c for those answered correctly, i for those answered "
        "incorrectly (skipped ones too); q to leave.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask());
        switch (c.verb) {
            case Typed::all: search.mode = ReviewMode::all; return true;
            case Typed::correct: search.mode = ReviewMode::correct; return true;
            case Typed::incorrect: search.mode = ReviewMode::incorrect; return true;
            case Typed::leave: return false;
            case Typed::help: say_help(io, help, 1, review_commands); break;
            case Typed::nothing: break;
            default: io.say("Type a, c or i, or q to leave."); break;
        }
        io.say(prompt);
    }
}

// The question file to begin with (1..5), or 0 to leave.
int PlainReview::choose_start_file() {
    const std::string prompt = "Start at which question: 1, 16, 31, 46 or 61? q to leave.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask());
        if (c.verb == Typed::leave) return 0;
        // A number that is not in the table falls out of the loop to the message below: 16 returns
        // file 2, while 17 is refused and the prompt comes again.
        if (c.verb == Typed::number)
            for (int file = 1; file <= 5; ++file)
                if (c.number == start_questions[file - 1]) return file;
        if (c.verb != Typed::nothing) io.say("The review starts at question 1, 16, 31, 46 or 61.");
        io.say(prompt);
    }
}

int PlainReview::show_question() {
    const QuestionRecord& record = stage.take_current();
    if (record.passage_number > 0) stage.change_passage(record.passage_number);
    // The search judges the question before any of it is said. A question that does not fit
    // returns here with a code for run, so the student never hears the ones passed over.
    const int examined = search.examine(record.question_number, answered_right(scores, record));
    if (examined != review::shown) return examined;

    const int given = scores.answer(record.question_number);
    // Any stored answer outside 1 to 4 counts as skipped, which also keeps such a value from
    // reaching stage.letter.
    const std::string choice = given >= 1 && given <= 4 ? stage.letter(given) : "skipped";
    const std::string prompt = "Type n for the next question, b for the one before, x for the explanation, "
                               "or q for the choice of questions.";
    // Set for the first pass and again by r; after other commands only the prompt is repeated, not
    // the whole question.
    bool say_all = true;
    for (;;) {
        if (say_all) {
            io.pause();
            stage.say_question(true);
            io.say("Your choice: " + choice + ". Best answer: " + stage.letter(record.correct_choice) + ".");
            say_all = false;
        }
        io.say(prompt);
        const Command c = read_command(io.ask());
        switch (c.verb) {
            // The direction is kept in search as well as returned, so that a search goes on the
            // same way past questions that do not fit.
            case Typed::next: search.direction = review::forward; return review::forward;
            case Typed::back: search.direction = review::backward; return review::backward;
            case Typed::leave: return review::leave;
            case Typed::explain: say_explanation(); break;
            case Typed::repeat: say_all = true; break;
            case Typed::passage: stage.read_passage(c.number); break;
            case Typed::help: say_help(io, help, 1, review_commands); break;
            case Typed::nothing: break;
            default: io.say("That is no command here: " + c.text + ". Type h for help."); break;
        }
    }
}

// The student's choice with its explanation (when it is not the best
// answer), then the best answer with its own.
void PlainReview::say_explanation() {
    const QuestionRecord& record = stage.record;
    const int c = record.correct_choice, g = scores.answer(record.question_number);
    // A right answer has the same block as the best answer, so it is explained once. For a choice
    // of 2 with best answer 3, block 2 is said and then block 3.
    if (g != c) {
        // A skipped question has no choice to look up, so block_of is called only for 1 to 4.
        if (g >= 1 && g <= 4) {
            io.say("Your choice, " + stage.letter(g) + ":");
            io.say(block_text(io, stage.questions, record.block_of(g)));
        } else {
            io.say("Your choice: skipped.");
        }
    }
    io.say("Best answer, " + stage.letter(c) + ":");
    io.say(block_text(io, stage.questions, record.block_of(c)));
    // Recorded at each x, so asking twice on the same question makes two calls.
    record_explanation(stage.learning, record, g, io.console.now());
}

// The prompt at an end of the test: n goes on (a search turns round), q
// goes back to the choice of questions (false).
bool PlainReview::end_of_test(const char* which) {
    // Any line other than n or q, help included, only brings the prompt again.
    io.pause();
    io.say(std::string("That was the ") + which + " question.");
    const std::string prompt = "Type n to go on, or q for the choice of questions.";
    io.say(prompt);
    for (;;) {
        const Command c = read_command(io.ask());
        if (c.verb == Typed::next) return true;
        if (c.verb == Typed::leave) return false;
        io.say(prompt);
    }
}

bool PlainReview::next_question() {
    if (stage.walk.forward()) return true;
    if (!end_of_test("last")) return false;
    // A search that has run off the end turns back towards the first question. When all questions
    // are reviewed there is no search to turn, and the direction stays as it was.
    if (search.searching()) search.direction = review::backward;
    return true;
}

// Mirror of next_question: true tells run to show the question where the walk now stands, even
// when the walk could not move, and a search turns forward at the first question.
bool PlainReview::previous_question() {
    if (stage.walk.back()) return true;
    if (!end_of_test("first")) return false;
    if (search.searching()) search.direction = review::forward;
    return true;
}

}  // namespace

// The review lives for this one call, so mode, direction and scores start afresh each time the
// menu runs it.
void run_plain_review(PlainIo& io) {
    PlainReview review(io);
    review.run();
}

}  // namespace zel
