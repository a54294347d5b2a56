// One student's sheet (--student): who it is, the score by topic and item,
// and each question with the student's answer, the key and whether it was
// right; as text, and as an HTML page that prints on one A4 or Letter page.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "class_report.h"

namespace zel::class_report {

struct StudentSheet {
    const StudentScores* student = nullptr;
    Group group = Group::not_counted;
    StudentResult result;
    AnalysisData key;
};

struct FoundStudent {
    std::vector<StudentSheet> sheets;   // one: found; none or several: `problem` says which
    std::string problem;
};

// The student that `wanted` names: by the label the report shows (the
// account), else by the course folder or score file, else by the name
// (ignoring case). Two or more that fit are named in `problem`.
FoundStudent find_student(const ClassReport& report, const AnalysisData& key, const std::string& wanted);

void write_student_sheet_text(std::ostream& out, const StudentSheet& sheet);
void write_student_sheet_html(std::ostream& out, const StudentSheet& sheet);

}  // namespace zel::class_report
