// The score report as text: the rows of its two tables on the screen and the
// report that goes to the printer.
#pragma once

#include <array>
#include <string>

#include "analysis.h"

namespace zel {

constexpr const char* screen_topic_header = "     TOPIC                        QUESTIONS   CORRECT   PERCENT  ";
constexpr const char* screen_item_header = "     ITEM                        QUESTIONS   CORRECT   PERCENT  ";

// One table row on the screen: the name, the question count, the right
// answers and their percentage, 66 characters.
std::string screen_table_row(const char* name, int questions, int correct);

// The summary's numbers as the screen shows them.
std::string count_text(int count);          // "%2d"
std::string percent_text(float value);      // "%4.1f"

constexpr int printed_line_count = 19;
// The printed report, one string per line of it as the report is written:
// a line may end in more than one line feed, and the student line carries
// the name line as read from the score file (its own line end included),
// its code page 437 characters in UTF-8. On paper: 22 lines, 16 with text.
std::array<std::string, printed_line_count> printed_report_lines(const std::string& name,
                                                                 const AnalysisCounts& counts);
// The same joined: the text of the print job.
std::string printed_report(const std::string& name, const AnalysisCounts& counts);

// The print job's title, "ZEL ENGLISH - Score & Analysis - NAME", so that
// printouts in a shared queue can be told apart: the name line without its
// line end and trailing blanks, its code page 437 characters as UTF-8 (control
// bytes as their visible glyphs).
std::string print_job_title(const std::string& name);

}  // namespace zel
