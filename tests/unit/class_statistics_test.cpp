// The class report's statistics on small classes worked out by hand (and
// the reliability figures checked once against R's psych package).
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "class_report.h"
#include "class_statistics.h"
#include "f_distribution.h"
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

TEST(ClassStatistics, AHandWorkedClassGivesFacilityCorrelationAndChoices) {
    const GroupAnalysis g = analyse_group(hand_class(), fixture_data());
    ASSERT_TRUE(g.enough_data);
    EXPECT_EQ(g.test.lowest, 10);
    EXPECT_EQ(g.test.highest, 70);
    EXPECT_DOUBLE_EQ(g.test.mean, 45.0);
    EXPECT_DOUBLE_EQ(g.test.median, 50.0);

    const QuestionAnalysis& q1 = g.questions[0];
    EXPECT_EQ(q1.right, 3);
    EXPECT_FLOAT_EQ(q1.facility, 50.0f);
    // x = 1 1 0 1 0 0, rest = 69 59 60 39 30 10 (mean 44.5): the sum of the
    // products of the deviations is 33.5, the sums of squares 1.5 and
    // 2481.5, so r = 33.5 / sqrt(1.5 x 2481.5) = 0.5491.
    EXPECT_NEAR(*q1.point_biserial, 0.5491, 1e-4);
    EXPECT_EQ(q1.counts.choice[key_of(1)], 3);
    EXPECT_EQ(q1.counts.choice[wrong_choice(1)], 1);
    EXPECT_EQ(q1.counts.skipped, 1);
    EXPECT_EQ(q1.counts.unreached, 1);
    EXPECT_NEAR(q1.skipped_percent, 16.667, 1e-3);
    // Cal (60) took the wrong choice: against rest scores 69 59 60 39 30 10
    // the indicator 0 0 1 0 0 0 has r = 15.5 / sqrt(5/6 x 2481.5) = 0.3409.
    EXPECT_NEAR(*q1.choice_r[wrong_choice(1)], 0.3409, 1e-4);
    EXPECT_EQ(q1.rising_distractors, (std::vector<int>{wrong_choice(1)}));

    const QuestionAnalysis& all_right = g.questions[1];
    EXPECT_FLOAT_EQ(all_right.facility, 100.0f);
    EXPECT_TRUE(all_right.very_easy);
    EXPECT_FALSE(all_right.point_biserial.has_value());   // nothing varies
    EXPECT_FALSE(all_right.efficiency.has_value());
    EXPECT_EQ(all_right.alpha_if_dropped, g.test.alpha);  // not in alpha, so dropping it changes nothing
    EXPECT_FALSE(all_right.weakens_test);

    const QuestionAnalysis& all_wrong = g.questions[2];
    EXPECT_FLOAT_EQ(all_wrong.facility, 0.0f);
    EXPECT_TRUE(all_wrong.very_hard);
    EXPECT_FLOAT_EQ(all_wrong.choice_percent[wrong_choice(3)], 100.0f);

    const QuestionAnalysis& unreached = g.questions[74];
    EXPECT_EQ(unreached.counts.unreached, 6);
    EXPECT_FLOAT_EQ(unreached.unreached_percent, 100.0f);
    EXPECT_TRUE(unreached.very_hard);
    EXPECT_FALSE(unreached.point_biserial.has_value());
    EXPECT_TRUE(unreached.hardly_chosen.size() == 3u);   // no wrong choice was taken either
}

TEST(ClassStatistics, GroupsOfFewerThanFiveGiveNoDiscriminationAndNoFlagFromThem) {
    // Six students: 27 % is 2 (3 with the tie at 60) and 2; never a D of
    // 1.00 from one person, never an "upper group prefers" from three.
    const GroupAnalysis g = analyse_group(hand_class(), fixture_data());
    EXPECT_FALSE(g.groups.formed);
    EXPECT_EQ(g.groups.reason,
              "the upper and lower 27 % groups would hold 3 students and 2 students, and each needs at least 5");
    for (const QuestionAnalysis& q : g.questions) {
        EXPECT_FALSE(q.discrimination.has_value()) << q.question;
        EXPECT_FALSE(q.negative_discrimination) << q.question;
        EXPECT_TRUE(q.upper_prefers.empty()) << q.question;
    }
}

