// The class report's statistics on a small class worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "class_report.h"
#include "class_statistics.h"
#include "score_fixture.h"

namespace zel::class_report {
namespace {

using zel::testing::fixture_key;

// The fixture's key and items, through the reader the tool itself uses.
AnalysisData fixture_data() { return parse_analysis_data(zel::testing::key_file()).data; }

int key_of(int question) { return fixture_key[question - 1] - '0'; }
int wrong_choice(int question) { return key_of(question) % 4 + 1; }

StudentScores student(const std::string& name, int status = 4) {
    StudentScores s;
    s.name = name;
    s.status = status;
    s.answers.fill(0);
    return s;
}

// Six finished tests whose totals are 70, 60, 60, 40, 30 and 10. The upper
// 27 % is round(1.62) = 2 students, and the tie at 60 brings in a third:
// upper {Ann, Bea, Cal}, lower {Fay, Eli}. Questions 1-4 and 75 are set by
// hand; questions 5-74 are right from question 5 on as far as each total
// needs and skipped after that.
//   Q1: right for Ann, Bea, Dan; Cal a wrong choice, Eli skipped, Fay never
//       reached. 3 of 6 right; D = 2/3 - 0/2.
//   Q2: right for all.   Q3: the same wrong choice for all.
//   Q4: right only for Eli and Fay; the upper group all chose one wrong
//       choice. D = 0/3 - 2/2 = -1.
//   Q75: reached by nobody.
std::vector<StudentScores> hand_class() {
    struct Row {
        const char* name;
        int q1;   // 1 right, 2 the wrong choice, 9 skipped, 0 never reached
        bool q4_right;
        int total;
    };
    const Row rows[] = {{"Ann", 1, false, 70}, {"Bea", 1, false, 60}, {"Cal", 2, false, 60},
                        {"Dan", 1, false, 40}, {"Eli", 9, true, 30},  {"Fay", 0, true, 10}};
    std::vector<StudentScores> students;
    for (const Row& row : rows) {
        StudentScores s = student(row.name);
        s.answers[0] = row.q1 == 1 ? key_of(1) : row.q1 == 2 ? wrong_choice(1) : row.q1;
        s.answers[1] = key_of(2);
        s.answers[2] = wrong_choice(3);
        s.answers[3] = row.q4_right ? key_of(4) : wrong_choice(4);
        int right = (row.q1 == 1) + 1 + row.q4_right;
        for (int q = 5; q <= 74; ++q) s.answers[q - 1] = right < row.total ? (++right, key_of(q)) : 9;
        EXPECT_EQ(right, row.total) << row.name;
        students.push_back(s);
    }
    return students;
}

TEST(ClassStatistics, AHandWorkedClassGivesFacilityDiscriminationAndFlags) {
    const GroupAnalysis g = analyse_group(hand_class(), fixture_data());
    ASSERT_TRUE(g.enough_data);
    EXPECT_EQ(g.groups.nominal_size, 2);
    EXPECT_EQ(g.groups.upper, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(g.groups.lower, (std::vector<int>{5, 4}));
    EXPECT_EQ(g.summary.lowest, 10);
    EXPECT_EQ(g.summary.highest, 70);
    EXPECT_FLOAT_EQ(g.summary.mean, 45.0f);
    EXPECT_FLOAT_EQ(g.summary.median, 50.0f);

    const QuestionAnalysis& q1 = g.questions[0];
    EXPECT_EQ(q1.right, 3);
    EXPECT_FLOAT_EQ(q1.facility, 50.0f);
    EXPECT_NEAR(*q1.discrimination, 2.0 / 3.0, 1e-6);
    // x = 1 1 0 1 0 0, rest = 69 59 60 39 30 10 (mean 44.5): the sum of the
    // products of the deviations is 33.5, the sums of squares 1.5 and
    // 2481.5, so r = 33.5 / sqrt(1.5 x 2481.5) = 0.5491.
    EXPECT_NEAR(*q1.point_biserial, 0.5491, 1e-4);
    EXPECT_EQ(q1.counts.choice[key_of(1)], 3);
    EXPECT_EQ(q1.counts.choice[wrong_choice(1)], 1);
    EXPECT_EQ(q1.counts.skipped, 1);
    EXPECT_EQ(q1.counts.unreached, 1);
    EXPECT_NEAR(q1.skipped_percent, 16.667, 1e-3);
    EXPECT_FALSE(q1.flagged());

    const QuestionAnalysis& all_right = g.questions[1];
    EXPECT_FLOAT_EQ(all_right.facility, 100.0f);
    EXPECT_TRUE(all_right.very_easy);
    EXPECT_FLOAT_EQ(*all_right.discrimination, 0.0f);
    EXPECT_FALSE(all_right.point_biserial.has_value());   // nothing varies

    const QuestionAnalysis& all_wrong = g.questions[2];
    EXPECT_FLOAT_EQ(all_wrong.facility, 0.0f);
    EXPECT_TRUE(all_wrong.very_hard);
    EXPECT_FALSE(all_wrong.negative_discrimination);
    EXPECT_EQ(all_wrong.upper_prefers, (std::vector<int>{wrong_choice(3)}));
    EXPECT_FLOAT_EQ(all_wrong.choice_percent[wrong_choice(3)], 100.0f);

    const QuestionAnalysis& reversed = g.questions[3];
    EXPECT_FLOAT_EQ(*reversed.discrimination, -1.0f);
    EXPECT_TRUE(reversed.negative_discrimination);
    EXPECT_LT(*reversed.point_biserial, 0.0f);
    EXPECT_EQ(reversed.upper_prefers, (std::vector<int>{wrong_choice(4)}));

    const QuestionAnalysis& unreached = g.questions[74];
    EXPECT_EQ(unreached.counts.unreached, 6);
    EXPECT_FLOAT_EQ(unreached.unreached_percent, 100.0f);
    EXPECT_FLOAT_EQ(unreached.facility, 0.0f);
    EXPECT_TRUE(unreached.very_hard);
    EXPECT_FLOAT_EQ(*unreached.discrimination, 0.0f);
    EXPECT_FALSE(unreached.point_biserial.has_value());
    EXPECT_TRUE(unreached.upper_prefers.empty());   // no wrong choice was taken either
}

TEST(ClassStatistics, StudentsAreScoredAsTheScoreReportCountsThem) {
    // Skipped (9) and never shown (0) are never right, even where the key
    // would match a 0; the class's item and topic percents pool everyone.
    StudentScores everything = student("All");
    for (int q = 1; q <= 75; ++q) everything.answers[q - 1] = key_of(q);
    StudentScores skipped = student("Skip");
    skipped.answers.fill(9);
    const GroupAnalysis g = analyse_group({everything, skipped, student("None")}, fixture_data());
    EXPECT_EQ(g.results[0].counts.total_correct, 75);
    EXPECT_FLOAT_EQ(g.results[0].percent, 100.0f);
    EXPECT_EQ(g.results[1].counts.total_correct, 0);
    EXPECT_EQ(g.results[2].counts.total_correct, 0);
    for (int item = 1; item <= item_count; ++item) {
        EXPECT_FLOAT_EQ(g.results[0].item_percent[item], 100.0f);
        EXPECT_NEAR(g.item_percent[item], 33.333, 1e-3);
    }
    EXPECT_EQ(g.topic_asked[1], 3 * 40);
    EXPECT_EQ(g.topic_correct[1], 40);
    EXPECT_NEAR(g.topic_percent[2], 33.333, 1e-3);
}

TEST(ClassStatistics, FewerThanFiveStudentsGiveNotEnoughDataForDiscrimination) {
    std::vector<StudentScores> four = hand_class();
    four.resize(4);
    const GroupAnalysis g = analyse_group(four, fixture_data());
    EXPECT_FALSE(g.enough_data);
    for (const QuestionAnalysis& q : g.questions) {
        EXPECT_FALSE(q.discrimination.has_value());
        EXPECT_FALSE(q.point_biserial.has_value());
        EXPECT_FALSE(q.negative_discrimination);
        EXPECT_TRUE(q.upper_prefers.empty());
    }
    // The facility and its flags need no groups (question 1: Ann, Bea, Dan right).
    EXPECT_FLOAT_EQ(g.questions[0].facility, 75.0f);
    EXPECT_TRUE(g.questions[2].very_hard);
    EXPECT_TRUE(g.questions[1].very_easy);
}

TEST(ClassStatistics, FlagLimitsAreStrict) {
    // 9 of 10 right is 90 %, not over it; 2 of 10 is 20 %, not under it.
    struct Case {
        int right;
        bool easy, hard;
    } cases[] = {{10, true, false}, {9, false, false}, {2, false, false}, {1, false, true}};
    for (const Case& c : cases) {
        std::vector<StudentScores> ten;
        for (int s = 0; s < 10; ++s) {
            ten.push_back(student("S" + std::to_string(s)));
            ten.back().answers[0] = s < c.right ? key_of(1) : wrong_choice(1);
        }
        const QuestionAnalysis q = analyse_group(ten, fixture_data()).questions[0];
        EXPECT_EQ(q.very_easy, c.easy) << c.right;
        EXPECT_EQ(q.very_hard, c.hard) << c.right;
    }
}

TEST(ExtremeGroups, TakeTwentySevenPercentAndKeepTiesTogether) {
    struct Case {
        const char* what;
        std::vector<int> totals;
        int n;
        std::vector<int> upper, lower;
    } cases[] = {
        {"five distinct", {10, 9, 8, 7, 6}, 1, {0}, {4}},
        {"ten: 2.7 rounds to 3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3, {9, 8, 7}, {0, 1, 2}},
        {"ties at both edges", {9, 9, 5, 0, 0}, 1, {0, 1}, {3, 4}},
        {"a tie inside the group is no tie at the edge", {9, 9, 8, 7, 1, 0, 0}, 2, {0, 1}, {5, 6}},
        {"everyone the same: both groups are the class", {5, 5, 5, 5, 5}, 1, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        ExtremeGroups g = extreme_groups(c.totals);
        std::sort(g.upper.begin(), g.upper.end());
        std::sort(g.lower.begin(), g.lower.end());
        std::vector<int> upper = c.upper, lower = c.lower;
        std::sort(upper.begin(), upper.end());
        std::sort(lower.begin(), lower.end());
        EXPECT_EQ(g.nominal_size, c.n) << c.what;
        EXPECT_EQ(g.upper, upper) << c.what;
        EXPECT_EQ(g.lower, lower) << c.what;
    }
    // 27 % of 50 is 13.5, which rounds up, without floating-point doubt.
    EXPECT_EQ(extreme_groups(std::vector<int>(50, 1)).nominal_size, 14);
}

TEST(ExtremeGroups, DoNotDependOnTheOrderTheFilesWereRead) {
    // The same class in two orders: the discrimination of every question is the same.
    std::vector<StudentScores> forwards = hand_class();
    std::vector<StudentScores> backwards(forwards.rbegin(), forwards.rend());
    const GroupAnalysis a = analyse_group(forwards, fixture_data());
    const GroupAnalysis b = analyse_group(backwards, fixture_data());
    for (int q = 0; q < 75; ++q) {
        EXPECT_FLOAT_EQ(*a.questions[q].discrimination, *b.questions[q].discrimination) << q + 1;
        EXPECT_EQ(a.questions[q].point_biserial.has_value(), b.questions[q].point_biserial.has_value()) << q + 1;
    }
}

TEST(ClassReport, SortsStudentsIntoCompletedInProgressAndNotCounted) {
    std::vector<StudentScores> students;
    for (int status : {4, 1, 0, 5, 8, 7, 4}) students.push_back(student("S" + std::to_string(status), status));
    const ClassReport r = make_class_report(students, fixture_data());
    EXPECT_EQ(r.completed.students.size(), 2u);
    EXPECT_EQ(r.in_progress.students.size(), 1u);
    EXPECT_EQ(r.not_counted.size(), 4u);
    EXPECT_EQ(r.students(), 7);
}

}  // namespace
}  // namespace zel::class_report
