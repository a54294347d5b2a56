// The review schedule: histories of answers, dated, and the queue they give
// on a day the test sets; what a day is; records that are torn or damaged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "json.h"
#include "learning_record.h"
#include "review_schedule.h"
#include "temp_folder.h"

namespace zel {
namespace {

using testing::TempFolder;

// Tue 10 Mar 2026, 10:00 in Berlin.
constexpr long march_10 = 1773133200;
// Some steps below cross the change to summer time. They start at 10:00, so the hour that shifts
// still leaves them on the intended date.
constexpr long one_day = 24 * 60 * 60;
// Worked out before any test sets the time zone, so it relies on a plain date giving the same day
// number in every zone.
const long base_day = *day_of_date("2026-03-10");

const Learner ann{"ann", "lab-7", "Ann Lee"};

// One thing a student did, `day` days after 10 March, at 10:00.
struct Step {
    int day;
    const char* mode;            // "test", "tutorial", "drill", "review"; "forget", "reset", "skip"
    int question;
    bool right = false;
    // Answers in the test leave this at 0; the tutorial, drills and review count from 1, and just
    // the first try there can move a question.
    int try_number = 0;
    int drill_file = 0;          // 0: a test question
};

// Test and drill questions share the same numbers, so the drill file decides which of the two
// activities a step belongs to.
Activity activity_of(const Step& s) {
    return s.drill_file ? drill_question_activity(s.drill_file, s.question, 0, 1)
                        : test_question_activity(s.question, 0, 1);
}

JsonValue statement_of(const Step& s, long time) {
    // Starts as an ordinary answer in the step's mode; the branches below then change what a step
    // that is no answer needs.
    Statement st{"00000000-0000-4000-8000-000000000000", Verb::answered, activity_of(s), std::nullopt,
                 Setting{.mode = s.mode, .try_number = s.try_number}, time};
    const std::string mode = s.mode;
    // Both are "initialized" statements, told apart by their object and mode: one starts the
    // review afresh and empties the queue, the other starts the test again and leaves the queue
    // alone.
    if (mode == "forget" || mode == "reset") {
        st.verb = Verb::initialized;
        st.object = mode == "forget" ? review_activity() : test_activity();
        st.setting = Setting{.mode = mode == "forget" ? "review" : "reset"};
    } else if (mode == "skip") {
        // A skip is recorded in the test's own mode, as an attempt with choice 0 and no success
        // value, so it counts as neither right nor wrong.
        st.verb = Verb::attempted;
        st.outcome = Outcome{.choice = 0, .seconds = 3};
        st.setting.mode = "test";
    } else {
        st.outcome = Outcome{.choice = s.right ? 1 : 2, .success = s.right, .seconds = 9};
    }
    // Goes through JSON text and back, so the queue sees the same fields and types as when it
    // reads a record from disk.
    return *parse_json(statement_json(st, ann));
}

// Statements go in as the steps are listed. The order matters, since every answer acts on the
// state left by those before it.
ReviewQueue queue_of(const std::vector<Step>& steps) {
    std::vector<JsonValue> statements;
    for (const Step& s : steps) statements.push_back(statement_of(s, march_10 + s.day * one_day));
    return review_queue(statements);
}

// "test 7 box 2 due +4": the items, days counted from 10 March.
std::string shown(const std::vector<ReviewItem>& items) {
    std::string text;
    for (const ReviewItem& i : items) {
        if (!text.empty()) text += "; ";
        // Days are given relative to 10 March, so the expected texts hold small numbers instead of
        // day counts from 1970.
        text += i.ref.file + " " + std::to_string(i.ref.question) + " box " + std::to_string(i.box) + " due +" +
                std::to_string(i.due - base_day);
    }
    return text;
}

class ReviewSchedule : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("TZ", "Europe/Berlin", 1); }
    void TearDown() override { ::unsetenv("TZ"); }
};

