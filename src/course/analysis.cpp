/*
 * Turns the key file's text into two arrays of numbers and scores a student's answers against
 * them. Text from a string or from a file ends up in read_values, which fills the arrays as far as
 * the text goes and records the first complaint. read_key_data hands on even a malformed result,
 * so compute_analysis must cope with values out of range and passes each item through item_topic
 * before using it as an index. Nothing is remembered between calls.
 */
#include "analysis.h"

#include "dos_file.h"
#include "score_file.h"

namespace zel {

namespace {

constexpr std::size_t title_buffer = 24;   // 23 characters and the terminating zero
constexpr int value_count = 2 * scored_questions;

struct Field {
    const char* what;
    int lowest, highest;
};
constexpr Field key_field{"key", 1, 4};
constexpr Field item_field{"item", 1, 6};

int digit_value(int ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; }

// What is wrong with the value of `field` for `question` (1-based), or "".
std::string value_problem(const Field& field, int question, int ch) {
    std::string where = std::string(field.what) + " of question " + std::to_string(question);
    if (ch < '0' || ch > '9') return where + " is not a digit";
    int value = ch - '0';
    if (value >= field.lowest && value <= field.highest) return "";
    return where + " is " + std::to_string(value) + ", not " + std::to_string(field.lowest) + ".." +
           std::to_string(field.highest);
}

AnalysisFile read_values(TextFile& file) {
    AnalysisFile result;
    std::string title;
    if (!file.read_line(title, title_buffer)) {
        result.problem = AnalysisFileProblem::empty;
        return result;
    }
    std::string values;
    // The size is tested before get_char is called, so no character is taken after the 150th. A
    // negative result ends the loop early and leaves values short.
    for (int c; static_cast<int>(values.size()) < value_count && (c = file.get_char()) >= 0;)
        values += static_cast<char>(c);
    // The values read are kept whatever is wrong with them; the missing ones are 0.
    if (static_cast<int>(values.size()) < value_count)
        result.detail = "only " + std::to_string(values.size()) + " of its " + std::to_string(value_count) + " digits";
    // Otherwise the first value out of its range, in the order of the file, is named.
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        // Positions 0..74 are keys and 75..149 are items: i = 80 gives q = 5, an item stored at
        // index 5 and reported as question 6.
        const bool is_key = i < scored_questions;
        const int q = is_key ? i : i - scored_questions;
        const unsigned char ch = static_cast<unsigned char>(values[static_cast<std::size_t>(i)]);
        (is_key ? result.data.answer_key : result.data.question_items)[static_cast<std::size_t>(q)] = digit_value(ch);
        // A detail already set is not replaced, so a short file reports its length even when its
        // digits are bad too.
        if (result.detail.empty()) result.detail = value_problem(is_key ? key_field : item_field, q + 1, ch);
    }
    if (!result.detail.empty()) result.problem = AnalysisFileProblem::malformed;
    return result;
}

}  // namespace

// Indexed by the item digit of the key file. The order is tied to item_topic, which puts the first
// three names under topic 1.
const char* const item_names[item_count + 1] = {
    " ",
    " Punctuation                  ",
    " Grammar / Usage              ",
    " Sentence Structure           ",
    " Strategy                     ",
    " Organization                 ",
    " Style                        ",
};

const char* const topic_names[topic_count + 1] = {
    " ",
    " Usage / Mechanics            ",
    " Rhetorical Skills            ",
};

// Topic 0 doubles as the mark of an invalid item, and compute_analysis uses it as its range check.
int item_topic(int item) {
    if (item >= 1 && item <= 3) return 1;
    if (item >= 4 && item <= 6) return 2;
    return 0;
}

AnalysisFile parse_analysis_data(const std::string& text) {
    TextFile file = TextFile::from_text(text);
    return read_values(file);
}

AnalysisFile read_analysis_file(const std::string& path) {
    // Its title line and 150 digits, with room for line ends: nothing past
    // this bound is ever used.
    constexpr std::size_t analysis_file_bound = 1024;
    TextFile file(path, analysis_file_bound);
    AnalysisFile result;
    if (file.status() == FileStatus::cannot_open) result.problem = AnalysisFileProblem::cannot_open;
    if (file.status() == FileStatus::read_error) result.problem = AnalysisFileProblem::read_error;
    result.error = file.error();
    if (result.problem != AnalysisFileProblem::none) return result;
    return read_values(file);
}

// data is replaced only when values were read; on a problem the caller's old contents stay. An
// empty file has no fault of its own here and comes back as io_error.
FileProblem read_key_data(AnalysisData& data, const std::string& path) {
    AnalysisFile file = read_analysis_file(path);
    switch (file.problem) {
        case AnalysisFileProblem::none:
        case AnalysisFileProblem::malformed: data = file.data; return {};
        case AnalysisFileProblem::cannot_open: return {FileFault::cannot_open, {}};
        case AnalysisFileProblem::read_error:
        case AnalysisFileProblem::empty: break;
    }
    return {FileFault::io_error, {}};
}

AnalysisCounts compute_analysis(std::span<const int> answers, const AnalysisData& data) {
    AnalysisCounts counts;
    for (int q = 0; q < scored_questions; ++q) {
        const std::size_t i = static_cast<std::size_t>(q);
        // Item 8, for example, would index past the seven entries of the item counts, so it is
        // counted at 0.
        const int item = item_topic(data.question_items[i]) != 0 ? data.question_items[i] : 0;
        const int answer = i < answers.size() ? answers[i] : 0;
        ++counts.item_question_count[static_cast<std::size_t>(item)];
        if (answer != skip_code && answer == data.answer_key[i]) {
            ++counts.total_correct;
            ++counts.item_correct_count[static_cast<std::size_t>(item)];
        }
    }
    // Index 0 is passed over, so with 2 questions of no valid item the topic question counts add
    // up to 73, not 75. total_correct still includes such questions when answered right.
    for (int item = 1; item <= item_count; ++item) {
        const std::size_t t = static_cast<std::size_t>(item_topic(item));
        counts.topic_question_count[t] += counts.item_question_count[static_cast<std::size_t>(item)];
        counts.topic_correct_count[t] += counts.item_correct_count[static_cast<std::size_t>(item)];
    }
    return counts;
}

float percent(int correct, int questions) {
    if (questions == 0) return 0.0f;
    // Both are converted before dividing: 30 of 40 gives 0.75 and then 75, where integer division
    // would give 0.
    const float share = static_cast<float>(correct) / static_cast<float>(questions);
    return share * 100.0f;
}

}  // namespace zel
