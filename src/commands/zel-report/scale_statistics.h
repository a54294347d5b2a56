// The statistics of a score over a group of students: of the whole test, of
// a topic or of an item (a scale of questions). Spread and shape from the
// distribution of the scores; reliability (Cronbach's alpha, which for
// right-or-wrong questions is KR-20) from the questions' variances.
//
// Definitions: the standard deviation divides by n - 1; the skewness and
// the kurtosis are the moment ratios m3 / m2^1.5 and m4 / m2^2 - 3 (Fisher's
// excess kurtosis, 0 for a normal distribution), the moments m_k divided by
// n. Alpha counts the questions whose answers vary in the group (a question
// that everyone got right, or everyone wrong, tells no one apart and leaves
// the score's variance as it is).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "analysis.h"

namespace zel::class_report {

// How many students had each score 0..75.
using ScoreDistribution = std::array<int, scored_questions + 1>;

struct ScaleStatistics {
    int questions = 0;         // in the scale
    int varying = 0;           // of them, the questions whose answers vary (alpha's k)
    int students = 0;
    double mean = 0, median = 0;
    int lowest = 0, highest = 0;
    std::optional<double> sd;                    // n - 1
    std::optional<double> skewness, kurtosis;    // moments over n; kurtosis in excess of 3
    std::optional<double> alpha;                 // Cronbach's alpha (KR-20)
    std::optional<double> alpha_low, alpha_high; // Feldt's 95 % interval
    std::optional<double> sem;                   // standard error of measurement: sd * sqrt(1 - alpha)
    std::optional<double> error_ratio;           // 100 * sqrt(1 - alpha): the share of the spread that is chance
};

// `distribution` gives the students per score; `item_spread` is the sum over
// the scale's questions of right * (students - right), whose questions
// `varying` have answers that vary. Figures that need more than one student,
// a score that varies or two varying questions are left unset.
ScaleStatistics scale_statistics(const ScoreDistribution& distribution, int questions, int varying,
                                 std::int64_t item_spread);

// Cronbach's alpha from the same sums: k / (k - 1) * (1 - sum of the
// questions' variances / the score's variance), where n * (n - 1) times the
// score's variance is `score_spread` and times the questions' is
// `item_spread`. Unset for fewer than two questions or a score that does not vary.
std::optional<double> cronbach_alpha(int k, std::int64_t item_spread, std::int64_t score_spread);

// Feldt's interval for alpha over n students and k questions:
// 1 - (1 - alpha) F, with F the F(n - 1, (n - 1)(k - 1)) quantiles.
struct Interval {
    double low = 0, high = 0;
};
Interval feldt_interval(double alpha, int students, int k, double confidence = 0.95);

}  // namespace zel::class_report
