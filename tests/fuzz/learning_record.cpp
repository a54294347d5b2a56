// The learning record "learning-record.jsonl", read as the class report and
// the spaced review read it: whatever the lines hold, every statement read
// back writes out as JSON that reads back the same, and the item ids give
// a file and a question or nothing; the class report's pacing of them gives
// times that are numbers of seconds and shares from 0 to 100 %.
#include <cmath>
#include <cstdlib>

#include "class_pacing.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "json.h"
#include "learning_record.h"

using namespace zel;

namespace {

bool is_seconds(const std::optional<double>& s) { return !s || (std::isfinite(*s) && *s >= 0); }

void check_pacing(const std::vector<JsonValue>& statements) {
    using namespace zel::class_report;
    StudentScores student;
    PacingTally tally(1);
    tally.start_student(student);
    for (const JsonValue& s : statements) tally.add(s);
    tally.end_student();
    const ClassPacing pacing = tally.finish();
    for (const QuestionPacing& q : pacing.questions) {
        if (!is_seconds(q.median_seconds) || q.needed_help > q.tutorial) std::abort();
        if (q.help_percent && (*q.help_percent < 0 || *q.help_percent > 100)) std::abort();
    }
    for (const auto& passage : pacing.students.front().passage_seconds)
        if (!is_seconds(passage)) std::abort();
}

}  // namespace

void zel::fuzz::learning_record(const uint8_t* data, size_t size) {
    fuzz::write_input(learning_record_file_name, data, size);
    const std::vector<JsonValue> statements = read_learning_record(learning_record_file_name);
    check_pacing(statements);
    for (const JsonValue& statement : statements) {
        const std::string line = to_json(statement);
        std::optional<JsonValue> again = parse_json(line);
        if (!again || to_json(*again) != line) std::abort();
        if (line.find('\n') != std::string::npos) std::abort();
        if (std::optional<ItemRef> item = item_of(statement["object"]["id"].text()))
            if (item->question <= 0 || item->file.empty()) std::abort();
    }
}
