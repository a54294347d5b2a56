// The review session on the memory console: a learning record with wrong
// answers written on a day the test sets, the clock a day or more on, and
// the questions due as the review shows them, answers it records and what
// its SESSION STATUS says at the end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "drill_course_files.h"
#include "drill_program.h"
#include "learning_record.h"
#include "question_course.h"
#include "review_schedule.h"
#include "review_session.h"

namespace zel::testing {
namespace {

// Tue 10 Mar 2026, 10:00 in Berlin.
constexpr long march_10 = 1773133200;
constexpr long one_day = 24 * 60 * 60;

struct ReviewCourse : QuestionCourse {
    ReviewCourse() : QuestionCourse("zel_et.hlp", score_file(given_answers(75), 0, "Ann", 4)) {
        ::setenv("TZ", "Europe/Berlin", 1);
        folder.write_dos("zel_ske.hlp", test_help_text());
        folder.write_dos(drill_question_file(3), drill_file_text(DrillLayout::hinted, 1, 15, 2));
        folder.write_dos(drill_question_file(11), drill_file_text(DrillLayout::organization, 1, 15, 5));
        folder.write_dos(drill_question_file(1), drill_file_text(DrillLayout::strategy, 1, 10, 4));
        for (int p = 1; p <= 9; ++p) folder.write_dos(drill_passage_file(p), drill_passage_text(p));
        con.clock = march_10 + one_day;
    }
    ~ReviewCourse() { ::unsetenv("TZ"); }

    // A first try at test question k on 10 March (or `days` later), in Test Mode.
    void test_answer(int k, bool right, int days = 0) {
        const FixtureRecord r = standard_record(k);
        add(test_question_activity(k, r.answer_set, r.correct), right, "test", 0, days);
    }
    // A first try at question k of drill file `file` (the fixtures' numbering).
    void drill_answer(int file, int k, bool right, int days = 0) {
        const FixtureRecord r = drill_record(k, 0);
        add(drill_question_activity(file, k, r.answer_set, r.correct), right, "drill", 1, days);
    }
    void add(const Activity& a, bool right, const char* mode, int try_number, int days) {
        if (record_before) {   // after a run: to the record as it was, then on from there
            folder.write(learning_record_file_name, *record_before);
            record_before.reset();
        }
        LearningRecord record(Learner{"ann", "lab-7", "Ann"});
        record.add(Verb::answered, a, Outcome{.choice = right ? a.correct_choice : 1 + a.correct_choice % 4, .success = right},
                   Setting{.mode = mode, .try_number = try_number}, march_10 + days * one_day + 60);
    }

    // Each run starts from the record as the first run found it, so that a
    // test can replay a longer road each time.
    RunResult run(std::vector<std::string> args = {"preprevw"}) {
        if (!record_before) record_before = folder.exists(learning_record_file_name) ? folder.read(learning_record_file_name) : "";
        if (record_before->empty()) folder.remove(learning_record_file_name);
        else folder.write(learning_record_file_name, *record_before);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return run_program([&] { preprevw_main(con, static_cast<int>(argv.size()), argv.data()); });
    }
    std::vector<JsonValue> statements() const { return read_learning_record(folder.file(learning_record_file_name)); }
    ReviewQueue queue() const { return read_review_queue(folder.file(learning_record_file_name)); }
    // What the review shows on the question row of the test's screen.
    std::string test_question_row() const { return at(10, 3, 41); }

