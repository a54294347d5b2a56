// The pacing of a class, from the students' learning records: for each test
// question the median time the students spent on it in Test Mode, the share
// of them that needed a second try or the hint in Tutorial Mode, and how many
// have it in their spaced review; for each student the time used on each
// passage and the questions in review and gone from it. Statements are
// tallied one at a time, a student after another, so no record is held whole.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis.h"
#include "json.h"
#include "review_schedule.h"
#include "student_scores.h"

namespace zel::class_report {

// The test's passages: questions 1-15 are on passage 1, 16-30 on passage 2, ...
constexpr int passage_count = 5;
constexpr int questions_per_passage = scored_questions / passage_count;
constexpr int passage_of(int question) { return (question - 1) / questions_per_passage + 1; }

struct QuestionPacing {
    int question = 0;                        // 1..75
    int timed = 0;                           // students whose record holds Test Mode time on it
    std::optional<double> median_seconds;    // over them: each student's time is the sum of their statements'
    int tutorial = 0;                        // students who answered it in Tutorial Mode
    int needed_help = 0;                     // of them, those who took a second try or opened the hint
    std::optional<double> help_percent;
    int in_review = 0;                       // students who have it in their spaced review
};

struct StudentPacing {
    const StudentScores* student = nullptr;
    long statements = 0;
    std::array<std::optional<double>, passage_count + 1> passage_seconds{};   // index 1..5; unset: no time there
    std::optional<double> total_seconds;
    int in_review = 0;                       // questions (of the test and the drills) in the spaced review
    int left_review = 0;                     // questions answered right in the last box, gone from it
};

struct ClassPacing {
    int records = 0;                         // students whose learning record was read
    long statements = 0;
    std::array<QuestionPacing, scored_questions> questions{};
    std::vector<StudentPacing> students;     // each student whose record was read, in the order tallied
    bool any_time() const;                   // some question has Test Mode time
};

// The median of `values` (reordered); the mean of the middle two for an even count.
std::optional<double> median(std::vector<float>& values);

class PacingTally {
public:
    // `records`: how many records are to come, so room is made once.
    explicit PacingTally(std::size_t records = 0);

    void start_student(const StudentScores& student);
    // A statement of the current student's record; any other than a Test Mode
    // answer or skip with a duration, or a Tutorial Mode try, counts only in
    // the number of statements.
    void add(const JsonValue& statement);
    void end_student();
    ClassPacing finish();

private:
    struct Current {
        StudentPacing pacing;
        ReviewQueue review;
        std::array<double, scored_questions> seconds{};
        std::bitset<scored_questions> timed, tried, helped;
    };
    Current current_;
    std::array<std::vector<float>, scored_questions> seconds_;
    ClassPacing pacing_;
};

}  // namespace zel::class_report
