// What the three writers (text, CSV, HTML) say alike: numbers with their
// decimals, the choice letters, the names of topics, items and groups, and
// the flags of a question.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "class_statistics.h"

namespace zel::class_report {

// "12.5" for (12.5, 1); "-0.25" for (-0.25, 2).
std::string fixed(double value, int decimals);
// The same for a figure that may be missing: `missing` then.
std::string fixed(const std::optional<double>& value, int decimals, const std::string& missing);

// A time as the report shows it, in local time: "2026-01-05 14:03", or with
// seconds "2026-01-05 14:03:12" (as a spreadsheet reads a date and time).
std::string time_text(std::time_t when, bool seconds = false);

// A question's choices are lettered A B C D or F G H J; the key file only
// knows their places, so the report names a choice by both: "A/F" .. "D/J".
const char* choice_label(int choice);   // choice 1..4

// Item and topic names without the report screen's padding.
std::string item_name(int item);
std::string topic_name(int topic);

// The groups as the report heads them.
const char* group_title(Group group);

// Choices by their labels: "A/F, C/H".
std::string choice_list(const std::vector<int>& choices, const char* separator = ", ");

// The flags of a question, one short description each ("very easy",
// "possible miskey: the upper group prefers C/H", "weakens the test"), as
// the letters of the text report's question table ("E", "M:C/H", "W"), and
// as a sentence each that says what the flag means and what to look at.
std::vector<std::string> flag_descriptions(const QuestionAnalysis& question);
std::string flag_letters(const QuestionAnalysis& question);
std::vector<std::string> flag_sentences(const QuestionAnalysis& question, const GroupAnalysis& group);
// The flags' letters with what each stands for, a line each.
std::vector<std::string> flag_legend();

// The number of characters (not bytes) of UTF-8 text, as a text table pads it.
int text_width(const std::string& utf8);

// The end of `utf8` that fits in `width` characters, with "..." in front
// when something had to go.
std::string keep_end(const std::string& utf8, int width);

}  // namespace zel::class_report
