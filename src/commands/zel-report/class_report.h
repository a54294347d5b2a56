// The class report as the writers see it: where the key came from, how many
// score files were read, and the completed and the in-progress tests each
// analysed on their own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "class_statistics.h"
#include "score_search.h"

namespace zel::class_report {

struct ClassReport {
    std::string key_file;                      // the "ze_zel.dat" the answers were scored against
    int files_read = 0;                        // score files counted (sound ones)
    int files_skipped = 0;                     // score files that could not be read or were not sound
    GroupAnalysis completed, in_progress;
    std::vector<StudentScores> not_counted;    // no test yet, or the tutorial's answers
    int students() const {
        return static_cast<int>(completed.students.size() + in_progress.students.size() + not_counted.size());
    }
};

// Called after each score file: (files done, files in all).
using ProgressCallback = std::function<void(int, int)>;

struct ReadStudents {
    std::vector<StudentScores> students;
    std::vector<PathProblem> skipped;          // files that could not be read or are not sound
};

// Reads every score file found; the students are returned with their
// labels, owners and times of saving set.
// The found paths are moved into the students, so each is held once.
ReadStudents read_students(SearchResult found, const ProgressCallback& progress = {});

// The order of the student tables: by name (then label), by score (the
// most right first, then by name) or by the time the score file was last
// saved (the earliest first, then by name).
enum class StudentOrder { name, score, time };

// Sorts the students into their groups, each in `order`, and analyses each group.
ClassReport make_class_report(std::vector<StudentScores> students, const AnalysisData& data,
                              StudentOrder order = StudentOrder::name,
                              const AnalysisLimits& limits = analysis_limits);

}  // namespace zel::class_report
