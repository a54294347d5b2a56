#include "class_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zel::class_report {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool is_right(int answer, int key) { return answer >= 1 && answer <= choice_count && answer == key; }

StudentResult score_student(const StudentScores& student, const AnalysisData& data) {
    StudentResult r;
    r.counts = compute_analysis(student.answers, data);
    r.percent = percent(r.counts.total_correct, scored_questions);
    for (int t = 1; t <= topic_count; ++t)
        r.topic_percent[at(t)] = percent(r.counts.topic_correct_count[at(t)], r.counts.topic_question_count[at(t)]);
    for (int i = 1; i <= item_count; ++i)
        r.item_percent[at(i)] = percent(r.counts.item_correct_count[at(i)], r.counts.item_question_count[at(i)]);
    return r;
}

ScoreSummary summarise(std::vector<int> totals) {
    ScoreSummary s;
    if (totals.empty()) return s;
    std::sort(totals.begin(), totals.end());
    const std::size_t n = totals.size();
    s.lowest = totals.front();
    s.highest = totals.back();
    s.mean = static_cast<float>(std::accumulate(totals.begin(), totals.end(), 0.0) / static_cast<double>(n));
    s.median = n % 2 ? static_cast<float>(totals[n / 2]) : static_cast<float>((totals[n / 2 - 1] + totals[n / 2]) / 2.0);
    return s;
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

void analyse_question(QuestionAnalysis& q, const std::vector<StudentScores>& students,
                      const std::vector<int>& totals, const ExtremeGroups& groups, bool enough_data,
                      const AnalysisLimits& limits) {
    const std::size_t index = at(q.question - 1);
    std::vector<int> right(students.size()), rest(students.size());
    for (std::size_t s = 0; s < students.size(); ++s) {
        const int answer = students[s].answers[index];
        if (answer >= 1 && answer <= choice_count) ++q.counts.choice[at(answer)];
        else if (answer == 9) ++q.counts.skipped;
        else ++q.counts.unreached;
        right[s] = is_right(answer, q.key) ? 1 : 0;
        rest[s] = totals[s] - right[s];
        q.right += right[s];
    }
    q.students = static_cast<int>(students.size());
    q.facility = percent(q.right, q.students);
    for (int c = 1; c <= choice_count; ++c) q.choice_percent[at(c)] = percent(q.counts.choice[at(c)], q.students);
    q.skipped_percent = percent(q.counts.skipped, q.students);
    q.unreached_percent = percent(q.counts.unreached, q.students);
    // In whole numbers, so 9 right of 10 is exactly 90 % and not very easy.
    q.very_easy = q.students > 0 && q.right * 100 > limits.very_easy_above * q.students;
    q.very_hard = q.students > 0 && q.right * 100 < limits.very_hard_below * q.students;
    if (!enough_data) return;

    for (int s : groups.upper) {
        q.upper_right += right[at(s)];
        const int answer = students[at(s)].answers[index];
        if (answer >= 1 && answer <= choice_count) ++q.upper_choice[at(answer)];
    }
    for (int s : groups.lower) q.lower_right += right[at(s)];
    q.discrimination = static_cast<float>(q.upper_right) / static_cast<float>(groups.upper.size()) -
                       static_cast<float>(q.lower_right) / static_cast<float>(groups.lower.size());
    q.point_biserial = correlation(right, rest);
    q.negative_discrimination = *q.discrimination < 0;
    for (int c = 1; c <= choice_count; ++c)
        if (c != q.key && q.upper_choice[at(c)] > q.upper_right) q.upper_prefers.push_back(c);
}

}  // namespace

ExtremeGroups extreme_groups(const std::vector<int>& totals, const AnalysisLimits& limits) {
    ExtremeGroups groups;
    const int n = static_cast<int>(totals.size());
    if (n == 0) return groups;
    // Rounded to the nearest whole student in integers, so 27 % of 50 is 14.
    groups.nominal_size = std::max(1, (limits.group_percent * n + 50) / 100);
    std::vector<int> order(at(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return totals[at(a)] > totals[at(b)]; });
    groups.upper = group_through(order, totals, groups.nominal_size);
    std::reverse(order.begin(), order.end());
    groups.lower = group_through(order, totals, groups.nominal_size);
    return groups;
}

std::optional<float> correlation(const std::vector<int>& x, const std::vector<int>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += static_cast<double>(x[i]) * x[i];
        syy += static_cast<double>(y[i]) * y[i];
        sxy += static_cast<double>(x[i]) * y[i];
    }
    // Sums of whole numbers are exact in a double: a list that does not vary
    // has a spread of exactly 0.
    const double spread_x = n * sxx - sx * sx, spread_y = n * syy - sy * sy;
    if (spread_x <= 0 || spread_y <= 0) return std::nullopt;
    return static_cast<float>((n * sxy - sx * sy) / std::sqrt(spread_x * spread_y));
}

GroupAnalysis analyse_group(std::vector<StudentScores> students, const AnalysisData& data,
                            const AnalysisLimits& limits) {
    GroupAnalysis g;
    g.students = std::move(students);
    std::vector<int> totals;
    for (const StudentScores& s : g.students) {
        g.results.push_back(score_student(s, data));
        const StudentResult& r = g.results.back();
        totals.push_back(r.counts.total_correct);
        for (int i = 0; i <= item_count; ++i) {
            g.item_correct[at(i)] += r.counts.item_correct_count[at(i)];
            g.item_asked[at(i)] += r.counts.item_question_count[at(i)];
        }
        for (int t = 0; t <= topic_count; ++t) {
            g.topic_correct[at(t)] += r.counts.topic_correct_count[at(t)];
            g.topic_asked[at(t)] += r.counts.topic_question_count[at(t)];
        }
    }
    for (int i = 1; i <= item_count; ++i) g.item_percent[at(i)] = percent(g.item_correct[at(i)], g.item_asked[at(i)]);
    for (int t = 1; t <= topic_count; ++t)
        g.topic_percent[at(t)] = percent(g.topic_correct[at(t)], g.topic_asked[at(t)]);
    g.summary = summarise(totals);
    g.enough_data = static_cast<int>(g.students.size()) >= limits.fewest_students;
    if (g.enough_data) g.groups = extreme_groups(totals, limits);
    for (int q = 0; q < scored_questions; ++q) {
        QuestionAnalysis& question = g.questions[at(q)];
        question.question = q + 1;
        question.key = data.answer_key[at(q)];
        question.item = data.question_items[at(q)];
        analyse_question(question, g.students, totals, g.groups, g.enough_data, limits);
    }
    return g;
}

}  // namespace zel::class_report
