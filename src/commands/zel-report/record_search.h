// The students' learning records as the class report reads them: the
// record beside each counted score file, under the score files' rules (a
// record that is a link counts only when it leads inside the paths given
// and to a file no other name brought in; a link out of the tree is never
// followed), read one at a time, its statements handed on one by one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "class_pacing.h"
#include "class_report.h"
#include "score_search.h"

namespace zel::class_report {

struct StudentRecord {
    const StudentScores* student = nullptr;
    std::string path;        // beside the score file, as the student's folder holds it
    std::string read_from;   // the file to read: `path`, or the file its link leads to
};

struct RecordSearch {
    std::vector<StudentRecord> records;   // the records to read, in the order of the students given
    std::vector<PathProblem> problems;    // records not counted: links out of the tree, second names
    std::vector<PathProblem> skipped;     // records that are no file to read (a folder), with the reason
};

// Every student of the report, in its order: the completed tests, the tests
// under way, the rest.
std::vector<const StudentScores*> report_students(const ClassReport& report);

// The learning record beside each student's score file, where there is one
// (a student without one is no problem). `given`: the paths given, links
// resolved (SearchResult::given).
RecordSearch find_learning_records(const std::vector<const StudentScores*>& students,
                                   const std::vector<std::string>& given);

struct RecordsRead {
    int records = 0;                      // records read
    long statements = 0;                  // whole statements in them
    std::vector<PathProblem> skipped;     // records that could not be read, with the system's reason
};

// Called with each statement's line as it stands in its record.
using StatementSink = std::function<void(std::string_view line)>;

// Reads each record in turn into `tally` and, when given, `sink`; a line
// that is not a whole statement (a last line cut short) is skipped.
RecordsRead read_learning_records(const std::vector<StudentRecord>& records, PacingTally& tally,
                                  const StatementSink& sink = {});

}  // namespace zel::class_report
