// Scoring the practice test: the answer key and the item of every question
// (the file "ze_zel.dat"), and the counts of questions and right answers per
// item, per topic and in total. Nothing here draws or ends the program, so a
// report over many students' score files can use it as prepscor does.
#pragma once

#include <array>
#include <span>
#include <string>

#include "file_problem.h"

namespace zel {

constexpr const char* analysis_file_name = "ze_zel.dat";
constexpr int scored_questions = 75;
constexpr int item_count = 6;    // items 1..6
constexpr int topic_count = 2;   // topics 1..2

// Names as the report shows them, 30 characters; entry 0 (" ") is never shown.
extern const char* const item_names[item_count + 1];
extern const char* const topic_names[topic_count + 1];
// The topic an item belongs to: items 1..3 form topic 1, items 4..6 topic 2.
int item_topic(int item);

// The two halves of "ze_zel.dat": the right choice (1..4) and the item
// (1..6) of question k at index k - 1.
struct AnalysisData {
    std::array<int, scored_questions> answer_key{};
    std::array<int, scored_questions> question_items{};
};

enum class AnalysisFileProblem {
    none,
    cannot_open,
    read_error,
    empty,          // not even the title line
    malformed,      // fewer than 150 digits, a key outside 1..4 or an item outside 1..6
};

struct AnalysisFile {
    // The values as a text-mode reader takes them: a character that is no
    // digit is 0, and so is every value after the end of the file. They are
    // there for a malformed file too (prepscor scores with them; the class
    // report refuses such a file).
    AnalysisData data;
    AnalysisFileProblem problem = AnalysisFileProblem::none;
    std::string detail;   // what is malformed, e.g. "key of question 7 is 0, not 1..4"
    int error = 0;        // the errno when it could not be opened or read
};

// Reads the file as a text-mode reader sees it: a title line of at most 23
// characters (not used), then one value per character, line ends included:
// 75 key digits followed by 75 item digits. Characters after the 150th are
// ignored, so a line end there does no harm.
AnalysisFile parse_analysis_data(const std::string& text);
AnalysisFile read_analysis_file(const std::string& path = analysis_file_name);

// The key file as the score report takes it: a file that ends early or
// holds other digits is scored as it stands; one that cannot be opened,
// read, or holds not even its title line is a problem.
FileProblem read_key_data(AnalysisData& data, const std::string& path = analysis_file_name);

struct AnalysisCounts {
    // Index 0 of the item counts gathers questions of no valid item.
    std::array<int, item_count + 1> item_question_count{}, item_correct_count{};
    std::array<int, topic_count + 1> topic_question_count{}, topic_correct_count{};
    int total_correct = 0;
    int total_incorrect() const { return scored_questions - total_correct; }
};

// Counts the first 75 answer codes (missing ones count as 0) against the
// key: a code equal to its key digit is right, except that a skipped
// question (9) never is. With a key of 1..4 a question never shown (0) is
// never right either; a key of 0 (a file that ends early) matches it.
AnalysisCounts compute_analysis(std::span<const int> answers, const AnalysisData& data);

// correct / questions * 100 in single precision; 0 for no questions.
float percent(int correct, int questions);

}  // namespace zel
