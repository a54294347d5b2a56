/*
 * Builds xAPI statements, appends them to the record file and reads such files back. On the way
 * out, LearningRecord::add fills a Statement, statement_json assembles its JSON from the
 * definition and result helpers, and the line goes to an AppendFile kept open between calls. On
 * the way in, for_each_statement splits and filters the text for read_learning_record, while
 * item_of and duration_seconds take apart strings in the forms the writing side produces. An error
 * while adding is remembered in the record object instead of reaching the caller.
 */
#include "learning_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "append_file.h"
#include "cp437.h"
#include "dos_file.h"
#include "score_file.h"
#include "system_identity.h"

namespace zel {

namespace {

// The root of every activity id made here and the prefix item_of tests for. With another value,
// item_of would return nothing for ids in records already written.
constexpr const char* course_urn = "urn:zel-english:test-2";
constexpr const char* interaction_type = "http://adlnet.gov/expapi/activities/cmi.interaction";
constexpr const char* assessment_type = "http://adlnet.gov/expapi/activities/assessment";

std::string letters_of(int answer_set) { return answer_set == 1 ? "FGHJ" : "ABCD"; }

JsonObject language_map(const std::string& text) { return {{"en-US", text}}; }

// ISO 8601 duration of whole seconds: "PT75S".
std::string duration(long seconds) { return "PT" + std::to_string(seconds < 0 ? 0 : seconds) + "S"; }

// Empty letters mark an activity that is no question, so it gets the assessment type and no
// choices.
JsonObject definition_of(const Activity& a) {
    JsonObject d{{"name", language_map(a.name)}};
    if (a.letters.empty()) {
        d.emplace_back("type", assessment_type);
        return d;
    }
    d.emplace_back("type", interaction_type);
    d.emplace_back("interactionType", "choice");
    // Choices count from 1 and letters from 0: choice 3 of "FGHJ" is "H". An unknown correct
    // choice (0) leaves the pattern out and keeps the index in range.
    if (a.correct_choice >= 1 && a.correct_choice <= 4)
        d.emplace_back("correctResponsesPattern",
                       JsonArray{std::string(1, a.letters[static_cast<std::size_t>(a.correct_choice - 1)])});
    JsonArray choices;
    for (char letter : a.letters)
        choices.push_back(JsonObject{{"id", std::string(1, letter)}, {"description", language_map(std::string(1, letter))}});
    d.emplace_back("choices", std::move(choices));
    return d;
}

// Unset optionals leave their member out, so a reader can tell "not known" from false or zero. The
// response is different: a question always has one, empty when no choice from 1 to 4 was given.
JsonObject result_of(const Outcome& o, const Activity& a) {
    JsonObject r;
    if (o.score) {
        // A maximum of 0 gives a scaled score of 0 instead of a division by zero; 30 of 40 gives
        // 0.75.
        const double scaled = o.score_max > 0 ? static_cast<double>(*o.score) / o.score_max : 0.0;
        r.emplace_back("score", JsonObject{{"raw", *o.score}, {"min", 0}, {"max", o.score_max}, {"scaled", scaled}});
    }
    if (o.success) r.emplace_back("success", *o.success);
    if (o.completion) r.emplace_back("completion", *o.completion);
    if (!a.letters.empty())
        r.emplace_back("response", o.choice >= 1 && o.choice <= 4
                                       ? std::string(1, a.letters[static_cast<std::size_t>(o.choice - 1)])
                                       : std::string());
    if (o.seconds) r.emplace_back("duration", duration(*o.seconds));
    return r;
}

// Only letters, digits, dots and hyphens of a host name go into its address.
std::string host_address(const std::string& host) {
    std::string h;
    for (char c : host)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-') h += c;
    return "http://" + (h.empty() ? std::string("localhost") : h) + "/";
}

}  // namespace

// Neither this switch nor the one in verb_id has a default, so a new Verb needs a case in both.
// The final return serves only a value outside the enumerators.
const char* verb_name(Verb verb) {
    switch (verb) {
        case Verb::answered: return "answered";
        case Verb::attempted: return "attempted";
        case Verb::completed: return "completed";
        case Verb::experienced: return "experienced";
        case Verb::initialized: return "initialized";
    }
    return "answered";
}

const char* verb_id(Verb verb) {
    switch (verb) {
        case Verb::answered: return "http://adlnet.gov/expapi/verbs/answered";
        case Verb::attempted: return "http://adlnet.gov/expapi/verbs/attempted";
        case Verb::completed: return "http://adlnet.gov/expapi/verbs/completed";
        case Verb::experienced: return "http://adlnet.gov/expapi/verbs/experienced";
        case Verb::initialized: return "http://adlnet.gov/expapi/verbs/initialized";
    }
    return "";
}

Activity test_activity() { return {course_urn, "ZEL ENGLISH practice test 2", "", 0}; }

Activity review_activity() { return {std::string(course_urn) + ":review", "ZEL ENGLISH spaced review", "", 0}; }

// Question 12 gets the id "urn:zel-english:test-2:test:question:12", which item_of splits into
// file "test" and question 12.
Activity test_question_activity(int question, int answer_set, int correct_choice) {
    return {std::string(course_urn) + ":test:question:" + std::to_string(question),
            "Test question " + std::to_string(question), letters_of(answer_set), correct_choice};
}

Activity drill_question_activity(int file_index, int question, int answer_set, int correct_choice) {
    char file[16];
    // Two digits with a leading zero, so index 3 gives "zeles03", the same text item_of returns as
    // the file.
    std::snprintf(file, sizeof file, "zeles%02d", file_index);
    return {std::string(course_urn) + ":" + file + ":question:" + std::to_string(question),
            "Skill drill " + std::string(file) + " question " + std::to_string(question), letters_of(answer_set),
            correct_choice};
}

std::optional<ItemRef> item_of(const std::string& id) {
    const std::string prefix = std::string(course_urn) + ":";
    const std::string marker = ":question:";
    if (id.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    // The search starts after the prefix, and what lies between is the file. The review's id
    // passes the prefix test but has no marker, so it names no item; the whole test's id already
    // fails for want of the colon.
    const std::size_t at = id.find(marker, prefix.size());
    if (at == std::string::npos) return std::nullopt;
    ItemRef ref{id.substr(prefix.size(), at - prefix.size()), atoi_prefix(id.c_str() + at + marker.size())};
    if (ref.question <= 0 || ref.file.empty()) return std::nullopt;
    return ref;
}

// Members appear in the order they are added, as JsonObject is a vector of pairs. The learner's
// name, the try number, the hint and the result are left out when they are empty, 0 or unset.
std::string statement_json(const Statement& s, const Learner& learner) {
    JsonObject actor{{"objectType", "Agent"}};
    if (!learner.name.empty()) actor.emplace_back("name", learner.name);
    actor.emplace_back("account", JsonObject{{"homePage", host_address(learner.host)}, {"name", learner.login}});
    JsonObject extensions{{record_extension::mode, s.setting.mode}};
    if (s.setting.try_number > 0) extensions.emplace_back(record_extension::try_number, s.setting.try_number);
    if (s.setting.hint) extensions.emplace_back(record_extension::hint, *s.setting.hint);
    JsonObject statement{
        {"id", s.id},
        {"actor", std::move(actor)},
        {"verb", JsonObject{{"id", verb_id(s.verb)}, {"display", language_map(verb_name(s.verb))}}},
        {"object", JsonObject{{"objectType", "Activity"}, {"id", s.object.id}, {"definition", definition_of(s.object)}}},
    };
    if (s.outcome) statement.emplace_back("result", result_of(*s.outcome, s.object));
    statement.emplace_back("context", JsonObject{{"platform", "ZEL ENGLISH"},
                                                 {"language", "en-US"},
                                                 {"extensions", std::move(extensions)}});
    statement.emplace_back("timestamp", iso_local_time(s.time));
    return to_json(statement);
}

LearningRecord::LearningRecord(Learner who, std::string path, std::string score_file)
    : learner(std::move(who)), path_(std::move(path)), score_file_(std::move(score_file)) {}

LearningRecord::~LearningRecord() = default;

void LearningRecord::add(Verb verb, const Activity& object, std::optional<Outcome> outcome, const Setting& setting,
                         long time) {
    try {
        // Opened on the first statement and reused for later ones. The mask 0666 keeps the score
        // file's read and write permissions and drops any execute bits.
        if (!file_) {
            // The record is as private as the score file beside it.
            file_ = std::make_unique<AppendFile>(path_, file_mode_of(score_file_, 0600) & 0666);
        }
        Statement s{random_uuid(), verb, object, std::move(outcome), setting, time};
        // Taken before the append, because error_ is never cleared: on_failure is called only when
        // this append is the one that first sets it.
        const bool failed_before = error_ != 0;
        if (int e = file_->append(statement_json(s, learner) + "\n")) error_ = e;
        if (error_ != 0 && !failed_before && on_failure) on_failure(failure_note());
    } catch (...) {
        // Any exception from the steps above stops here and is kept as ENOMEM whatever its cause,
        // so failure_note is no longer empty.
        error_ = ENOMEM;
    }
}

std::string LearningRecord::failure_note() const {
    if (error_ == 0) return "";
    return "zel: the learning record " + path_ + " could not be written (" + std::strerror(error_) +
           "); the score file is not affected";
}

std::string learner_name(const std::string& name_line) {
    // Line ends have to go before the comparison, or "none\r\n" would be taken for a real name.
    std::string name = name_line;
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    // "none" is what a score file holds before a name is entered.
    if (name == "none") name.clear();
    return cp437_to_utf8(name);
}

Learner this_learner(const std::string& name_line) { return {login_name(), host_name(), learner_name(name_line)}; }

std::vector<JsonValue> read_learning_record(const std::string& path) {
    std::vector<JsonValue> statements;
    auto bytes = read_binary_file(path, learning_record_read_limit);
    if (!bytes) return statements;
    // The view points into bytes, which lives until the function returns; the callback copies each
    // value, so the result does not depend on that buffer.
    for_each_statement(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                       [&](std::string_view, const JsonValue& statement) { statements.push_back(statement); });
    return statements;
}

// The line passed to each is a view into text, without its newline, and is valid only as long as
// the text behind it.
void for_each_statement(std::string_view text,
                        const std::function<void(std::string_view line, const JsonValue& statement)>& each) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A missing "verb" or "id" reads as null, whose text is empty, so the chained lookup needs
        // no checks of its own.
        if (auto v = parse_json(line); v && v->is_object() && !(*v)["verb"]["id"].text().empty()) each(line, *v);
        // A last line without a newline has been tried like the others by now; npos + 1 would wrap
        // to 0 and the loop would never advance.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Adds up number and unit pairs: "P1DT2H" gives 86400 + 7200 = 93600, and "PT1M30.5S" gives 90.5.
std::optional<double> duration_seconds(std::string_view d) {
    constexpr double longest_duration = 1e9;   // about 31 years
    // P, then numbers each followed by its unit: Y M W D before T, H M S after it.
    if (d.size() < 3 || d[0] != 'P') return std::nullopt;
    static constexpr std::string_view date_units = "YMWD", time_units = "HMS";
    // Each entry matches the letter at the same index in date_units. A year counts as 365 days and
    // a month as 30, since the text names no calendar date.
    static constexpr double date_seconds[] = {365.0 * 86400, 30.0 * 86400, 7.0 * 86400, 86400};
    static constexpr double time_seconds[] = {3600, 60, 1};
    double total = 0;
    bool in_time = false, any = false;
    std::size_t next_unit = 0;   // units come in order, each at most once
    for (std::size_t i = 1; i < d.size();) {
        if (d[i] == 'T') {
            // A second T, or one with nothing after it as in "P1DT", makes the text invalid.
            if (in_time || i + 1 == d.size()) return std::nullopt;
            in_time = true;
            // The time units have a list of their own, so the position starts over; M is a month
            // before T and a minute after it.
            next_unit = 0;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < d.size() && ((d[i] >= '0' && d[i] <= '9') || d[i] == '.')) ++i;
        if (i == start || i == d.size()) return std::nullopt;
        // strtod needs a terminated string, which a view into the middle of d is not.
        const std::string number(d.substr(start, i - start));
        char* end = nullptr;
        const double value = std::strtod(number.c_str(), &end);
        // The scan above accepts any mix of digits and dots; "1.2.3" is refused here because
        // strtod stops at the second dot.
        if (end != number.c_str() + number.size()) return std::nullopt;
        const std::string_view units = in_time ? time_units : date_units;
        // Searching from next_unit enforces the order: in "PT30S1M" the M lies before the position
        // reached after S, so it is not found. A repeated unit fails the same way.
        const std::size_t unit = units.find(d[i], next_unit);
        if (unit == std::string_view::npos) return std::nullopt;
        // A number too large for a double comes back as infinity and makes the total infinite,
        // which the limit check after the loop refuses.
        total += value * (in_time ? time_seconds[unit] : date_seconds[unit]);
        next_unit = unit + 1;
        any = true;
        ++i;
    }
    // A time no course takes (or no finite number) is no statement's.
    if (!any || !(total <= longest_duration)) return std::nullopt;
    return total;
}

}  // namespace zel
