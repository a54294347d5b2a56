#include "class_report.h"

#include <algorithm>
#include <cctype>

#include "student_labels.h"

namespace zel::class_report {

namespace {

std::string folded(const std::string& text) {
    std::string f = text;
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f;
}

}  // namespace

ReadStudents read_students(const std::vector<std::string>& score_files, const ProgressCallback& progress) {
    ReadStudents read;
    const int total = static_cast<int>(score_files.size());
    for (int i = 0; i < total; ++i) {
        const std::string& file = score_files[static_cast<std::size_t>(i)];
        ReadOutcome outcome = read_student_scores(file);
        if (outcome.scores) read.students.push_back(std::move(*outcome.scores));
        else read.skipped.push_back({file, outcome.problem});
        if (progress) progress(i + 1, total);
    }
    std::vector<std::string> folders;
    for (const StudentScores& s : read.students) folders.push_back(s.folder);
    const std::vector<std::string> labels = distinguishing_labels(folders);
    for (std::size_t i = 0; i < labels.size(); ++i) read.students[i].label = labels[i];
    std::stable_sort(read.students.begin(), read.students.end(), [](const StudentScores& a, const StudentScores& b) {
        const std::string fa = folded(a.name), fb = folded(b.name);
        if (fa != fb) return fa < fb;
        if (a.label != b.label) return a.label < b.label;
        return a.file < b.file;
    });
    return read;
}

ClassReport make_class_report(std::vector<StudentScores> students, const AnalysisData& data,
                              const AnalysisLimits& limits) {
    ClassReport report;
    std::vector<StudentScores> completed, in_progress;
    for (StudentScores& s : students) {
        switch (group_of(s.status)) {
        case Group::completed: completed.push_back(std::move(s)); break;
        case Group::in_progress: in_progress.push_back(std::move(s)); break;
        case Group::not_counted: report.not_counted.push_back(std::move(s)); break;
        }
    }
    report.completed = analyse_group(std::move(completed), data, limits);
    report.in_progress = analyse_group(std::move(in_progress), data, limits);
    return report;
}

}  // namespace zel::class_report
