// The learning record: statements as xAPI JSON, the file they are appended
// to, and what a reader makes of a record that was cut short or could not
// be written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "course_folder.h"
#include "json.h"
#include "learning_record.h"
#include "write_steps.h"

namespace zel {
namespace {

using testing::CourseFolder;

// 2026-12-31 11:02:11 UTC.
constexpr long new_years_eve = 1798714931;

// Account name, host and full name, in this order; lab-7 turns up as the host in the account's
// homePage.
const Learner ann{"ann", "lab-7", "Ann Lee"};

// EXPECT goes on after a failure, so an empty record is answered with a default JsonValue; front()
// on an empty vector would be undefined.
JsonValue only_statement(const CourseFolder& folder) {
    std::vector<JsonValue> all = read_learning_record(folder.file(learning_record_file_name));
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? JsonValue{} : all.front();
}

class LearningRecordTest : public ::testing::Test {
protected:
    // Berlin is one hour ahead of UTC in winter, so 11:02:11 UTC must be written as 12:02:11+01:00
    // wherever the test runs.
    void SetUp() override { ::setenv("TZ", "Europe/Berlin", 1); }
    void TearDown() override {
        ::unsetenv("TZ");
        // The hook outlives the test that sets it and would make writes fail in the tests that
        // follow.
        set_write_step_hook({});
    }
    CourseFolder folder;
};

// Choices count from 1 and are written as the letters the activity shows: choice 2 of question 17
// is B, while choice 4 of the drill question is J. Choice 0 is a skip and gives an empty response.
TEST_F(LearningRecordTest, AStatementNamesTheLearnerTheVerbTheItemAndTheResult) {
    struct Case {
        const char* what;
        Verb verb;
        Activity object;
        std::optional<Outcome> outcome;
        Setting setting;
        const char* verb_id;
        const char* response;     // nullptr: no result
        const char* duration;
    } cases[] = {
        {"a test answer", Verb::answered, test_question_activity(17, 0, 3),
         Outcome{.choice = 2, .success = false, .seconds = 75}, Setting{.mode = "test"},
         "http://adlnet.gov/expapi/verbs/answered", "B", "PT75S"},
        {"a skip", Verb::attempted, test_question_activity(18, 1, 1), Outcome{.choice = 0, .seconds = 4},
         Setting{.mode = "test"}, "http://adlnet.gov/expapi/verbs/attempted", "", "PT4S"},
        {"a drill's second try", Verb::answered, drill_question_activity(3, 21, 1, 4),
         Outcome{.choice = 4, .success = true, .seconds = 9}, Setting{.mode = "drill", .try_number = 2, .hint = true},
         "http://adlnet.gov/expapi/verbs/answered", "J", "PT9S"},
        {"a new attempt", Verb::initialized, test_activity(), std::nullopt, Setting{.mode = "name-entry"},
         "http://adlnet.gov/expapi/verbs/initialized", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is given no path, yet its statement must turn up in f, so f has to be made
        // before it.
        CourseFolder f;
        LearningRecord record(ann);
        record.add(c.verb, c.object, c.outcome, c.setting, new_years_eve);
        JsonValue s = only_statement(f);
        // Groups of 8, 4, 4, 4 and 12 digits with four hyphens make 36 characters. The third group
        // starts at index 14 with the version.
        EXPECT_EQ(s["id"].text().size(), 36u);
        EXPECT_EQ(s["id"].text()[14], '4');                                  // a version 4 UUID
        EXPECT_EQ(s["actor"]["name"].text(), "Ann Lee");
        EXPECT_EQ(s["actor"]["account"]["name"].text(), "ann");
        EXPECT_EQ(s["actor"]["account"]["homePage"].text(), "http://lab-7/");
        EXPECT_EQ(s["verb"]["id"].text(), c.verb_id);
        EXPECT_EQ(s["object"]["id"].text(), c.object.id);
        EXPECT_EQ(s["timestamp"].text(), "2026-12-31T12:02:11+01:00");
        EXPECT_EQ(s["context"]["extensions"][record_extension::mode].text(), c.setting.mode);
        // Only the drill row sets a try number, hence the fixed 2.
        if (c.setting.try_number) {
            EXPECT_EQ(s["context"]["extensions"][record_extension::try_number].number(), 2);
        }
        // Without an Outcome the statement must have no result at all. The activity is then not a
        // question, so the checks on choices are passed over.
        if (c.response == nullptr) {
            EXPECT_FALSE(s["result"].is_object());
            continue;
        }
        // The fallback text tells a response that is absent from the empty one of a skip.
        EXPECT_EQ(s["result"]["response"].text("none"), c.response);
        EXPECT_EQ(s["result"]["duration"].text(), c.duration);
        const JsonValue& definition = s["object"]["definition"];
        EXPECT_EQ(definition["interactionType"].text(), "choice");
        // correct_choice counts from 1: the 3 of question 17 picks letters[2].
        const std::string key(1, c.object.letters[static_cast<std::size_t>(c.object.correct_choice - 1)]);
        ASSERT_EQ(definition["correctResponsesPattern"].items().size(), 1u);
        EXPECT_EQ(definition["correctResponsesPattern"].items()[0].text(), key);
    }
}

TEST_F(LearningRecordTest, ActivityIdsNameTheirFileAndQuestion) {
    struct Case {
        Activity activity;
        const char* file;
        int question;
    } cases[] = {
        {test_question_activity(75, 0, 1), "test", 75},
        {drill_question_activity(12, 30, 1, 2), "zeles12", 30},
    };
    for (const Case& c : cases) {
        // item_of is the way back from an id: drill file 12, question 30 gives zeles12 and 30.
        std::optional<ItemRef> ref = item_of(c.activity.id);
        ASSERT_TRUE(ref) << c.activity.id;
        EXPECT_EQ(ref->file, c.file);
        EXPECT_EQ(ref->question, c.question);
    }
    // The test as a whole has an id but names no question, and an id with a foreign prefix is
    // refused even though its tail looks alike.
    EXPECT_FALSE(item_of(test_activity().id));
    EXPECT_FALSE(item_of("urn:other:test:question:3"));
}

// Names and other text from outside go in escaped: one line, no control
// character, read back as they were.
TEST_F(LearningRecordTest, TextIsEscapedAndReadsBackTheSame) {
    // Holds a two-byte UTF-8 letter, quotes, a backslash, a tab and a terminal sequence that would
    // set the window title if it were printed raw.
    const std::string name = "Zo\xc3\xab \"M\"\\\t\x1b]0;x\x07";
    LearningRecord record(Learner{"zoe", "lab", name});
    record.add(Verb::initialized, test_activity(), std::nullopt, Setting{.mode = "reset"}, new_years_eve);
    const std::string bytes = folder.read(learning_record_file_name);
    // The first newline is also the last byte, so the statement is one line and that line is
    // complete.
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
    // unsigned char keeps the UTF-8 bytes above 0x7f positive; as signed values they would fail
    // the comparison.
    for (unsigned char c : bytes.substr(0, bytes.size() - 1)) EXPECT_GE(c, 0x20);
    EXPECT_EQ(only_statement(folder)["actor"]["name"].text(), name);
}

TEST_F(LearningRecordTest, NamesComeFromTheCodePageOfTheScoreFile) {
    // In DOS code pages such as 437, 0x89 and 0x81 are e and u with two dots. Each becomes two
    // bytes of UTF-8, and the line end is dropped.
    EXPECT_EQ(this_learner("Zo\x89 M\x81ller\n").name, "Zo\xc3\xab M\xc3\xbcller");
    // A fresh score file has none in place of a name, which must not be recorded as if a learner
    // were called that.
    EXPECT_EQ(this_learner("none\n").name, "");
}

// A line cut short (a power cut, a full disk) is skipped by the reader, and
// the next statement starts a line of its own after it.
TEST_F(LearningRecordTest, ACutLineIsSkippedAndTheNextStatementStandsAlone) {
    {
        LearningRecord record(ann);
        record.add(Verb::initialized, test_activity(), std::nullopt, Setting{.mode = "reset"}, new_years_eve);
    }
    std::string first = folder.read(learning_record_file_name);
    // first ends in a newline but the 40 bytes after it do not, as if a write had stopped half
    // way.
    folder.write(learning_record_file_name, first + first.substr(0, 40));
    LearningRecord record(ann);
    record.add(Verb::initialized, test_activity(), std::nullopt, Setting{.mode = "reset"}, new_years_eve);
    // The two are the first statement and the last. Glued to the fragment, the new one would be
    // unreadable too and the count would be 1.
    EXPECT_EQ(read_learning_record(folder.file(learning_record_file_name)).size(), 2u);
}

// Nothing the record meets stops the program: a folder in its place, a full
// disk half way through a line. The failure is told once, for the end.
TEST_F(LearningRecordTest, ARecordThatCannotBeWrittenIsToldOnceAndStopsNothing) {
    struct Case {
        const char* what;
        // std::function and not a function pointer, because some of these lambdas capture the
        // folder.
        std::function<void()> arrange;
    } cases[] = {
        {"a folder in its place", [&] { std::filesystem::create_directory(folder.path() / learning_record_file_name); }},
        {"a full disk", [] { set_write_step_hook([](WriteStep, const std::string&) { return StepOutcome{ENOSPC, 25}; }); }},
        // A second name of another file (a hard link planted in the folder)
        // is never written through; nor is a symbolic link.
        {"a second name",
         [&] {
             // notes.txt stays for the next row, whose link points to it; with the two rows
             // swapped that link would lead nowhere.
             folder.write("notes.txt", "mine\n");
             std::filesystem::create_hard_link(folder.path() / "notes.txt", folder.path() / learning_record_file_name);
         }},
        {"a symbolic link",
         [&] { std::filesystem::create_symlink("notes.txt", folder.path() / learning_record_file_name); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away what the row before has planted. remove_all deletes a link itself and not
        // the file it names, and an absent path is no error.
        std::filesystem::remove_all(folder.path() / learning_record_file_name);
        c.arrange();
        // told and note are declared before the record, so they outlive the callback that refers
        // to them.
        int told = 0;
        std::string note;
        LearningRecord record(ann);
        record.on_failure = [&](const std::string& n) {
            ++told;
            note = n;
        };
        for (int i = 0; i < 3; ++i)
            record.add(Verb::answered, test_question_activity(1, 0, 1), Outcome{.choice = 1}, Setting{.mode = "test"},
                       new_years_eve);
        EXPECT_EQ(told, 1);
        EXPECT_NE(note.find("learning record"), std::string::npos) << note;
        EXPECT_EQ(record.failure_note(), note);
        // The reader has to cope as well: a folder, a piece of a line and notes that are not JSON
        // must each read as no statements.
        EXPECT_TRUE(read_learning_record(folder.file(learning_record_file_name)).empty());
        if (folder.exists("notes.txt")) {
            EXPECT_EQ(folder.read("notes.txt"), "mine\n");
        }
        set_write_step_hook({});
    }
}

// The record is as private as the score file beside it.
TEST_F(LearningRecordTest, TheFileTakesTheScoreFilesMode) {
    // The score file must be there before the first add creates the record, since its mode is the
    // pattern. 0600 is narrower than what a common umask of 022 would leave.
    folder.write("se_zel.dat", "x");
    std::filesystem::permissions(folder.path() / "se_zel.dat", std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::owner_write);
    LearningRecord record(ann);
    record.add(Verb::initialized, test_activity(), std::nullopt, Setting{.mode = "reset"}, new_years_eve);
    const auto perms = std::filesystem::status(folder.path() / learning_record_file_name).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(Json, ValuesReadBackAsWrittenAndBrokenTextReadsAsNothing) {
    JsonValue v = JsonObject{{"a", JsonArray{1, 2.5, true, nullptr, "x\u00e9"}}, {"b", JsonObject{}}};
    std::optional<JsonValue> back = parse_json(to_json(v));
    ASSERT_TRUE(back);
    EXPECT_EQ(to_json(*back), to_json(v));
    // The last text starts with a complete value; a parser that stopped at the closing brace would
    // accept it.
    for (const char* broken : {"", "{", "{\"a\":1", "[1,]", "{\"a\" 1}", "\"\\q\"", "tru", "{} x"})
        EXPECT_FALSE(parse_json(broken)) << broken;
    // The surrogate pair d83d de00 stands for the single code point 1F600, so it must become one
    // sequence of four bytes and not two of three.
    EXPECT_EQ(parse_json("\"\\u00e9\\ud83d\\ude00\"")->text(), "\xc3\xa9\xf0\x9f\x98\x80");
    // Plain runs between escapes, and a control character inside a string.
    EXPECT_EQ(parse_json("\"ab\\\"cd\\\\ef\\ngh\"")->text(), "ab\"cd\\ef\ngh");
    // JSON allows a tab inside a string only as an escape.
    EXPECT_FALSE(parse_json("\"ab\tcd\""));
    EXPECT_FALSE(parse_json("\"abc"));
}

// PT1M30.5S is 60 + 30.5 = 90.5 and P1DT1S is 86400 + 1. Units stand in falling order, hours need
// the T before them, a T needs something after it, and a number needs its unit. The limit of 1e9
// seconds is itself allowed.
TEST(LearningRecordDurations, ReadAsTheSecondsTheyStandFor) {
    struct Case {
        std::string text;
        std::optional<double> seconds;
    } cases[] = {
        {"PT75S", 75},        {"PT0S", 0},           {"PT1M30.5S", 90.5},     {"PT2H", 7200},
        {"P1DT1S", 86401},    {"P1W", 604800},       {"PT1H1M1S", 3661},      {"", std::nullopt},
        {"P", std::nullopt},  {"PT", std::nullopt},  {"75", std::nullopt},    {"PT75", std::nullopt},
        {"PT-5S", std::nullopt}, {"PTS", std::nullopt}, {"PT1S1M", std::nullopt}, {"P1DT", std::nullopt},
        {"PT1.2.3S", std::nullopt}, {"P1H", std::nullopt}, {"pt5s", std::nullopt}, {"PT5S ", std::nullopt},
        {"PT1000000000S", 1e9}, {"PT1000000001S", std::nullopt}, {"P99999999999Y", std::nullopt},
        {"PT" + std::string(400, '9') + "S", std::nullopt},
    };
    // An optional that holds 0 differs from an empty one, so PT0S is a duration and PT is not. The
    // 400 nines are beyond the range of a double and must be refused, not read as infinity.
    for (const Case& c : cases) EXPECT_EQ(duration_seconds(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace zel