// A class where every student answers questions 1..3 as a row of `marks`
// and every other question with a wrong choice, so the totals are the rows' sums.
std::vector<StudentScores> marked_class(const std::vector<std::array<int, 3>>& marks) {
    std::vector<StudentScores> students;
    for (std::size_t s = 0; s < marks.size(); ++s) {
        StudentScores st = student("S" + std::to_string(s));
        for (int q = 1; q <= 75; ++q) st.answers[q - 1] = wrong_choice(q);
        for (int q = 1; q <= 3; ++q)
            if (marks[s][q - 1]) st.answers[q - 1] = key_of(q);
        students.push_back(st);
    }
    return students;
}

TEST(ClassStatistics, TheTestsSpreadShapeAndReliabilityFromTheirDefinitions) {
    // Totals 3 2 1 0 3 1; questions 1..3 right 4, 3 and 3 times; the other
    // 72 wrong for all, so alpha counts 3 questions. Figures as numpy, scipy
    // and R's psych give them for the same marks.
    const GroupAnalysis g =
        analyse_group(marked_class({{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 1}}), fixture_data());
    const ScaleStatistics& t = g.test;
    EXPECT_EQ(t.varying, 3);
    EXPECT_NEAR(t.mean, 1.6666667, 1e-6);
    EXPECT_DOUBLE_EQ(t.median, 1.5);
    EXPECT_NEAR(*t.sd, 1.2110601416, 1e-9);          // n - 1
    EXPECT_NEAR(*t.skewness, -0.0548202445, 1e-9);   // m3 / m2^1.5
    EXPECT_NEAR(*t.kurtosis, -1.3884297521, 1e-9);   // m4 / m2^2 - 3
    EXPECT_NEAR(*t.alpha, 0.6136363636, 1e-9);
    EXPECT_NEAR(*t.alpha_low, -0.636669462709, 1e-9);   // psych's Feldt interval
    EXPECT_NEAR(*t.alpha_high, 0.94162945642, 1e-9);
    EXPECT_NEAR(*t.sem, 0.7527726527, 1e-9);
    EXPECT_NEAR(*t.error_ratio, 62.1581560508, 1e-8);

    struct Expected {
        double sd, r, efficiency, alpha_if_dropped;
    } expected[] = {{0.5163977795, 0.4330127019, 50.0, 0.5},
                    {0.5477225575, 0.7276068751, 100.0, 0.0},
                    {0.5477225575, 0.1856953382, 20.0, 0.8275862069}};
    for (int q = 0; q < 3; ++q) {
        const QuestionAnalysis& question = g.questions[q];
        EXPECT_NEAR(*question.sd, expected[q].sd, 1e-9) << q + 1;
        EXPECT_NEAR(*question.point_biserial, expected[q].r, 1e-9) << q + 1;
        EXPECT_NEAR(*question.efficiency, expected[q].efficiency, 1e-9) << q + 1;
        EXPECT_NEAR(*question.alpha_if_dropped, expected[q].alpha_if_dropped, 1e-9) << q + 1;
        EXPECT_EQ(question.weakens_test, expected[q].alpha_if_dropped > *t.alpha) << q + 1;
    }
    // The topics count their own questions: 1..3 are Punctuation, in Usage / Mechanics.
    EXPECT_EQ(g.topics[1].varying, 3);
    EXPECT_NEAR(*g.topics[1].alpha, *t.alpha, 1e-12);
    EXPECT_EQ(g.topics[2].varying, 0);
    EXPECT_FALSE(g.topics[2].alpha.has_value());
    EXPECT_EQ(g.distribution[3], 2);
    EXPECT_EQ(g.distribution[0], 1);
}

