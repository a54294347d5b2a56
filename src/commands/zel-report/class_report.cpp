/*
 * Reads the score files that were found into students, then sorts these into three groups and
 * builds the report from them. The completed and the in-progress tests are each sorted and handed
 * to the analysis, while the students not counted are only sorted. Students are moved from step to
 * step, never copied, so a large class is held in memory once. The key file and the file counts of
 * the report are not set here.
 */
#include "class_report.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "student_labels.h"

namespace zel::class_report {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Compares names as a reader sorts them, ignoring the case of ASCII letters,
// without making copies.
int compare_folded(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared as unsigned bytes, so that letters outside ASCII come after the ASCII ones
        // whether or not char is signed.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return x < y ? -1 : 1;
    }
    // When one name begins the other, the shorter comes first: "Ann" before "Anna".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The label and then the file path settle equal names, so the order does not hang on how the files
// were found.
bool by_name(const StudentScores& a, const StudentScores& b) {
    if (int c = compare_folded(a.name, b.name); c != 0) return c < 0;
    if (a.label != b.label) return a.label < b.label;
    return a.file < b.file;
}

// Sorts once, by index on a key worked out once per student, then moves
// each student into place.
void sort_students(std::vector<StudentScores>& students, const AnalysisData& data, StudentOrder order) {
    // Filled only for the order by score, and indexed by the student's place before the sort; the
    // students must not move until the index is sorted.
    std::vector<int> totals;
    if (order == StudentOrder::score) {
        totals.reserve(students.size());
        for (const StudentScores& s : students) totals.push_back(score_student(s, data).counts.total_correct);
    }
    std::vector<int> index(students.size());
    std::iota(index.begin(), index.end(), 0);
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        const StudentScores &x = students[at(a)], &y = students[at(b)];
        if (order == StudentOrder::score && totals[at(a)] != totals[at(b)]) return totals[at(a)] > totals[at(b)];
        if (order == StudentOrder::time && x.saved != y.saved) return x.saved < y.saved;
        return by_name(x, y);
    });
    // Each student moved into place along the cycles of the order, so no
    // second copy of the class is ever made.
    for (std::size_t start = 0; start < index.size(); ++start) {
        // A place already filled is marked -1. With the index 2, 0, 1, student 0 is held, 2 moves
        // to place 0, 1 moves to place 2, and the held one ends in place 1, all in the first
        // round.
        if (index[start] < 0) continue;
        StudentScores held = std::move(students[start]);
        std::size_t place = start;
        for (;;) {
            const std::size_t from = at(index[place]);
            index[place] = -1;
            if (from == start) break;
            students[place] = std::move(students[from]);
            place = from;
        }
        students[place] = std::move(held);
    }
}

}  // namespace

ReadStudents read_students(SearchResult found, const ProgressCallback& progress) {
    ReadStudents read;
    const int total = static_cast<int>(found.score_files.size());
    read.students.reserve(found.score_files.size());
    for (int i = 0; i < total; ++i) {
        std::string& file = found.score_files[at(i)];
        ReadOutcome outcome = read_student_scores(file);
        if (outcome.scores) {
            // The facts may be fewer than the files; a student without them keeps the default
            // owner and time of saving.
            if (at(i) < found.facts.size()) {
                outcome.scores->owner = found.facts[at(i)].owner;
                outcome.scores->saved = found.facts[at(i)].saved;
            }
            read.students.push_back(std::move(*outcome.scores));
        } else {
            read.skipped.push_back({file, outcome.problem});
        }
        std::string().swap(file);   // each path is held once: by its student from now on
        // Skipped files count as done too, so the progress reaches the total.
        if (progress) progress(i + 1, total);
    }
    // Labelling takes the whole list, so it waits until the last file is read.
    label_students(read.students);
    return read;
}

ClassReport make_class_report(std::vector<StudentScores> students, const AnalysisData& data, StudentOrder order,
                              const AnalysisLimits& limits) {
    ClassReport report;
    std::vector<StudentScores> completed, in_progress;
    std::array<std::size_t, 3> sizes{};
    // Counted first so that each group gets its room at once. The group's value is the index, so
    // another group would need a larger array.
    for (const StudentScores& s : students) ++sizes[static_cast<std::size_t>(group_of(s.status))];
    completed.reserve(sizes[static_cast<std::size_t>(Group::completed)]);
    in_progress.reserve(sizes[static_cast<std::size_t>(Group::in_progress)]);
    report.not_counted.reserve(sizes[static_cast<std::size_t>(Group::not_counted)]);
    for (StudentScores& s : students) {
        switch (group_of(s.status)) {
        case Group::completed: completed.push_back(std::move(s)); break;
        case Group::in_progress: in_progress.push_back(std::move(s)); break;
        case Group::not_counted: report.not_counted.push_back(std::move(s)); break;
        }
    }
    // What is left are emptied students; their room is given up before the sorting and the
    // analysis need more.
    students.clear();
    students.shrink_to_fit();
    sort_students(completed, data, order);
    sort_students(in_progress, data, order);
    // These have no test total to rank by, so the order by score falls back to the name.
    sort_students(report.not_counted, data, order == StudentOrder::score ? StudentOrder::name : order);
    // Sorting has to come first: the analysis takes the students over and lists their results in
    // the order it receives them.
    report.completed = analyse_group(std::move(completed), data, limits);
    report.in_progress = analyse_group(std::move(in_progress), data, limits);
    return report;
}

}  // namespace zel::class_report
