// What the launcher says of the review on the shell, for queues the test
// builds from statements made on days it sets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "json.h"
#include "learning_record.h"
#include "review_notice.h"
#include "review_schedule.h"

namespace zel::launcher {
namespace {

// Tue 10 Mar 2026, 10:00 in Berlin.
constexpr long march_10 = 1773133200;
// The test dates are close together with no change of clocks between them, so adding this moves to
// the same hour of the next day.
constexpr long one_day = 24 * 60 * 60;

// Test questions 1..`wrong` answered wrong on 10 March, `reviewed` of them
// right in the review the day after.
ReviewQueue queue_of(int wrong, int reviewed = 0) {
    std::vector<JsonValue> record;
    auto add = [&](int question, const char* mode, bool right, long time) {
        Statement s{"00000000-0000-4000-8000-000000000000", Verb::answered, test_question_activity(question, 0, 1),
                    Outcome{.choice = right ? 1 : 2, .success = right}, Setting{.mode = mode, .try_number = 1}, time};
        // Each statement is written as JSON and parsed again, so the queue is built from the form
        // the learning record holds.
        record.push_back(*parse_json(statement_json(s, Learner{"ann", "lab", "Ann"})));
    };
    // The wrong answers come first because a review can move a question only once it is in the
    // queue. Reviewed questions are the lowest numbers, so `reviewed` should not exceed `wrong`.
    for (int q = 1; q <= wrong; ++q) add(q, "test", false, march_10);
    for (int q = 1; q <= reviewed; ++q) add(q, "review", true, march_10 + one_day);
    return review_queue(record);
}

class ReviewNotice : public ::testing::Test {
protected:
    // Days are local calendar days, so the zone is fixed to make the results independent of the
    // machine.
    void SetUp() override { ::setenv("TZ", "Europe/Berlin", 1); }
    void TearDown() override { ::unsetenv("TZ"); }
    const long today = *day_of_date("2026-03-10");
};

TEST_F(ReviewNotice, LeavingTheCourseTellsOfTheQuestionsDue) {
    // A question missed today is not due until tomorrow, and with nothing due the notice is empty.
    EXPECT_EQ(due_notice(queue_of(3), today, ""), "");
    EXPECT_EQ(due_notice(queue_of(3), today + 1, ""), "3 questions are due for review: zel-english --review");
    EXPECT_EQ(due_notice(queue_of(1), today + 1, ""), "1 question is due for review: zel-english --review");
    // A folder that is given is added to the command, with its escape character shown as a
    // question mark.
    EXPECT_EQ(due_notice(queue_of(2), today + 5, "/srv/ann\x1b]0;x"),
              "2 questions are due for review: zel-english --review --folder /srv/ann?]0;x");
}

TEST_F(ReviewNotice, NothingDueSaysWhenTheNextFallsDue) {
    EXPECT_EQ(nothing_due_notice(queue_of(0), today),
              "Nothing is in review: a question answered wrong in the test, the tutorial or a drill comes back "
              "for review the next day.");
    EXPECT_EQ(nothing_due_notice(queue_of(3), today),
              "Nothing is due for review today; 3 questions fall due tomorrow, Wed 11 Mar 2026.");
    // Question 1, right on 11 March, waits three days until the 14th. Questions 2 and 3 are due on
    // the very day asked about, so they are not counted among those still to come.
    EXPECT_EQ(nothing_due_notice(queue_of(3, 1), today + 1),
              "Nothing is due for review today; 1 question falls due in 3 days, Sat 14 Mar 2026.");
}

TEST_F(ReviewNotice, TheQuestionBeforeTheQueueIsEmptied) {
    EXPECT_EQ(forget_question(queue_of(2), "/home/ann/.local/share/zel-english"),
              "Empty the review queue in /home/ann/.local/share/zel-english?\n"
              "Its 2 questions leave the review; the learning record keeps every answer. [y/N] ");
    // The first 53 characters end just after "leaves", which covers the cleaned path and the
    // singular wording.
    EXPECT_EQ(forget_question(queue_of(1), "/x\ty").substr(0, 53),
              "Empty the review queue in /x?y?\nIts 1 question leaves");
}

}  // namespace
}  // namespace zel::launcher
