// The statistics of a class over its students' answers: each student's
// score by topic and item, and for each question how many got it right,
// how well it tells the stronger students from the weaker, how the choices
// were spread, and the flags that ask for a second look. Plain data in,
// plain data out.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis.h"
#include "student_scores.h"

namespace zel::class_report {

// The limits the flags and the group analysis use.
struct AnalysisLimits {
    int fewest_students = 5;            // fewer: the discrimination is "not enough data"
    int group_percent = 27;             // the size of the upper and lower groups
    int very_easy_above = 90;           // facility in percent
    int very_hard_below = 20;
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
    float percent = 0;                             // of 75
    std::array<float, topic_count + 1> topic_percent{};   // index 1..2
    std::array<float, item_count + 1> item_percent{};     // index 1..6
};

// The upper and lower groups of a class (indexes into its students). Each
// takes the n students with the highest (lowest) totals, n being 27 % of the
// class rounded to the nearest whole student (at least 1), and with them
// every student whose total equals the last one taken: students with the
// same total are never split by the order their files were read. So a group
// can be larger than n, and when many students share a total the two groups
// can overlap (a class that all scored the same has D = 0 on every question).
struct ExtremeGroups {
    std::vector<int> upper, lower;
    int nominal_size = 0;                          // n
};
ExtremeGroups extreme_groups(const std::vector<int>& totals, const AnalysisLimits& limits = analysis_limits);

struct QuestionAnalysis {
    int question = 0;                              // 1..75
    int key = 0;                                   // the right choice, 1..4
    int item = 0;                                  // 1..6
    int students = 0;
    int right = 0;
    float facility = 0;                            // percent right
    ChoiceCounts counts;
    // Shares in percent of the students: choices 1..4, skipped, unreached.
    std::array<float, choice_count + 1> choice_percent{};
    float skipped_percent = 0, unreached_percent = 0;

    // Only with enough students (GroupAnalysis::enough_data).
    std::optional<float> discrimination;           // share right in the upper group minus the lower, -1..1
    std::optional<float> point_biserial;           // also unset when right or rest-score do not vary
    int upper_right = 0, lower_right = 0;
    std::array<int, choice_count + 1> upper_choice{};   // choices of the upper group

    bool very_easy = false;
    bool very_hard = false;
    bool negative_discrimination = false;
    std::vector<int> upper_prefers;                // wrong choices the upper group took more than the key
    bool flagged() const { return very_easy || very_hard || negative_discrimination || !upper_prefers.empty(); }
};

struct ScoreSummary {
    float mean = 0, median = 0;
    int lowest = 0, highest = 0;
};

struct GroupAnalysis {
    std::vector<StudentScores> students;
    std::vector<StudentResult> results;            // one per student, in the same order
    std::array<QuestionAnalysis, scored_questions> questions{};
    // The class's right answers and questions asked per item and topic
    // (students x questions), and its percent.
    std::array<int, item_count + 1> item_correct{}, item_asked{};
    std::array<int, topic_count + 1> topic_correct{}, topic_asked{};
    std::array<float, item_count + 1> item_percent{};
    std::array<float, topic_count + 1> topic_percent{};
    ScoreSummary summary;
    ExtremeGroups groups;
    bool enough_data = false;                      // at least fewest_students
};

// Scores each student as the score report does (a skipped or unreached
// question is never right) and analyses every question over the group.
GroupAnalysis analyse_group(std::vector<StudentScores> students, const AnalysisData& data,
                            const AnalysisLimits& limits = analysis_limits);

// Pearson's correlation of two equally long lists; unset when either does
// not vary.
std::optional<float> correlation(const std::vector<int>& x, const std::vector<int>& y);

}  // namespace zel::class_report
