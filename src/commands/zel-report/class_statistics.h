// The statistics of a class over its students' answers: each student's
// score by topic and item; the test's, each topic's and each item's mean,
// spread and reliability; and for each question how many got it right, how
// well it tells the stronger students from the weaker, how its wrong choices
// (the distractors) work, and the flags that ask for a second look. Plain
// data in, plain data out; one pass over the students gathers every sum.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "scale_statistics.h"
#include "student_scores.h"

namespace zel::class_report {

// The limits the figures and the flags use.
struct AnalysisLimits {
    int fewest_students = 5;       // fewer: no spread, correlation, alpha or flag drawn from them
    int fewest_in_group = 5;       // the upper and the lower group each need this many
    int group_percent = 27;        // the size of the upper and lower groups
    int very_easy_above = 90;      // facility in percent
    int very_hard_below = 20;
    int hardly_chosen_below = 5;   // a wrong choice taken by fewer than this percent of the students
};
inline constexpr AnalysisLimits analysis_limits{};

// Answer codes counted per question: choices 1..4, skipped (9), never shown (0).
constexpr int choice_count = 4;
struct ChoiceCounts {
    std::array<int, choice_count + 1> choice{};   // index 1..4
    int skipped = 0;
    int unreached = 0;
};

struct StudentResult {
    AnalysisCounts counts;
    float percent = 0;                                     // of 75
    std::array<float, topic_count + 1> topic_percent{};   // index 1..2
    std::array<float, item_count + 1> item_percent{};     // index 1..6
};

// The upper and lower groups of a class (indexes into its students). Each
// takes the n students with the highest (lowest) totals, n being 27 % of the
// class rounded to the nearest whole student (at least 1), and with them
// every student whose total equals the last one taken: students with the
// same total are never split by the order their files were read. The groups
// are used (`formed`) only when each holds at least `fewest_in_group`
// students and no student is in both; otherwise `reason` says why not.
struct ExtremeGroups {
    std::vector<int> upper, lower;
    int nominal_size = 0;       // n
    int upper_lowest = 0;       // the upper group: totals from this up
    int lower_highest = 0;      // the lower group: totals up to this
    bool formed = false;
    std::string reason;
};
ExtremeGroups extreme_groups(const std::vector<int>& totals, const AnalysisLimits& limits = analysis_limits);

struct QuestionAnalysis {
    int question = 0;   // 1..75
    int key = 0;        // the right choice, 1..4
    int item = 0;       // 1..6
    int students = 0;
    int right = 0;
    float facility = 0;   // percent right
    ChoiceCounts counts;
    // Shares in percent of the students: choices 1..4, skipped, unreached.
    std::array<float, choice_count + 1> choice_percent{};
    float skipped_percent = 0, unreached_percent = 0;

    // With enough students (GroupAnalysis::enough_data); each also unset
    // where what it divides by does not vary.
    std::optional<double> sd;                 // of the 0/1 marks, n - 1
    std::optional<double> point_biserial;     // right or not against the rest score (corrected item-total r)
    std::optional<double> efficiency;         // percent: that covariance over the largest the marks allow
    std::optional<double> alpha_if_dropped;   // the test's alpha without this question
    // The correlation of taking each choice with the rest score (the key's is the point-biserial).
    std::array<std::optional<double>, choice_count + 1> choice_r{};
    // Only with formed groups (ExtremeGroups::formed).
    std::optional<double> discrimination;     // share right in the upper group minus the lower, -1..1
    int upper_right = 0, lower_right = 0;
    std::array<int, choice_count + 1> upper_choice{};   // choices of the upper group

    bool very_easy = false;
    bool very_hard = false;
    bool negative_discrimination = false;
    std::vector<int> upper_prefers;        // wrong choices the upper group took more than the key
    std::vector<int> rising_distractors;   // wrong choices taken more by students with more right elsewhere
    std::vector<int> hardly_chosen;        // wrong choices taken by under 5 %
    bool weakens_test = false;             // alpha rises without this question
    bool possible_miskey() const { return !upper_prefers.empty() || !rising_distractors.empty(); }
    bool flagged() const {
        return very_easy || very_hard || negative_discrimination || possible_miskey() || !hardly_chosen.empty() ||
               weakens_test;
    }
};

struct GroupAnalysis {
    std::vector<StudentScores> students;
    std::vector<StudentResult> results;   // one per student, in the same order
    std::array<QuestionAnalysis, scored_questions> questions{};
    // The class's right answers and questions asked per item and topic
    // (students x questions), and its percent.
    std::array<int, item_count + 1> item_correct{}, item_asked{};
    std::array<int, topic_count + 1> topic_correct{}, topic_asked{};
    std::array<float, item_count + 1> item_percent{};
    std::array<float, topic_count + 1> topic_percent{};
    ScoreDistribution distribution{};      // students per total 0..75
    ScaleStatistics test;                  // the whole test
    std::array<ScaleStatistics, topic_count + 1> topics{};   // index 1..2
    std::array<ScaleStatistics, item_count + 1> items{};     // index 1..6
    ExtremeGroups groups;
    bool enough_data = false;              // at least fewest_students
    std::string not_enough_data;           // otherwise why not, in words
};

// Scores each student as the score report does (a skipped or unreached
// question is never right) and analyses the test and every question over
// the group.
GroupAnalysis analyse_group(std::vector<StudentScores> students, const AnalysisData& data,
                            const AnalysisLimits& limits = analysis_limits);

// Each student's result as the score report counts it.
StudentResult score_student(const StudentScores& student, const AnalysisData& data);

}  // namespace zel::class_report
