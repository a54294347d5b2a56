#include "class_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zel::class_report {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The answer codes as counted per question and total: 0 never shown, 1..4 a
// choice, 5 skipped (code 9).
constexpr int code_slots = 6, skipped_slot = 5;
int slot_of(int answer) { return answer >= 1 && answer <= choice_count ? answer : answer == 9 ? skipped_slot : 0; }

// For each total 0..75, for each question, how many students with that
// total gave each answer code: every per-question sum of the analysis
// (right answers, choices, their scores, the groups) is read from it.
using CodesByTotal = std::vector<std::array<std::array<int, code_slots>, scored_questions>>;

std::string count_of(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The students whose totals reach the n-th in `order` (sorted by total,
// best or worst first), ties at that total included.
std::vector<int> group_through(const std::vector<int>& order, const std::vector<int>& totals, int n) {
    std::vector<int> group;
    const int boundary = totals[at(order[at(n - 1)])];
    for (int student : order) {
        if (static_cast<int>(group.size()) >= n && totals[at(student)] != boundary) break;
        group.push_back(student);
    }
    return group;
}

// The sums over the students that every figure of a question is made of.
struct QuestionSums {
    std::int64_t n = 0, total_sum = 0, total_squares = 0;   // over the whole group
    std::int64_t right = 0, right_total_sum = 0;            // students right, and the sum of their totals
};

// Pearson's r from n * (n - 1) times the covariance and the two variances;
// unset when either does not vary.
std::optional<double> pearson(double co_spread, double spread_x, double spread_y) {
    if (spread_x <= 0 || spread_y <= 0) return std::nullopt;
    return co_spread / std::sqrt(spread_x * spread_y);
}

void count_choices(QuestionAnalysis& q, const CodesByTotal& codes) {
    const std::size_t index = at(q.question - 1);
    for (const auto& by_question : codes) {
        const auto& slots = by_question[index];
        for (int c = 1; c <= choice_count; ++c) q.counts.choice[at(c)] += slots[at(c)];
        q.counts.skipped += slots[skipped_slot];
        q.counts.unreached += slots[0];
    }
    q.right = q.key >= 1 && q.key <= choice_count ? q.counts.choice[at(q.key)] : 0;
    q.facility = percent(q.right, q.students);
    for (int c = 1; c <= choice_count; ++c) q.choice_percent[at(c)] = percent(q.counts.choice[at(c)], q.students);
    q.skipped_percent = percent(q.counts.skipped, q.students);
    q.unreached_percent = percent(q.counts.unreached, q.students);
}

// The sum of the `r` largest rest scores (total minus this question's
// mark): students with total t have rest t - 1 when right, t when not.
std::int64_t largest_rest_scores(const CodesByTotal& codes, const ScoreDistribution& distribution, std::size_t index,
                                 int key, std::int64_t r) {
    std::int64_t sum = 0;
    for (int rest = scored_questions; rest >= 0 && r > 0; --rest) {
        const int wrong_here = distribution[at(rest)] - codes[at(rest)][index][at(key)];
        const int right_above = rest < scored_questions ? codes[at(rest + 1)][index][at(key)] : 0;
        const std::int64_t taken = std::min<std::int64_t>(r, wrong_here + right_above);
        sum += taken * rest;
        r -= taken;
    }
    return sum;
}

// Spread, correlations, efficiency and alpha without the question, from sums.
void analyse_spread(QuestionAnalysis& q, const CodesByTotal& codes, const GroupAnalysis& g, std::int64_t item_spread) {
    const std::size_t index = at(q.question - 1);
    const std::int64_t n = q.students, r = q.right;
    std::int64_t total_sum = 0, total_squares = 0, right_total_sum = 0;
    std::array<std::int64_t, choice_count + 1> choice_total_sum{};
    for (int t = 0; t <= scored_questions; ++t) {
        const std::int64_t count = g.distribution[at(t)];
        total_sum += count * t;
        total_squares += count * t * t;
        for (int c = 1; c <= choice_count; ++c) choice_total_sum[at(c)] += std::int64_t{codes[at(t)][index][at(c)]} * t;
    }
    right_total_sum = choice_total_sum[at(q.key)];
    // The rest score: the total without this question's mark (x * x = x).
    const std::int64_t rest_sum = total_sum - r, rest_squares = total_squares - 2 * right_total_sum + r;
    const std::int64_t rest_spread = n * rest_squares - rest_sum * rest_sum;
    const std::int64_t right_rest_sum = right_total_sum - r;
    const std::int64_t mark_spread = r * (n - r);

    q.sd = std::sqrt(static_cast<double>(mark_spread) / static_cast<double>(n * (n - 1)));
    const double co_spread = static_cast<double>(n * right_rest_sum - r * rest_sum);
    q.point_biserial = pearson(co_spread, static_cast<double>(mark_spread), static_cast<double>(rest_spread));
    q.choice_r[at(q.key)] = q.point_biserial;
    for (int c = 1; c <= choice_count; ++c) {
        if (c == q.key) continue;
        // Those who took a wrong choice have no mark to take off their total.
        const std::int64_t m = q.counts.choice[at(c)];
        q.choice_r[at(c)] = pearson(static_cast<double>(n * choice_total_sum[at(c)] - m * rest_sum),
                                    static_cast<double>(m * (n - m)), static_cast<double>(rest_spread));
    }
    if (r > 0 && r < n) {
        // The largest covariance: the right answers given to the best rest scores.
        const double most = static_cast<double>(n * largest_rest_scores(codes, g.distribution, index, q.key, r) -
                                                r * rest_sum);
        if (most > 0) q.efficiency = 100 * co_spread / most;
        q.alpha_if_dropped = cronbach_alpha(g.test.varying - 1, item_spread - mark_spread, rest_spread);
    } else {
        q.alpha_if_dropped = g.test.alpha;   // a question that does not vary is not in alpha
    }
}

void analyse_groups(QuestionAnalysis& q, const CodesByTotal& codes, const ExtremeGroups& groups) {
    const std::size_t index = at(q.question - 1);
    int lower_right = 0;
    for (int t = 0; t <= scored_questions; ++t) {
        const auto& slots = codes[at(t)][index];
        if (t >= groups.upper_lowest) {
            for (int c = 1; c <= choice_count; ++c) q.upper_choice[at(c)] += slots[at(c)];
        }
        if (t <= groups.lower_highest) lower_right += slots[at(q.key)];
    }
    q.upper_right = q.upper_choice[at(q.key)];
    q.lower_right = lower_right;
    q.discrimination = static_cast<double>(q.upper_right) / static_cast<double>(groups.upper.size()) -
                       static_cast<double>(q.lower_right) / static_cast<double>(groups.lower.size());
    q.negative_discrimination = *q.discrimination < 0;
    for (int c = 1; c <= choice_count; ++c)
        if (c != q.key && q.upper_choice[at(c)] > q.upper_right) q.upper_prefers.push_back(c);
}

void set_flags(QuestionAnalysis& q, const GroupAnalysis& g, const AnalysisLimits& limits) {
    // In whole numbers, so 9 right of 10 is exactly 90 % and not very easy.
    q.very_easy = q.students > 0 && q.right * 100 > limits.very_easy_above * q.students;
    q.very_hard = q.students > 0 && q.right * 100 < limits.very_hard_below * q.students;
    if (!g.enough_data) return;
    for (int c = 1; c <= choice_count; ++c) {
        if (c == q.key) continue;
        if (q.choice_r[at(c)] && *q.choice_r[at(c)] > 0) q.rising_distractors.push_back(c);
        if (q.counts.choice[at(c)] * 100 < limits.hardly_chosen_below * q.students) q.hardly_chosen.push_back(c);
    }
    // A margin for rounding: a question that does not vary leaves alpha exactly as it is.
    q.weakens_test = g.test.alpha && q.alpha_if_dropped && *q.alpha_if_dropped > *g.test.alpha + 1e-12;
}

// The sums of right * (students - right) over the questions of each scale,
// and how many of them vary.
struct ScaleSpread {
    std::int64_t spread = 0;
    int questions = 0, varying = 0;
    void add(const QuestionAnalysis& q) {
        ++questions;
        const std::int64_t r = q.right, n = q.students;
        spread += r * (n - r);
        if (r > 0 && r < n) ++varying;
    }
};

}  // namespace

StudentResult score_student(const StudentScores& student, const AnalysisData& data) {
    StudentResult r;
    std::array<int, scored_questions> answers{};
    std::copy(student.answers.begin(), student.answers.end(), answers.begin());
    r.counts = compute_analysis(answers, data);
    r.percent = percent(r.counts.total_correct, scored_questions);
    for (int t = 1; t <= topic_count; ++t)
        r.topic_percent[at(t)] = percent(r.counts.topic_correct_count[at(t)], r.counts.topic_question_count[at(t)]);
    for (int i = 1; i <= item_count; ++i)
        r.item_percent[at(i)] = percent(r.counts.item_correct_count[at(i)], r.counts.item_question_count[at(i)]);
    return r;
}

ExtremeGroups extreme_groups(const std::vector<int>& totals, const AnalysisLimits& limits) {
    ExtremeGroups groups;
    const int n = static_cast<int>(totals.size());
    if (n == 0) {
        groups.reason = "no students";
        return groups;
    }
    // Rounded to the nearest whole student in integers, so 27 % of 50 is 14.
    groups.nominal_size = std::max(1, (limits.group_percent * n + 50) / 100);
    std::vector<int> order(at(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[at(a)] > totals[at(b)]; });
    groups.upper = group_through(order, totals, groups.nominal_size);
    std::reverse(order.begin(), order.end());
    groups.lower = group_through(order, totals, groups.nominal_size);
    groups.upper_lowest = totals[at(groups.upper.back())];
    groups.lower_highest = totals[at(groups.lower.back())];
    const int smaller = static_cast<int>(std::min(groups.upper.size(), groups.lower.size()));
    if (smaller < limits.fewest_in_group) {
        groups.reason = "the upper and lower " + std::to_string(limits.group_percent) + " % groups would hold " +
                        count_of(groups.upper.size(), "student", "students") + " and " +
                        count_of(groups.lower.size(), "student", "students") + ", and each needs at least " +
                        std::to_string(limits.fewest_in_group);
    } else if (groups.upper_lowest <= groups.lower_highest) {
        groups.reason = "so many students have the same score that the upper and lower " +
                        std::to_string(limits.group_percent) + " % groups would overlap";
    } else {
        groups.formed = true;
    }
    return groups;
}

GroupAnalysis analyse_group(std::vector<StudentScores> students, const AnalysisData& data,
                            const AnalysisLimits& limits) {
    GroupAnalysis g;
    g.students = std::move(students);
    const int n = static_cast<int>(g.students.size());
    std::vector<int> totals;
    totals.reserve(at(n));
    g.results.reserve(at(n));
    CodesByTotal codes(scored_questions + 1);
    std::array<ScoreDistribution, topic_count + 1> topic_distribution{};
    std::array<ScoreDistribution, item_count + 1> item_distribution{};
    for (const StudentScores& s : g.students) {
        g.results.push_back(score_student(s, data));
        const AnalysisCounts& counts = g.results.back().counts;
        const int total = counts.total_correct;
        totals.push_back(total);
        ++g.distribution[at(total)];
        auto& by_question = codes[at(total)];
        for (int q = 0; q < scored_questions; ++q) ++by_question[at(q)][at(slot_of(s.answers[at(q)]))];
        for (int i = 0; i <= item_count; ++i) {
            g.item_correct[at(i)] += counts.item_correct_count[at(i)];
            g.item_asked[at(i)] += counts.item_question_count[at(i)];
            if (i > 0) ++item_distribution[at(i)][at(counts.item_correct_count[at(i)])];
        }
        for (int t = 0; t <= topic_count; ++t) {
            g.topic_correct[at(t)] += counts.topic_correct_count[at(t)];
            g.topic_asked[at(t)] += counts.topic_question_count[at(t)];
            if (t > 0) ++topic_distribution[at(t)][at(counts.topic_correct_count[at(t)])];
        }
    }
    for (int i = 1; i <= item_count; ++i) g.item_percent[at(i)] = percent(g.item_correct[at(i)], g.item_asked[at(i)]);
    for (int t = 1; t <= topic_count; ++t)
        g.topic_percent[at(t)] = percent(g.topic_correct[at(t)], g.topic_asked[at(t)]);
    g.enough_data = n >= limits.fewest_students;
    if (!g.enough_data)
        g.not_enough_data = count_of(at(n), "finished test", "finished tests") + ", and at least " +
                            std::to_string(limits.fewest_students) + " are needed";

    ScaleSpread whole;
    std::array<ScaleSpread, topic_count + 1> topic_spread{};
    std::array<ScaleSpread, item_count + 1> item_spread{};
    for (int q = 0; q < scored_questions; ++q) {
        QuestionAnalysis& question = g.questions[at(q)];
        question.question = q + 1;
        question.key = data.answer_key[at(q)];
        question.item = data.question_items[at(q)];
        question.students = n;
        count_choices(question, codes);
        whole.add(question);
        if (question.item >= 1 && question.item <= item_count) {
            item_spread[at(question.item)].add(question);
            topic_spread[at(item_topic(question.item))].add(question);
        }
    }
    g.test = scale_statistics(g.distribution, whole.questions, whole.varying, whole.spread);
    for (int t = 1; t <= topic_count; ++t)
        g.topics[at(t)] = scale_statistics(topic_distribution[at(t)], topic_spread[at(t)].questions,
                                           topic_spread[at(t)].varying, topic_spread[at(t)].spread);
    for (int i = 1; i <= item_count; ++i)
        g.items[at(i)] = scale_statistics(item_distribution[at(i)], item_spread[at(i)].questions,
                                          item_spread[at(i)].varying, item_spread[at(i)].spread);
    // Below the fewest students the spread and the reliability say nothing
    // a teacher could act on: only the counts and the middle stay.
    if (!g.enough_data) {
        auto counts_only = [](ScaleStatistics& s) {
            ScaleStatistics kept;
            kept.questions = s.questions;
            kept.varying = s.varying;
            kept.students = s.students;
            kept.mean = s.mean;
            kept.median = s.median;
            kept.lowest = s.lowest;
            kept.highest = s.highest;
            s = kept;
        };
        counts_only(g.test);
        for (int t = 1; t <= topic_count; ++t) counts_only(g.topics[at(t)]);
        for (int i = 1; i <= item_count; ++i) counts_only(g.items[at(i)]);
    }

    if (n > 0) g.groups = extreme_groups(totals, limits);
    else g.groups.reason = "no students";
    for (QuestionAnalysis& question : g.questions) {
        // The key reader takes keys 1..4 only; a key outside them has no right answer to correlate.
        const bool has_key = question.key >= 1 && question.key <= choice_count;
        if (g.enough_data && has_key) analyse_spread(question, codes, g, whole.spread);
        if (g.groups.formed && has_key) analyse_groups(question, codes, g.groups);
        set_flags(question, g, limits);
    }
    return g;
}

}  // namespace zel::class_report
