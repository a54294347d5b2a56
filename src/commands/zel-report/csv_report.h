// The class report as CSV files for a spreadsheet: students.csv (one row
// per student), questions.csv (one row per question of each group),
// summary.csv (the test, each topic and each item of each group) and
// distribution.csv (how many students had each score). RFC 4180: a header
// row, fields separated by commas, quoted when they hold a comma, a quote or
// a line end (quotes doubled), lines ended by CR LF; UTF-8 text. Numeric
// columns hold numbers only: a figure that cannot be given is an empty cell,
// and a column of its own says why.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "class_report.h"

namespace zel::class_report {

// One field as RFC 4180 writes it. Text from a score file (a name or a
// path) that begins with = + - @ or a tab or CR is written with a leading
// apostrophe, so a spreadsheet shows it instead of running it as a formula.
std::string csv_field(const std::string& value);
std::string csv_text_field(const std::string& untrusted_text);
std::string csv_line(const std::vector<std::string>& fields);

// The files' names in the --csv folder and what writes each.
struct CsvFile {
    const char* name;
    void (*write)(std::ostream&, const ClassReport&);
};
void write_students_csv(std::ostream& out, const ClassReport& report);
void write_questions_csv(std::ostream& out, const ClassReport& report);
void write_summary_csv(std::ostream& out, const ClassReport& report);
void write_distribution_csv(std::ostream& out, const ClassReport& report);
inline constexpr CsvFile csv_files[] = {
    {.name = "students.csv", .write = write_students_csv},
    {.name = "questions.csv", .write = write_questions_csv},
    {.name = "summary.csv", .write = write_summary_csv},
    {.name = "distribution.csv", .write = write_distribution_csv},
};

// A gradebook for a learning-management system to import: a header line,
// then one row per student (account name, name, total right, percent, the
// right answers in each topic and item); the scores of a student with no
// finished test are empty.
void write_gradebook_csv(std::ostream& out, const ClassReport& report);

}  // namespace zel::class_report