TEST(FDistribution, QuantilesAgreeWithR) {
    // qf() of R for the degrees of freedom of Feldt's interval.
    struct Case {
        double p, d1, d2, quantile;
    } cases[] = {{0.975, 9, 666, 2.132789283527}, {0.025, 9, 666, 0.299080138998},
                 {0.975, 299, 22126, 1.167898230721}, {0.025, 299, 22126, 0.845290578591},
                 {0.975, 4, 8, 5.052632217364}};
    for (const Case& c : cases) EXPECT_NEAR(f_quantile(c.p, c.d1, c.d2), c.quantile, 1e-9) << c.d1 << " " << c.d2;
    EXPECT_NEAR(incomplete_beta(0.5, 2, 2), 0.5, 1e-15);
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

TEST(ClassStatistics, FewerThanFiveStudentsGiveNotEnoughData) {
    std::vector<StudentScores> four = hand_class();
    four.resize(4);
    const GroupAnalysis g = analyse_group(four, fixture_data());
    EXPECT_FALSE(g.enough_data);
    EXPECT_EQ(g.not_enough_data, "4 finished tests, and at least 5 are needed");
    EXPECT_FALSE(g.test.sd.has_value());
    EXPECT_FALSE(g.test.alpha.has_value());
    for (const QuestionAnalysis& q : g.questions) {
        EXPECT_FALSE(q.discrimination.has_value());
        EXPECT_FALSE(q.point_biserial.has_value());
        EXPECT_FALSE(q.alpha_if_dropped.has_value());
        EXPECT_FALSE(q.possible_miskey());
        EXPECT_TRUE(q.hardly_chosen.empty());
        EXPECT_FALSE(q.weakens_test);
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

std::vector<int> ascending(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST(ExtremeGroups, TakeTwentySevenPercentKeepTiesTogetherAndFormOnlyWhenSound) {
    std::vector<int> twenty = range(1, 20), tied_edge = range(1, 20);
    tied_edge[14] = 16;   // totals 1..20 with 16 twice: the upper group takes both
    struct Case {
        const char* what;
        std::vector<int> totals;
        int n;
        std::vector<int> upper, lower;
        bool formed;
    } cases[] = {
        {"five distinct: groups of one", {10, 9, 8, 7, 6}, 1, {0}, {4}, false},
        {"ten: 2.7 rounds to 3", range(1, 10), 3, {9, 8, 7}, {0, 1, 2}, false},
        {"ties at both edges", {9, 9, 5, 0, 0}, 1, {0, 1}, {3, 4}, false},
        {"everyone the same: the groups would overlap", std::vector<int>(20, 5), 5, range(0, 19), range(0, 19), false},
        {"twenty distinct: five and five", twenty, 5, range(15, 19), range(0, 4), true},
        {"a tie at the upper edge comes in", tied_edge, 5, range(14, 19), range(0, 4), true},
    };
    for (const Case& c : cases) {
        const ExtremeGroups g = extreme_groups(c.totals);
        EXPECT_EQ(g.nominal_size, c.n) << c.what;
        EXPECT_EQ(ascending(g.upper), ascending(c.upper)) << c.what;
        EXPECT_EQ(ascending(g.lower), ascending(c.lower)) << c.what;
        EXPECT_EQ(g.formed, c.formed) << c.what;
        EXPECT_EQ(g.reason.empty(), c.formed) << c.what;
    }
    // 27 % of 50 is 13.5, which rounds up, without floating-point doubt.
    EXPECT_EQ(extreme_groups(std::vector<int>(50, 1)).nominal_size, 14);
    // Twelve students all on the same score: not "12 and 12 students" with a
    // D of 0 everywhere, but the reason why there is no D.
    EXPECT_EQ(extreme_groups(std::vector<int>(12, 40)).reason,
              "so many students have the same score that the upper and lower 27 % groups would overlap");
}

// Twenty students with totals 20 .. 39: the upper group the five best, the
// lower the five weakest. Question 1 is right for the upper five and one of
// the lower; question 2 the other way round, and the upper five all took one
// wrong choice on it.
std::vector<StudentScores> twenty_students() {
    std::vector<StudentScores> students;
    for (int s = 0; s < 20; ++s) {
        StudentScores st = student("T" + std::to_string(s));
        const bool upper = s >= 15, lower = s < 5;
        const bool q1 = upper || s == 0, q2 = lower;
        st.answers[0] = q1 ? key_of(1) : wrong_choice(1);
        st.answers[1] = q2 ? key_of(2) : wrong_choice(2);
        int right = q1 + q2;
        for (int q = 3; q <= 75; ++q) st.answers[q - 1] = right < 20 + s ? (++right, key_of(q)) : 9;
        students.push_back(st);
    }
    return students;
}

TEST(ExtremeGroups, FormedGroupsGiveDiscriminationAndTheUpperGroupsPreference) {
    const GroupAnalysis g = analyse_group(twenty_students(), fixture_data());
    ASSERT_TRUE(g.groups.formed);
    EXPECT_NEAR(*g.questions[0].discrimination, 5.0 / 5 - 1.0 / 5, 1e-12);
    EXPECT_NEAR(*g.questions[1].discrimination, 0.0 - 1.0, 1e-12);
    EXPECT_TRUE(g.questions[1].negative_discrimination);
    EXPECT_EQ(g.questions[1].upper_prefers, (std::vector<int>{wrong_choice(2)}));
    EXPECT_TRUE(g.questions[1].possible_miskey());
    EXPECT_FALSE(g.questions[0].possible_miskey());
}

TEST(ExtremeGroups, DoNotDependOnTheOrderTheFilesWereRead) {
    // The same class in two orders: every figure of every question is the same.
    std::vector<StudentScores> forwards = twenty_students();
    std::vector<StudentScores> backwards(forwards.rbegin(), forwards.rend());
    const GroupAnalysis a = analyse_group(forwards, fixture_data());
    const GroupAnalysis b = analyse_group(backwards, fixture_data());
    for (int q = 0; q < 75; ++q) {
        EXPECT_EQ(a.questions[q].discrimination, b.questions[q].discrimination) << q + 1;
        EXPECT_EQ(a.questions[q].point_biserial.has_value(), b.questions[q].point_biserial.has_value()) << q + 1;
        if (a.questions[q].point_biserial) {
            EXPECT_NEAR(*a.questions[q].point_biserial, *b.questions[q].point_biserial, 1e-12) << q + 1;
        }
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

TEST(ClassReport, ListsStudentsByNameScoreOrTime) {
    // Names, totals and times of saving that each give another order.
    struct Row {
        const char* name;
        int right;
        std::time_t saved;
    } rows[] = {{"bea", 10, 300}, {"Ann", 30, 200}, {"cy", 20, 100}, {"Abe", 20, 400}};
    std::vector<StudentScores> students;
    for (const Row& row : rows) {
        StudentScores s = student(row.name);
        for (int q = 1; q <= row.right; ++q) s.answers[q - 1] = key_of(q);
        s.saved = row.saved;
        students.push_back(s);
    }
    struct Case {
        StudentOrder order;
        std::vector<std::string> names;
    } cases[] = {{StudentOrder::name, {"Abe", "Ann", "bea", "cy"}},
                 {StudentOrder::score, {"Ann", "Abe", "cy", "bea"}},   // a tie on 20 goes by name
                 {StudentOrder::time, {"cy", "Ann", "bea", "Abe"}}};
    for (const Case& c : cases) {
        const ClassReport r = make_class_report(students, fixture_data(), c.order);
        std::vector<std::string> names;
        for (const StudentScores& s : r.completed.students) names.push_back(s.name);
        EXPECT_EQ(names, c.names) << static_cast<int>(c.order);
        // Each result stays with its student.
        for (std::size_t i = 0; i < names.size(); ++i)
            for (const Row& row : rows)
                if (names[i] == row.name) {
                    EXPECT_EQ(r.completed.results[i].counts.total_correct, row.right);
                }
    }
}

}  // namespace
}  // namespace zel::class_report
