// The rules both front ends take from the course layer: what a save of the
// test or the tutorial writes as its status, how the clock reads, which
// options a status offers, the review's search.
#include <gtest/gtest.h>

#include "menu_options.h"
#include "review_search.h"
#include "score_file.h"
#include "test_clock.h"

namespace zel {
namespace {

ScoreRecord with_last_answer(int code) {
    ScoreRecord r;
    r.set_answer(question_total, code);
    return r;
}

TEST(CourseRules, TheStatusASaveWrites) {
    EXPECT_EQ(status_after_test(with_last_answer(0), false), progress::test_in_progress);
    EXPECT_EQ(status_after_test(with_last_answer(0), true), progress::test_completed);
    EXPECT_EQ(status_after_test(with_last_answer(9), false), progress::test_completed);
    EXPECT_EQ(status_after_tutorial(with_last_answer(0)), progress::tutorial_in_progress);
    EXPECT_EQ(status_after_tutorial(with_last_answer(2)), progress::tutorial_completed);
}

TEST(CourseRules, TheClockReadsTheTimeLeftUntilItHasRunOut) {
    TestClock clock;
    ScoreRecord scores;
    clock.start(1000, 100);
    clock.extend(5);                         // a file that took five seconds to load
    EXPECT_TRUE(clock.read(1100, scores));
    EXPECT_EQ(scores.time_left, 5);
    EXPECT_TRUE(clock.read(1105, scores));   // the deadline itself still counts
    EXPECT_EQ(scores.time_left, 0);
    EXPECT_FALSE(clock.time_expired);
    EXPECT_FALSE(clock.read(1106, scores));
    EXPECT_TRUE(clock.time_expired);
    EXPECT_EQ(scores.time_left, 0);
}

TEST(CourseRules, EachStatusOffersItsOptions) {
    struct Case {
        int status;
        const char* offered;
    } cases[] = {{0, "acef"}, {1, "aef"}, {4, "bdef"}, {5, "cef"}, {8, "bdef"}, {2, "ef"}, {7, "ef"}, {9, "ef"}, {-1, "ef"}};
    for (const Case& c : cases) EXPECT_STREQ(offered_options(c.status), c.offered) << c.status;
    EXPECT_EQ(option_of_letter('a'), menu_option::test);
    EXPECT_EQ(option_of_letter('f'), menu_option::skill_builder);
    EXPECT_EQ(option_of_letter('g'), -1);
}

TEST(CourseRules, TheReviewSearchSkipsTurnsAndFindsNothingOnlyFromTheStart) {
    ReviewSearch search;
    search.mode = ReviewMode::incorrect;
    for (int q = 1; q < question_total; ++q) ASSERT_EQ(search.examine(q, true), review::forward) << q;
    EXPECT_EQ(search.examine(question_total, true), review::none_incorrect);

    // Right after "no matches" the direction is 0, and the search still goes on forward.
    search.reset_counts();
    search.direction = review::after_no_match;
    EXPECT_EQ(search.examine(1, true), review::forward);

    // A search that turns round at the end examines 75 again without counting it twice.
    ReviewSearch correct;
    correct.mode = ReviewMode::correct;
    for (int q = 2; q <= question_total; ++q) correct.examine(q, false);
    correct.direction = review::backward;
    EXPECT_EQ(correct.examine(question_total, false), review::backward);
    EXPECT_EQ(correct.run_incorrect, question_total - 1);
    EXPECT_EQ(correct.examine(1, true), review::shown);
    EXPECT_EQ(correct.run_incorrect, 0);
}

}  // namespace
}  // namespace zel