// One question climbs from box to box, each review falling on its due day: wrong on day 0 makes it
// due on 1, then 1 + 3 = 4, 4 + 7 = 11, 11 + 16 = 27 and 27 + 35 = 62.
const std::vector<Step> ladder = {{0, "test", 7}, {1, "review", 7, true, 1}, {4, "review", 7, true, 1},
                                  {11, "review", 7, true, 1}, {27, "review", 7, true, 1}};

// Takes the first `rungs` steps of the ladder and adds `more`. The count includes the wrong answer
// at the start, so 2 means that answer and one review, which leaves the question in box 2. It must
// not exceed the ladder's length.
std::vector<Step> ladder_and(std::vector<Step> more, std::size_t rungs = ladder.size()) {
    std::vector<Step> steps(ladder.begin(), ladder.begin() + static_cast<long>(rungs));
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

TEST_F(ReviewSchedule, HistoriesAndTheQueueTheyGive) {
    // A right test answer straight after wrong ones in the test counts as a correction and
    // restores the state before them. In the longer case the question stands in box 2, due +4,
    // when two wrong answers arrive on day 2; the right one brings back box 2 and +4, not box 1. A
    // tutorial answer in between ends this, and the wrong answer stands.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* queue;
        // Questions that passed the last box and have not come back; most cases have none.
        const char* left = "";
    } cases[] = {
        {"a wrong test answer is due the next day", {{0, "test", 7}}, "test 7 box 1 due +1"},
        {"a right test answer enters nothing", {{0, "test", 7, true}}, ""},
        {"a skip enters nothing", {{0, "skip", 7}}, ""},
        {"right in the review: box 2, three days on", ladder_and({}, 2), "test 7 box 2 due +4"},
        {"then seven days", ladder_and({}, 3), "test 7 box 3 due +11"},
        {"then sixteen", ladder_and({}, 4), "test 7 box 4 due +27"},
        {"then thirty-five", ladder, "test 7 box 5 due +62"},
        {"right in the last box: it leaves", ladder_and({{62, "review", 7, true, 1}}), "", "test 7"},
        {"one that left comes back on a wrong answer", ladder_and({{62, "review", 7, true, 1}, {70, "tutorial", 7, false, 1}}),
         "test 7 box 1 due +71"},
        {"wrong in the review: back to box 1", ladder_and({{11, "review", 7, false, 1}}, 3), "test 7 box 1 due +12"},
        {"the review's second try moves nothing", {{0, "test", 7}, {1, "review", 7, false, 1}, {1, "review", 7, true, 2}},
         "test 7 box 1 due +2"},
        {"the tutorial's wrong first try enters", {{0, "tutorial", 5, false, 1}, {0, "tutorial", 5, true, 2}},
         "test 5 box 1 due +1"},
        {"a right first try outside the review moves nothing", {{0, "test", 5}, {1, "tutorial", 5, true, 1}},
         "test 5 box 1 due +1"},
        {"a drill's wrong first try enters under its file", {{0, "drill", 20, false, 1, 5}}, "zeles05 20 box 1 due +1"},
        {"a wrong test answer changed to the right one is taken back", {{0, "test", 7}, {0, "test", 7, true}}, ""},
        {"... and what it replaced comes back",
         {{0, "test", 7}, {1, "review", 7, true, 1}, {2, "test", 7}, {2, "test", 7}, {2, "test", 7, true}},
         "test 7 box 2 due +4"},
        {"... and one that had left leaves again", ladder_and({{62, "review", 7, true, 1}, {80, "test", 7}, {80, "test", 7, true}}),
         "", "test 7"},
        {"a wrong test answer the tutorial follows stands",
         {{0, "test", 7}, {0, "tutorial", 7, false, 1}, {0, "test", 7, true}}, "test 7 box 1 due +1"},
        {"forgetting empties the queue; what follows counts",
         {{0, "test", 1}, {0, "test", 2}, {1, "forget", 0}, {1, "tutorial", 3, false, 1}}, "test 3 box 1 due +2"},
        {"a reset keeps the queue", {{0, "test", 1}, {0, "reset", 0}}, "test 1 box 1 due +1"},
        {"a question of no file of the course enters nothing",
         {{0, "test", 76}, {0, "drill", 3, false, 1, 13}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReviewQueue queue = queue_of(c.steps);
        EXPECT_EQ(shown(queue.items()), c.queue);
        std::string left;
        // The names are joined without a separator, which is enough because no case here expects
        // more than one question to have left.
        for (const std::string& id : queue.left()) left += item_of(id)->file + " " + std::to_string(item_of(id)->question);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(ReviewSchedule, DueOnTheirDayLongestDueFirst) {
    // Question 9 is answered first but moves to box 2, due 1 + 3 = +4, so it comes last once
    // everything is due. The order follows the due day, not the time of entry.
    const ReviewQueue queue = queue_of({{0, "test", 9},
                                        {0, "test", 3},
                                        {1, "review", 9, true, 1},      // due +4
                                        {2, "drill", 4, false, 1, 3},   // due +3
                                        {2, "test", 40}});               // due +3
    EXPECT_EQ(shown(queue.due(base_day)), "");
    EXPECT_EQ(shown(queue.due(base_day + 1)), "test 3 box 1 due +1");
    EXPECT_EQ(shown(queue.due(base_day + 3)), "test 3 box 1 due +1; zeles03 4 box 1 due +3; test 40 box 1 due +3");
    EXPECT_EQ(shown(queue.due(base_day + 9)),
              "test 3 box 1 due +1; zeles03 4 box 1 due +3; test 40 box 1 due +3; test 9 box 2 due +4");
    // Looks for days strictly after the one given: question 3, due on +1, is passed over and the
    // two due on +3 are counted together. After +4 nothing remains, even though question 9 falls
    // on that very day.
    const auto next = queue.next_after(base_day + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->day, base_day + 3);
    EXPECT_EQ(next->count, 2);
    EXPECT_FALSE(queue.next_after(base_day + 4));
}

// A day is the calendar day where the student is: an answer late in the
// evening is due again after midnight, and a timestamp counts by the date it
// carries, whatever its offset.
TEST_F(ReviewSchedule, ADayIsALocalCalendarDay) {
    const long evening = march_10 + 13 * 60 * 60 + 30 * 60;     // 23:30 in Berlin
    std::vector<JsonValue> record{statement_of({0, "test", 7}, evening)};
    const ReviewQueue queue = review_queue(record);
    EXPECT_EQ(local_day(evening), base_day);
    // Forty minutes are enough, because the date has changed; no full 24 hours have to pass.
    EXPECT_EQ(queue.due(local_day(evening + 40 * 60)).size(), 1u);   // 00:10 the next day
    // In Berlin this moment is already the morning of 11 March, but the date written in the
    // timestamp decides.
    EXPECT_EQ(day_of_date("2026-03-10T23:30:00-05:00"), base_day);
    EXPECT_EQ(day_of_date("1970-01-01"), 0);
    EXPECT_EQ(day_of_date("2024-02-29"), *day_of_date("2024-03-01") - 1);
    // The form is strict: four, two and two digits with hyphens, and a date that exists. 2026 has
    // no 29 February.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-3-10", "2026/03/10", "", "20260310", "2026-03-1"})
        EXPECT_FALSE(day_of_date(bad)) << bad;
    EXPECT_EQ(day_text(base_day), "Tue 10 Mar 2026");
    EXPECT_EQ(day_text(0), "Thu 1 Jan 1970");
    EXPECT_EQ(due_text(base_day, base_day), "today");
    EXPECT_EQ(due_text(base_day + 1, base_day), "tomorrow, Wed 11 Mar 2026");
    EXPECT_EQ(due_text(base_day + 35, base_day), "in 35 days, Tue 14 Apr 2026");
    EXPECT_EQ(questions_text(1), "1 question");
    EXPECT_EQ(questions_text(3), "3 questions");
}

// A record cut short, with lines of junk, or with statements that lack a
// field or hold one of the wrong kind gives the queue of what can be read.
TEST_F(ReviewSchedule, ATornOrDamagedRecordGivesWhatCanBeRead) {
    // The date comes from the second argument; the day inside the step is not used when a
    // statement is made.
    auto line = [](const Step& s, long day) { return to_json(statement_of(s, march_10 + day * one_day)); };
    std::string good = line({0, "test", 7}, 0);
    // Damages a wrong answer to question 8, while the sound lines are about question 7. A damaged
    // line that was accepted would therefore show up in the queue as an extra item. The text to
    // replace must occur in the line, or the replace throws.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string l = line({0, "test", 8}, 0);
        l.replace(l.find(from), from.size(), to);
        return l;
    };
    // The damage ranges from fields that are missing or of the wrong type, through numbers out of
    // range and valid JSON that is no statement, to raw bytes and half a line. The string with a
    // zero byte is given its length, since it would otherwise end at that byte.
    const std::string damaged[] = {
        with("\"success\":false", "\"success\":\"false\""),
        with("\"success\":false,", ""),
        with("2026-03-10T", "yesterday"),
        with("\"timestamp\"", "\"stamp\""),
        with("urn:zel-english:extension:mode\":\"test\"", "urn:zel-english:extension:mode\":7"),
        with("\"urn:zel-english:extension:mode\":\"test\"",
             "\"urn:zel-english:extension:mode\":\"test\",\"urn:zel-english:extension:try\":1e999"),
        with("\"urn:zel-english:extension:mode\":\"test\"",
             "\"urn:zel-english:extension:mode\":\"test\",\"urn:zel-english:extension:try\":\"1\""),
        with("\"id\":\"urn:zel-english:test-2:test:question:8\"", "\"id\":8"),
        with("question:8", "question:-8"),
        with("question:8", "question:99999999999999999999"),
        "{}",
        "[1,2,3]",
        "null",
        std::string("\0\xff\xfe garbage", 12),
        good.substr(0, good.size() / 2),
    };
    TempFolder folder;
    std::string text = good + "\n";
    for (const std::string& d : damaged) text += d + "\n";
    // A sound review answer follows all the damage, so box 2 and +4 show that reading went on past
    // it. The fragment at the end has no newline, like a write that was interrupted.
    text += line({1, "review", 7, true, 1}, 1) + "\n" + good.substr(0, 30);   // the last line cut short
    folder.write("broken.jsonl", text);
    EXPECT_EQ(shown(read_review_queue(folder.file("broken.jsonl")).items()), "test 7 box 2 due +4");
    EXPECT_TRUE(read_review_queue(folder.file("missing.jsonl")).items().empty());
    // A path that exists but cannot be read as a file must give an empty queue, just as a missing
    // one does.
    std::filesystem::create_directory(folder.path() / "a-folder.jsonl");
    EXPECT_TRUE(read_review_queue(folder.file("a-folder.jsonl")).items().empty());
}

TEST(ReviewOrder, TopicsTakeTurnsEachLongestDueFirst) {
    // The input lists topics with the longest due first, and the result holds positions in it.
    // Round one takes the first of topics 1, 2 and 3, at 0, 3 and 4; round two takes 1 and 5;
    // topic 1 alone is left with 2.
    EXPECT_EQ(interleaved_order({1, 1, 1, 2, 3, 2}), (std::vector<std::size_t>{0, 3, 4, 1, 5, 2}));
    EXPECT_EQ(interleaved_order({4, 4}), (std::vector<std::size_t>{0, 1}));
    EXPECT_TRUE(interleaved_order({}).empty());
}

TEST(ReviewCount, DigitsFromOneToAHundred) {
    EXPECT_EQ(review_count_of("10"), 10);
    EXPECT_EQ(review_count_of("1"), 1);
    EXPECT_EQ(review_count_of("100"), 100);
    EXPECT_EQ(review_count_of("007"), 7);
    // Zeros in front are accepted in "007" but not in "0010", although its value is in range, so
    // the length counts as well as the value.
    for (const char* bad : {"0", "101", "", "1x", "+5", " 5", "-3", "0010", "1e2"})
        EXPECT_FALSE(review_count_of(bad)) << bad;
}

}  // namespace
}  // namespace zel