    std::optional<std::string> record_before;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The SESSION STATUS rows: topic t's counts (questions, try 1, try 2), the
// total's, the next due line and the message.
std::string counts_row(const MemoryConsole& con, int t) {
    return con.text(13 + t, 35, 2) + "|" + con.text(13 + t, 45, 2) + "|" + con.text(13 + t, 53, 2);
}
std::string next_due_row(const MemoryConsole& con) { return con.text(21, 11, 50); }
std::string status_message(const MemoryConsole& con) { return con.text(22, 28, 16); }

TEST(Review, TheQuestionsDueComeBackAsTheirProgramsShowThem) {
    ReviewCourse t;
    t.test_answer(3, false);
    t.drill_answer(3, 2, false);      // the hinted drill: two tries
    t.drill_answer(11, 4, false);     // ORGANIZATION: one try
    t.drill_answer(1, 5, false);      // STRATEGY: one try, on a passage
    const std::string scores = t.scores();

    // A test question as the tutorial shows it, with its passage and the student.
    t.run();
    EXPECT_TRUE(has(t.at(0, 0, 80), " ZEL ENGLISH - [Review] ")) << t.at(0, 0, 80);
    EXPECT_EQ(t.test_question_row(), "QUESTION:   3             REVIEW:  1 OF 4");
    EXPECT_EQ(t.at(1, 3, 12), "STUDENT: Ann");
    EXPECT_EQ(t.at(1, 52, 18), "TOPIC: PUNCTUATION");
    EXPECT_EQ(t.at(3, 4, 9), "P6 line 2");
    EXPECT_EQ(t.at(11, 3, 19), "Stem of question 3.");
    EXPECT_EQ(t.at(22, 3, 22), "A      B      C      D");

    // Right at once (its answer is D); then the hinted drill's question, on
    // the drill's framed screen, right at once too.
    t.con.keys({'d'});
    t.run();
    EXPECT_TRUE(has(t.con.screen_text(), " BEST ANSWER D ")) << t.con.screen_text();
    t.con.keys({'d', key::space});
    t.run();
    EXPECT_EQ(t.at(1, 3, 41), "QUESTION:   2             REVIEW:  2 OF 4");
    EXPECT_EQ(t.at(1, 52, 22), "TOPIC: GRAMMAR / USAGE");
    EXPECT_EQ(t.at(4, 3, 17), "Drill question 2.");
    EXPECT_EQ(t.con.char_at(0, 0), '\xDA');                 // the drills' frame
    t.con.keys({'d', key::space, 'f'});                      // F is wrong: the hint is offered
    t.run();
    EXPECT_TRUE(has(t.con.screen_text(), "<F2> HINT")) << t.con.screen_text();

    // ORGANIZATION takes one try, with one explanation titled by both letters.
    t.con.keys({'d', key::space, 'h', key::space});
    t.run();
    EXPECT_EQ(t.at(1, 3, 41), "QUESTION:   4             REVIEW:  3 OF 4");
    t.con.keys({'d', key::space, 'h', key::space, 'f'});
    t.run();
    EXPECT_TRUE(has(t.con.screen_text(), " MY CHOICE F : BEST CHOICE F ")) << t.con.screen_text();

    // STRATEGY on its passage, in cyan.
    t.con.keys({'d', key::space, 'h', key::space, 'f', key::space});
    t.run();
    EXPECT_EQ(t.at(10, 3, 41), "QUESTION:   5             REVIEW:  4 OF 4");
    EXPECT_EQ(t.at(3, 4, 9), "S2 line 2");
    EXPECT_EQ(t.con.attr_at(3, 4), attr::cyan);

    // After the last one, SESSION STATUS with the counts and the next day;
    // only Esc closes it.
    t.con.keys({'d', key::space, 'h', key::space, 'f', key::space, 'b', key::space, key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(status_message(t.con), "-LAST QUESTION- ");
    EXPECT_EQ(counts_row(t.con, 1), " 1| 1| 0");
    EXPECT_EQ(counts_row(t.con, 2), " 1| 1| 0");
    EXPECT_EQ(counts_row(t.con, 4), " 1| 1| 0");
    EXPECT_EQ(counts_row(t.con, 5), " 1| 1| 0");
    EXPECT_EQ(counts_row(t.con, 7), " 4| 4| 0");
    EXPECT_EQ(t.at(20, 13, 10), "ALL TOPICS");
    EXPECT_EQ(next_due_row(t.con), " NEXT: 4 questions in 3 days, Sat 14 Mar 2026     ");
    t.con.keys({'d', key::space, 'h', key::space, 'f', key::space, 'b', key::space, key::esc});
    RunResult r = t.run();
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 157);

    // Each answer is a statement of the review; the record moves them on.
    std::vector<JsonValue> record = t.statements();
    ASSERT_EQ(record.size(), 8u);                            // the four wrong answers, the review's four
    for (std::size_t i = record.size() - 4; i < record.size(); ++i) {
        EXPECT_EQ(record[i]["context"]["extensions"][record_extension::mode].text(), "review");
        EXPECT_EQ(record[i]["context"]["extensions"][record_extension::try_number].number(), 1);
        EXPECT_TRUE(record[i]["result"]["success"].flag());
    }
    EXPECT_EQ(item_of(record.back()["object"]["id"].text())->file, "zeles01");
    const ReviewQueue queue = t.queue();
    for (const ReviewItem& item : queue.items()) EXPECT_EQ(item.box, 2) << item.id;
    EXPECT_EQ(t.scores(), scores);                           // the review writes no score file
}

TEST(Review, TheSecondTryCountsUnderTryTwoAndAWrongOneSendsItBack) {
    ReviewCourse t;
    t.test_answer(3, false);     // its answer is D
    t.test_answer(5, false);     // its answer is B
    t.con.keys({'a', key::space, 'd', key::f8});
    t.run();
    EXPECT_EQ(counts_row(t.con, 1), " 1| 0| 1");
    EXPECT_EQ(next_due_row(t.con), " NEXT: 1 question still due today                 ");
    // The second wrong twice: its explanation, then the right one's.
    t.con.keys({'a', key::space, 'd', key::space, 'a', key::space, 'c', key::space, key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(status_message(t.con), "-LAST QUESTION- ");
    EXPECT_EQ(counts_row(t.con, 1), " 2| 0| 1");
    // Both answered wrong at the first try: box 1 again, due tomorrow.
    EXPECT_EQ(next_due_row(t.con), " NEXT: 2 questions tomorrow, Thu 12 Mar 2026      ");
    const ReviewQueue queue = t.queue();
    ASSERT_EQ(queue.items().size(), 2u);
    for (const ReviewItem& item : queue.items()) {
        EXPECT_EQ(item.box, 1);
        EXPECT_EQ(day_text(item.due), "Thu 12 Mar 2026");
    }
}

TEST(Review, EscEndsAtOnceAndKeepsWhatWasAnswered) {
    ReviewCourse t;
    for (int k : {3, 5, 7}) t.test_answer(k, false);
    t.con.keys({'d', key::space, key::esc});
    RunResult r = t.run();
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 157);
    EXPECT_FALSE(has(t.con.screen_text(), "SESSION STATUS"));
    const ReviewQueue queue = t.queue();
    const long today = local_day(t.con.clock);
    ASSERT_EQ(queue.due(today).size(), 2u);
    EXPECT_EQ(queue.due(today)[0].ref.question, 5);
}

TEST(Review, NothingDueSaysWhenTheNextFallsDue) {
    ReviewCourse t;
    t.run();
    EXPECT_EQ(status_message(t.con), "-NOTHING DUE-   ");
    EXPECT_EQ(next_due_row(t.con), " NEXT: none, the review queue is empty            ");
    t.test_answer(3, false);
    t.con.clock = march_10 + 3600;   // the same day
    t.con.keys({key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(next_due_row(t.con), " NEXT: 1 question tomorrow, Wed 11 Mar 2026       ");
    t.con.keys({key::esc});
    EXPECT_EQ(t.run().status, 157);
}

TEST(Review, TopicsTakeTurnsAndTheSessionTakesAtMostItsCount) {
    ReviewCourse t;
    std::vector<FixtureRecord> records;
    for (int k = 1; k <= 15; ++k) {
        records.push_back(standard_record(k));
        records.back().topic = k <= 2 ? 1 : 3;
    }
    t.folder.write_dos(test_question_file(1), question_file_text(records));
    for (int k = 1; k <= 4; ++k) t.test_answer(k, false);
    std::vector<int> shown;
    for (int n = 0; n < 4; ++n) {
        t.con.keys({});
        for (int k : shown) t.con.keys({right_letter(k), key::space});
        t.run();
        shown.push_back(std::atoi(t.at(10, 14, 2).c_str()));
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 2, 4}));

    ReviewCourse limited;
    for (int k = 1; k <= 3; ++k) limited.test_answer(k, false);
    limited.run({"preprevw", "2"});
    EXPECT_EQ(limited.test_question_row(), "QUESTION:   1             REVIEW:  1 OF 2");
    for (const char* bad : {"0", "101", "x"}) {
        RunResult r = limited.run({"preprevw", bad});
        EXPECT_EQ(r.status, 99) << bad;
        EXPECT_EQ(first_line(r.after_exit_text),
                  std::string("ERROR : range error ARGUMENTS: preprevw takes the number of questions to review "
                              "(1..100), not \"") + bad + "\"");
    }
}

// A record with lines of junk and a last line cut short, and an item whose
// question its file no longer holds: the review takes what it can.
TEST(Review, ABrokenRecordGivesAReviewOfWhatCanBeRead) {
    ReviewCourse t;
    t.test_answer(3, false);
    t.drill_answer(3, 40, false);     // the fixture's file holds questions 1..15
    const std::string good = t.folder.read(learning_record_file_name);
    t.folder.write(learning_record_file_name, std::string("\x01\xff junk\n{\"verb\":\n", 17) + good +
                                                  good.substr(0, good.size() / 3));
    t.run();
    EXPECT_EQ(t.test_question_row(), "QUESTION:   3             REVIEW:  1 OF 1");
    t.con.keys({'d', key::space, key::esc});
    EXPECT_EQ(t.run().status, 157);
    EXPECT_EQ(t.queue().items().front().box, 2);
}

}  // namespace
}  // namespace zel::testing
