// The learning record: what a student did, question by question, kept as
// Experience API (xAPI 1.0.3) statements, one JSON object a line, in
// "learning-record.jsonl" of the student's course folder. Every program a
// student works in adds to it; a learning record store imports it as it is
// (zel-report --xapi gathers a class's records into one array).
//
// The record never stands in the course's way: a statement is one write()
// to a file opened for appending, nothing is synced, and a record that
// cannot be written (a full disk, a folder in its place) costs the student
// nothing but one line on standard error at the end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "score_file.h"

namespace zel {

class AppendFile;

constexpr const char* learning_record_file_name = "learning-record.jsonl";
// A record of a whole course is far below this; a larger file is read no further.
constexpr std::size_t learning_record_read_limit = 64u << 20;

// The verbs of the ADL vocabulary the course uses.
enum class Verb { answered, attempted, completed, experienced, initialized };
const char* verb_id(Verb verb);       // "http://adlnet.gov/expapi/verbs/answered"
const char* verb_name(Verb verb);     // "answered"

// Who works: the account and the machine identify the student, the name is
// the one typed in name entry (left out when there is none).
struct Learner {
    std::string login;
    std::string host;
    std::string name;
};

// What a statement is about: the test, or one question of the test or of a
// drill file. Ids are URNs that name the course, the file and the item, so
// they stay the same from release to release.
struct Activity {
    std::string id;
    std::string name;
    std::string letters;                 // a question's choices: "ABCD" or "FGHJ"; "" for no question
    int correct_choice = 0;              // 1..4; 0 when not known
};
Activity test_activity();
// The spaced review as a whole: initialising it starts an empty review queue.
Activity review_activity();
Activity test_question_activity(int question, int answer_set, int correct_choice);
Activity drill_question_activity(int file_index, int question, int answer_set, int correct_choice);
// The test question or drill item an activity id names: its file ("test" or
// "zeles03") and question number; nothing for another id.
struct ItemRef {
    std::string file;
    int question = 0;
};
std::optional<ItemRef> item_of(const std::string& activity_id);

struct Outcome {
    int choice = 0;                      // 1..4 the choice given; 0 none (a skip)
    std::optional<bool> success;
    std::optional<long> seconds;         // the time it took
    std::optional<int> score;            // right answers, of `score_max`
    int score_max = 0;
    std::optional<bool> completion;
};

// Where the statement was made: the program's mode ("test", "tutorial",
// "explanation", "drill", "review", "name-entry", "reset"), the try (1 or 2;
// 0 none), whether the hint had been open.
struct Setting {
    std::string mode;
    int try_number = 0;
    std::optional<bool> hint;
};

struct Statement {
    std::string id;                      // a random UUID
    Verb verb = Verb::answered;
    Activity object;
    std::optional<Outcome> outcome;
    Setting setting;
    long time = 0;                       // seconds since the epoch
};

// The statement as xAPI JSON on one line (no newline).
std::string statement_json(const Statement& s, const Learner& learner);

// The extension keys of the context.
namespace record_extension {
inline constexpr const char* mode = "urn:zel-english:extension:mode";
inline constexpr const char* try_number = "urn:zel-english:extension:try";
inline constexpr const char* hint = "urn:zel-english:extension:hint";
}  // namespace record_extension

class LearningRecord {
public:
    // A record at `path`, as private as the score file `score_file` beside it.
    explicit LearningRecord(Learner learner, std::string path = learning_record_file_name,
                            std::string score_file = score_file_name);
    ~LearningRecord();
    LearningRecord(const LearningRecord&) = delete;
    LearningRecord& operator=(const LearningRecord&) = delete;

    Learner learner;                     // the name may be set once the score file is read
    // Told once, the first time a statement cannot be written.
    std::function<void(const std::string& note)> on_failure;

    // Adds one statement made at `time`. Never throws, never waits.
    void add(Verb verb, const Activity& object, std::optional<Outcome> outcome, const Setting& setting, long time);
    // What to say on standard error when a statement could not be written;
    // "" while every one was.
    std::string failure_note() const;

private:
    std::string path_;
    std::string score_file_;
    std::unique_ptr<AppendFile> file_;   // opened at the first statement
    int error_ = 0;
};

// The name of a score file's name line as a statement gives it: in UTF-8,
// without its line end, empty for a fresh file's "none".
std::string learner_name(const std::string& name_line);
// The learner of the account running this program, on this machine, with
// the name of the score file's name line.
Learner this_learner(const std::string& name_line = "");

// The statements of a record file that can be read (a line that is not a
// whole statement, such as a last line cut short, is skipped).
std::vector<JsonValue> read_learning_record(const std::string& path);

// Each line of a record's text that is a whole statement (a JSON object
// with a verb), with its value; every other line is skipped, as
// read_learning_record skips it.
void for_each_statement(std::string_view text,
                        const std::function<void(std::string_view line, const JsonValue& statement)>& each);

// The seconds of an ISO 8601 duration as a statement's result gives it
// ("PT75S", "PT1M30.5S", "P1DT2H"); nothing for any other text, or for a
// time longer than any course takes (over 10^9 seconds).
std::optional<double> duration_seconds(std::string_view duration);

}  // namespace zel
