#include "score_file.h"

#include <algorithm>
#include <cstdio>

#include "cp437.h"
#include "dos_file.h"

namespace zel {

namespace {

constexpr std::size_t name_buffer = 24;   // 23 characters and the terminating zero
// The longest file the programs write is under 150 bytes (a 22-character
// name, four number lines, 85 answers); nothing past this is read.
constexpr std::size_t score_file_bound = 1024;

// Everything after the name line: four numbers, then one code per character.
void read_numbers_and_answers(TextFile& file, ScoreRecord& r, ScoreFileShape& shape) {
    int* const targets[] = {&r.time_left, &r.time_left, &r.status, &r.spare};
    // The first time line is read and then overwritten by its copy.
    for (int* target : targets) {
        int value;
        if (file.scan_int(value)) {
            *target = target == &r.time_left ? time_left_in_range(value) : value;
            ++shape.numbers_read;
        }
    }
    file.get_char();  // the line end after the spare number
    r.answers.fill(0);
    std::size_t i = 0;
    for (int c; (c = file.get_char()) >= 0;) {
        shape.answer_characters += static_cast<char>(c);
        if (i < r.answers.size()) r.answers[i++] = (c >= '0' && c <= '9') ? c - '0' : 0;
    }
}

// One number line; room for any int, so an odd value is never cut short.
std::string number_line(const char* format, int value) {
    char line[24];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

}  // namespace

int time_left_in_range(long long seconds) {
    return static_cast<int>(std::clamp<long long>(seconds, time_left_min, time_left_max));
}

const char* progress_text(int status) {
    static const struct {
        int status;
        const char* text;
    } texts[] = {
        {progress::none, "No options in progress"},
        {progress::test_in_progress, "Test Mode in progress"},
        {progress::test_completed, "Test Mode completed"},
        {progress::tutorial_in_progress, "Tutorial Mode in progress"},
        {progress::tutorial_completed, "Tutorial Mode completed"},
    };
    for (const auto& row : texts)
        if (row.status == status) return row.text;
    return " ";
}

ScoreRecord parse_scores(const std::string& text, ScoreRecord record, ScoreFileShape* shape) {
    TextFile file = TextFile::from_text(text);
    ScoreFileShape found;
    file.read_line(record.name, name_buffer);
    found.name_line_ended = !record.name.empty() && record.name.back() == '\n';
    read_numbers_and_answers(file, record, found);
    if (shape) *shape = std::move(found);
    return record;
}

int ScoreRecord::answer(int q) const {
    return q >= 1 && q <= question_total ? answers[static_cast<std::size_t>(q - 1)] : 0;
}

void ScoreRecord::set_answer(int q, int code) {
    if (q >= 1 && q <= question_total) answers[static_cast<std::size_t>(q - 1)] = code;
}

int ScoreRecord::first_unseen() const {
    for (int q = 1; q <= question_total; ++q)
        if (answer(q) == unseen_code) return q;
    return 0;
}

FileProblem read_scores(ScoreRecord& record, const char* path) {
    TextFile file(path, score_file_bound);
    if (FileProblem problem = problem_of(file)) return problem;
    if (!file.read_line(record.name, name_buffer)) return {FileFault::io_error, {}};
    ScoreFileShape shape;
    read_numbers_and_answers(file, record, shape);
    return {};
}

std::string format_scores(const ScoreRecord& record, int answer_count) {
    std::string text = record.name;
    // A name line cut at 23 characters has lost its line end; writing it back
    // without one would run the name into the time line.
    if (text.empty() || text.back() != '\n') text += '\n';
    text += number_line("%04d\n", record.time_left);
    text += number_line("%04d\n", record.time_left);
    text += number_line("%d\n", record.status);
    text += number_line("%02d\n", record.spare);
    for (int i = 0; i < answer_count; ++i) {
        int code = i < static_cast<int>(record.answers.size()) ? record.answers[i] : 0;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", code);
        text += digits[0];   // only the first character of each code's decimal form
    }
    return text;
}

FileProblem write_scores(const ScoreRecord& record, int answer_count, const char* path) {
    const std::error_code error = write_text_file_atomic(path, format_scores(record, answer_count));
    if (!error) return {};
    // Nothing could be created in the folder, the file is no regular file
    // (or a link that may not be followed), or the bytes did not get out.
    bool cannot_create = false;
    for (std::errc refusal : {std::errc::permission_denied, std::errc::read_only_file_system,
                              std::errc::no_such_file_or_directory, std::errc::operation_not_permitted,
                              std::errc::is_a_directory, std::errc::invalid_argument})
        cannot_create = cannot_create || error == refusal;
    return {cannot_create ? FileFault::cannot_open : FileFault::io_error, {}};
}

bool allowed_in_name(int ch) {
    return (ch >= ' ' && ch <= 'z') || (ch >= 0x80 && ch <= 0xFF && cp437_is_accented_letter(static_cast<uint8_t>(ch)));
}

ScoreRecord reset_record(const std::string& name) {
    ScoreRecord r;
    r.name = name + "\n";
    r.time_left = full_time;
    r.status = progress::none;
    r.spare = reset_spare;
    return r;
}

}  // namespace zel
