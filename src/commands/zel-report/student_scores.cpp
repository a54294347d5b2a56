/*
 * Turns the bytes of a score file into a StudentScores or a short reason for refusing it.
 * read_student_scores loads the file and converts its DOS text, scores_from_text parses and checks
 * it, and the paths are added only to an accepted result. The label, owner and saved time keep
 * their defaults here.
 */
#include "student_scores.h"

#include <filesystem>
#include <system_error>

#include "cp437.h"
#include "dos_file.h"
#include "printable_text.h"
#include "file_facts.h"
#include "score_file.h"

namespace zel::class_report {

namespace {

constexpr int longest_name = 22;
// Far more than any program of the course writes (a name, four numbers and
// 85 answers): the rest of a larger file is not read.
constexpr std::size_t longest_score_file = 4096;

bool is_answer_code(char c) { return (c >= '0' && c <= '4') || c == '9'; }

// The checks follow the order of the file and the first that fails gives the message, so a file
// cut short is reported at the point where it breaks off.
std::string text_problem(const std::string& text, const ScoreFileShape& shape, const ScoreRecord& record) {
    if (text.empty()) return "the file is empty";
    if (!shape.name_line_ended) {
        if (record.name.size() > longest_name) return "the name line is longer than 22 characters";
        return "the file ends after the name line";
    }
    if (shape.numbers_read < 4) return "the time, status and spare lines are not all there";
    const std::string& answers = shape.answer_characters;
    // This must come before the loop below, which indexes the first 75 characters; characters
    // after those are not checked.
    if (answers.size() < static_cast<std::size_t>(scored_questions))
        return "only " + std::to_string(answers.size()) + " of the 75 answers are there";
    for (int q = 0; q < scored_questions; ++q)
        if (!is_answer_code(answers[static_cast<std::size_t>(q)]))
            return "the answer to question " + std::to_string(q + 1) + " is not 0-4 or 9";
    return "";
}

}  // namespace

Group group_of(int status) {
    if (status == progress::test_completed) return Group::completed;
    if (status == progress::test_in_progress) return Group::in_progress;
    return Group::not_counted;
}

std::string display_name(const std::string& name_line) {
    std::string name = name_line;
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return is_printable_utf8(name) ? name : cp437_to_utf8(name);
}

ReadOutcome scores_from_text(const std::string& text) {
    ScoreFileShape shape;
    const ScoreRecord record = parse_scores(text, {}, &shape);
    ReadOutcome outcome;
    outcome.problem = text_problem(text, shape, record);
    // Leaves `scores` unset, so a caller can tell a refusal by the optional alone.
    if (!outcome.problem.empty()) return outcome;
    StudentScores scores;
    scores.name = display_name(record.name);
    scores.status = record.status;
    for (int q = 0; q < scored_questions; ++q)
        scores.answers[static_cast<std::size_t>(q)] = static_cast<std::uint8_t>(record.answers[static_cast<std::size_t>(q)]);
    outcome.scores = std::move(scores);
    return outcome;
}

ReadOutcome read_student_scores(const std::string& path) {
    std::string bytes;
    int error = 0;
    if (!read_small_file(path, longest_score_file, bytes, error))
        return {std::nullopt, std::generic_category().message(error)};
    ReadOutcome outcome = scores_from_text(from_dos_text(bytes));
    if (outcome.scores) {
        // Normalising is by text only: "a/../b" becomes "b" under the current folder, and symbolic
        // links are not resolved. Labels compare these folders as strings, so differing spellings
        // of one path should not reach them.
        const std::filesystem::path absolute = std::filesystem::absolute(path).lexically_normal();
        outcome.scores->file = absolute.string();
        outcome.scores->folder = absolute.parent_path().string();
    }
    return outcome;
}

}  // namespace zel::class_report
