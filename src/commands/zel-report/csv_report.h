// The class report as two CSV files for a spreadsheet: students.csv (one
// row per student) and questions.csv (one row per question of each group).
// RFC 4180: a header row, fields separated by commas, quoted when they hold
// a comma, a quote or a line end (quotes doubled), lines ended by CR LF;
// UTF-8 text.
#pragma once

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

std::string students_csv(const ClassReport& report);
std::string questions_csv(const ClassReport& report);

}  // namespace zel::class_report
