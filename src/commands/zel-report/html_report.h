// The class report as one HTML page that needs nothing else: the tables,
// a histogram of the scores with the mean and its band of one SEM, a bar
// chart of each question's facility with the flagged questions marked, each
// question's spread of choices drawn as inline SVG, and for each flagged
// question what the flag means. No script, no style sheet or picture from
// elsewhere; every text from a score file is escaped. Written as it is
// made, so a large class is never held whole.
#pragma once

#include <ostream>
#include <string>

#include "class_report.h"

namespace zel::class_report {

std::string html_escape(const std::string& text);

// The page's head (title, policy that lets nothing load or run, styles,
// which print on A4 and Letter alike) and its end.
void write_html_head(std::ostream& out, const std::string& title);
void write_html_end(std::ostream& out);

void write_html_report(std::ostream& out, const ClassReport& report);

}  // namespace zel::class_report
