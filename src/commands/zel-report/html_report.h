// The class report as one HTML page that needs nothing else: the tables,
// a bar chart of each question's facility with the flagged questions
// marked, and each question's spread of choices, drawn as inline SVG. No
// script, no style sheet or picture from elsewhere; every text from a score
// file is escaped.
#pragma once

#include <string>

#include "class_report.h"

namespace zel::class_report {

std::string html_escape(const std::string& text);

std::string html_report(const ClassReport& report);

}  // namespace zel::class_report
