/*
 * Computes the figures of a scale from a table of how many students had each score. Sums are kept
 * in whole numbers and divided late, and the spreads of the questions and of the score carry the
 * same factor n * (n - 1), which cancels in alpha. Figures are filled in from the least demanding
 * to the most, and the early returns leave the rest unset.
 */
#include "scale_statistics.h"

#include <cmath>

#include "f_distribution.h"

namespace zel::class_report {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The score of the student at `rank` (0-based, lowest first).
int score_at_rank(const ScoreDistribution& distribution, int rank) {
    // Counts students upwards until the rank is passed: with two students at 3 and one at 5, rank
    // 1 gives 3 and rank 2 gives 5.
    int seen = 0;
    for (int score = 0; score <= scored_questions; ++score) {
        seen += distribution[at(score)];
        if (rank < seen) return score;
    }
    // Reached only when the rank is not below the number of students.
    return scored_questions;
}

}  // namespace

std::optional<double> cronbach_alpha(int k, std::int64_t item_spread, std::int64_t score_spread) {
    if (k < 2 || score_spread <= 0) return std::nullopt;
    // Three students with scores 2, 2, 0 on two questions, each right twice: the questions give 2
    // + 2 = 4, the score 3 * 8 - 16 = 8, so alpha is 2 * (1 - 4 / 8) = 1.
    return static_cast<double>(k) / (k - 1) *
           (1 - static_cast<double>(item_spread) / static_cast<double>(score_spread));
}

Interval feldt_interval(double alpha, int students, int k, double confidence) {
    const double d1 = students - 1, d2 = static_cast<double>(students - 1) * (k - 1);
    const double tail = (1 - confidence) / 2;
    // The upper quantile gives the lower bound, since F is subtracted.
    return {1 - (1 - alpha) * f_quantile(1 - tail, d1, d2), 1 - (1 - alpha) * f_quantile(tail, d1, d2)};
}

ScaleStatistics scale_statistics(const ScoreDistribution& distribution, int questions, int varying,
                                 std::int64_t item_spread) {
    ScaleStatistics s;
    s.questions = questions;
    s.varying = varying;
    std::int64_t n = 0, sum = 0, squares = 0;
    for (int score = 0; score <= scored_questions; ++score) {
        const std::int64_t count = distribution[at(score)];
        n += count;
        sum += count * score;
        squares += count * score * score;
    }
    s.students = static_cast<int>(n);
    if (n == 0) return s;
    s.lowest = score_at_rank(distribution, 0);
    s.highest = score_at_rank(distribution, s.students - 1);
    s.mean = static_cast<double>(sum) / static_cast<double>(n);
    // With four students the middle ranks are 1 and 2; dividing by 2.0 keeps the half.
    s.median = s.students % 2 ? score_at_rank(distribution, s.students / 2)
                              : (score_at_rank(distribution, s.students / 2 - 1) +
                                 score_at_rank(distribution, s.students / 2)) / 2.0;
    // n * (n - 1) times the variance, exact in whole numbers.
    const std::int64_t score_spread = n * squares - sum * sum;
    if (n < 2) return s;
    s.sd = std::sqrt(static_cast<double>(score_spread) / static_cast<double>(n * (n - 1)));
    // Equal scores would make m2 zero, and both ratios divide by it.
    if (score_spread > 0) {
        double m2 = 0, m3 = 0, m4 = 0;
        for (int score = 0; score <= scored_questions; ++score) {
            const double d = score - s.mean, count = distribution[at(score)];
            m2 += count * d * d;
            m3 += count * d * d * d;
            m4 += count * d * d * d * d;
        }
        m2 /= static_cast<double>(n);
        m3 /= static_cast<double>(n);
        m4 /= static_cast<double>(n);
        s.skewness = m3 / std::pow(m2, 1.5);
        s.kurtosis = m4 / (m2 * m2) - 3;
    }
    // Takes `varying`, not `questions`, as k.
    s.alpha = cronbach_alpha(varying, item_spread, score_spread);
    if (s.alpha) {
        const Interval interval = feldt_interval(*s.alpha, s.students, varying);
        s.alpha_low = interval.low;
        s.alpha_high = interval.high;
        // Alpha is at most 1; below 0 (questions that work against each
        // other) the error is larger than the spread itself.
        s.sem = *s.sd * std::sqrt(1 - *s.alpha);
        s.error_ratio = 100 * std::sqrt(1 - *s.alpha);
    }
    return s;
}

}  // namespace zel::class_report
