// The class report's pacing from the learning records: each question's
// median time over the students (a student's time the sum of their Test Mode
// statements), the tutorial's second tries and hints, each student's time per
// passage, and the records found and read beside the score files under the
// score files' rules (links out of the tree, second names, folders, torn lines).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "class_pacing.h"
#include "course_folder.h"
#include "learning_record.h"
#include "record_search.h"
#include "system_identity.h"
#include "xapi_export.h"

namespace zel::class_report {
namespace {

namespace fs = std::filesystem;
using zel::testing::CourseFolder;

// One thing a student did, as the programs record it.
struct Did {
    Verb verb = Verb::answered;
    Activity object;
    std::optional<long> seconds;
    Setting setting;
};

Did test_answer(int q, long seconds) { return {Verb::answered, test_question_activity(q, q % 2, 1), seconds, {.mode = "test"}}; }
Did test_skip(int q, long seconds) { return {Verb::attempted, test_question_activity(q, q % 2, 1), seconds, {.mode = "test"}}; }
Did tutorial_try(int q, int try_number, bool hint) {
    return {Verb::answered, test_question_activity(q, q % 2, 1), 12, {.mode = "tutorial", .try_number = try_number, .hint = hint}};
}

std::string line_of(const Did& d, const std::string& login = "ann") {
    Outcome o{.choice = 1, .success = true, .seconds = d.seconds};
    if (d.verb == Verb::completed) o = Outcome{.seconds = d.seconds, .score = 50, .score_max = 75, .completion = true};
    const Statement s{random_uuid(), d.verb, d.object, o, d.setting, 1798714931};
    return statement_json(s, {login, "lab-7", "Student " + login});
}

std::string record_of(const std::vector<Did>& did, const std::string& login = "ann") {
    std::string text;
    for (const Did& d : did) text += line_of(d, login) + "\n";
    return text;
}

// Tallies each student's record text, as the reader hands the statements on.
ClassPacing tally(const std::vector<std::string>& records, std::vector<StudentScores>& students) {
    students.resize(records.size());
    PacingTally t(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        t.start_student(students[i]);
        for_each_statement(records[i], [&](std::string_view, const JsonValue& s) { t.add(s); });
        t.end_student();
    }
    return t.finish();
}

TEST(ClassPacing, MediansAreTakenOverTheStudentsAndTiesAverageTheMiddleTwo) {
    struct Case {
        std::vector<float> values;
        std::optional<double> median;
    } cases[] = {
        {{}, std::nullopt}, {{5}, 5},         {{3, 1}, 2},          {{20, 20}, 20},
        {{7, 7, 7}, 7},     {{2, 2, 9, 1}, 2}, {{4, 1, 3, 2}, 2.5}, {{0, 0, 90}, 0},
    };
    for (Case& c : cases) EXPECT_EQ(median(c.values), c.median) << c.values.size() << " values";
}

TEST(ClassPacing, AStudentsTimeOnAQuestionIsTheSumOfTheTestModeStatements) {
    const std::string torn = line_of(test_answer(3, 99));
    const std::vector<std::string> records = {
        // ann: question 1 on two attempts (30 + 10), a skip of 2, question 16 on
        // passage 2; the tutorial's second try on 1; what else a record holds
        // (the test's end, a drill, an explanation) is no question's time.
        record_of({test_answer(1, 30), test_skip(2, 20), test_answer(1, 10), test_answer(16, 50),
                   tutorial_try(1, 1, false), tutorial_try(1, 2, false),
                   {Verb::completed, test_activity(), 2100, {.mode = "test"}},
                   {Verb::answered, drill_question_activity(3, 1, 0, 2), 40, {.mode = "drill", .try_number = 2}},
                   {Verb::experienced, test_question_activity(1, 1, 1), std::nullopt, {.mode = "explanation"}}}),
        // bob: the same time as ann on 2 (a tie), the hint open on 1's first
        // try, 2 right first in the tutorial; then a line cut short.
        record_of({test_answer(1, 20), test_answer(2, 20), tutorial_try(1, 1, true), tutorial_try(2, 1, false)}, "bob") +
            torn.substr(0, torn.size() / 2),
        // cy: no duration on 1 (not timed there), 60 seconds on 2.
        record_of({{Verb::answered, test_question_activity(1, 1, 1), std::nullopt, {.mode = "test"}}, test_answer(2, 60)},
                  "cy"),
        // di: a record with nothing whole in it.
        torn.substr(0, 40),
    };
    std::vector<StudentScores> students;
    const ClassPacing p = tally(records, students);

    EXPECT_EQ(p.records, 4);
    EXPECT_EQ(p.statements, 9 + 4 + 2);
    struct Expected {
        int question, timed;
        std::optional<double> median;
        int tutorial, needed_help;
        std::optional<double> help_percent;
    } expected[] = {
        {1, 2, 30, 2, 2, 100},                       // ann 40, bob 20; both needed help
        {2, 3, 20, 1, 0, 0},                         // 20, 20, 60; bob right first, no hint
        {3, 0, std::nullopt, 0, 0, std::nullopt},    // only in the torn line
        {16, 1, 50, 0, 0, std::nullopt},
    };
    for (const Expected& e : expected) {
        const QuestionPacing& q = p.questions[static_cast<std::size_t>(e.question - 1)];
        EXPECT_EQ(q.question, e.question);
        EXPECT_EQ(q.timed, e.timed) << "question " << e.question;
        EXPECT_EQ(q.median_seconds, e.median) << "question " << e.question;
        EXPECT_EQ(q.tutorial, e.tutorial) << "question " << e.question;
        EXPECT_EQ(q.needed_help, e.needed_help) << "question " << e.question;
        EXPECT_EQ(q.help_percent, e.help_percent) << "question " << e.question;
    }

    ASSERT_EQ(p.students.size(), 4u);
    using Passages = std::array<std::optional<double>, passage_count + 1>;
    EXPECT_EQ(p.students[0].passage_seconds, (Passages{std::nullopt, 60, 50, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(p.students[0].total_seconds, 110);
    EXPECT_EQ(p.students[1].passage_seconds[1], 40);
    EXPECT_EQ(p.students[2].passage_seconds[1], 60);
    EXPECT_EQ(p.students[3].statements, 0);
    EXPECT_EQ(p.students[3].total_seconds, std::nullopt);
    EXPECT_EQ(p.students[0].student, &students[0]);
    EXPECT_TRUE(p.any_time());
}

// The spaced review as each student's own --review sees it: a wrong test
// answer or a wrong first try in a drill puts the question in review; right
// answers in the review on its due days take it through the boxes and out.
TEST(ClassPacing, TheReviewCountsTheQuestionsInItAndThoseGoneFromIt) {
    auto wrong = [](const Activity& item, const char* mode, long time) {
        Statement st{random_uuid(), Verb::answered, item, Outcome{.choice = 2, .success = false},
                     Setting{.mode = mode, .try_number = std::string(mode) == "test" ? 0 : 1}, time};
        return statement_json(st, {"ann", "lab-7", "Ann"}) + "\n";
    };
    auto reviewed = [](const Activity& item, long time) {
        Statement st{random_uuid(), Verb::answered, item, Outcome{.choice = 1, .success = true},
                     Setting{.mode = "review", .try_number = 1}, time};
        return statement_json(st, {"ann", "lab-7", "Ann"}) + "\n";
    };
    constexpr long day = 86400, first = 1798714931;
    const Activity q3 = test_question_activity(3, 1, 1), q9 = test_question_activity(9, 1, 1);
    const Activity drill = drill_question_activity(3, 4, 0, 1);
    // Ann: question 3 and a drill item in review; question 9 through all five boxes and gone.
    std::string ann = wrong(q3, "test", first) + wrong(q9, "test", first) + wrong(drill, "drill", first);
    long at = first;
    for (int wait : review_intervals) ann += reviewed(q9, at += wait * day);
    // Bob: question 3 in review.
    const std::string bob = wrong(q3, "test", first);
    std::vector<StudentScores> students;
    const ClassPacing pacing = tally({ann, bob}, students);
    ASSERT_EQ(pacing.students.size(), 2u);
    EXPECT_EQ(pacing.students[0].in_review, 2);
    EXPECT_EQ(pacing.students[0].left_review, 1);
    EXPECT_EQ(pacing.students[1].in_review, 1);
    EXPECT_EQ(pacing.students[1].left_review, 0);
    EXPECT_EQ(pacing.questions[2].in_review, 2);
    EXPECT_EQ(pacing.questions[8].in_review, 0);
}

TEST(ClassPacing, PassagesAreFifteenQuestionsEach) {
    EXPECT_EQ(passage_of(1), 1);
    EXPECT_EQ(passage_of(15), 1);
    EXPECT_EQ(passage_of(16), 2);
    EXPECT_EQ(passage_of(75), 5);
}

// A class in a folder of accounts: each student's course folder with a score
// file and whatever is put beside it as the record.
class RecordTree : public ::testing::Test {
protected:
    CourseFolder root;
    fs::path home = root.path() / "home";

    fs::path folder_of(const std::string& account) {
        fs::path folder = home / account / ".local" / "share" / "zel-english";
        fs::create_directories(folder);
        std::ofstream(folder / "se_zel.dat") << "x";
        return folder;
    }
    fs::path record_in(const std::string& account) { return folder_of(account) / learning_record_file_name; }

    std::vector<StudentScores> students_of(const std::vector<std::string>& accounts) {
        std::vector<StudentScores> students;
        for (const std::string& a : accounts) {
            StudentScores s;
            s.label = a;
            s.folder = folder_of(a).string();
            students.push_back(s);
        }
        return students;
    }
    static std::vector<const StudentScores*> refs(const std::vector<StudentScores>& students) {
        std::vector<const StudentScores*> r;
        for (const StudentScores& s : students) r.push_back(&s);
        return r;
    }
};

TEST_F(RecordTree, TheExportIsOneArrayOfTheStatementsOfTheRecordsCounted) {
    const std::vector<std::string> ann_lines = {line_of(test_answer(1, 30)), line_of(test_skip(2, 5)),
                                                line_of(tutorial_try(1, 2, true))};
    std::ofstream(record_in("ann")) << ann_lines[0] << "\n" << ann_lines[1] << "\r\n" << ann_lines[2] << "\n"
                                    << ann_lines[0].substr(0, 50);   // cut short
    fs::create_directory(record_in("bob"));                          // a folder in the record's place
    fs::create_directories(root.path() / "outside");
    std::ofstream(root.path() / "outside" / "secret.jsonl") << line_of(test_answer(9, 1), "eve") << "\n";
    fs::create_symlink(root.path() / "outside" / "secret.jsonl", record_in("cy"));          // out of the tree
    fs::create_symlink("../../../../ann/.local/share/zel-english/learning-record.jsonl",
                       record_in("di"));                                                    // ann's, a second name
    std::ofstream(home / "store.jsonl") << line_of(test_answer(4, 7), "ed") << "\n";
    fs::create_symlink(home / "store.jsonl", record_in("ed"));                              // inside the tree: counted
    const std::vector<StudentScores> students = students_of({"ann", "bob", "cy", "di", "ed", "flo"});   // flo: none

    const RecordSearch found = find_learning_records(refs(students), {fs::canonical(home).string()});
    ASSERT_EQ(found.records.size(), 2u);
    EXPECT_EQ(found.records[0].student, &students[0]);
    EXPECT_EQ(found.records[1].student, &students[4]);
    EXPECT_EQ(found.records[1].read_from, fs::canonical(home / "store.jsonl").string());
    ASSERT_EQ(found.problems.size(), 2u);
    EXPECT_EQ(found.problems[0].path, record_in("cy").string());
    EXPECT_EQ(found.problems[0].reason, "not counted: a link to a file outside the paths given (" +
                                            fs::canonical(root.path() / "outside" / "secret.jsonl").string() + ")");
    EXPECT_EQ(found.problems[1].path, record_in("di").string());
    EXPECT_EQ(found.problems[1].reason, "not counted: the same file as " + record_in("ann").string());
    ASSERT_EQ(found.skipped.size(), 1u);
    EXPECT_EQ(found.skipped[0].path, record_in("bob").string());
    EXPECT_EQ(found.skipped[0].reason, "Is a directory");

    std::ostringstream out;
    StatementArray array(out);
    PacingTally tally;
    const RecordsRead read = read_learning_records(found.records, tally, [&](std::string_view line) { array.add(line); });
    array.close();
    EXPECT_EQ(read.records, 2);
    EXPECT_EQ(read.statements, 4);
    EXPECT_TRUE(read.skipped.empty());
    EXPECT_EQ(array.written(), 4);

    const std::optional<JsonValue> exported = parse_json(out.str());
    ASSERT_TRUE(exported) << out.str();
    const JsonArray& statements = exported->items();
    ASSERT_EQ(statements.size(), 4u);
    for (std::size_t i = 0; i < ann_lines.size(); ++i) EXPECT_EQ(to_json(statements[i]), ann_lines[i]);
    EXPECT_EQ(statements[3]["actor"]["account"]["name"].text(), "ed");
    EXPECT_EQ(out.str().find("eve"), std::string::npos);   // the record out of the tree was never read
    const ClassPacing pacing = tally.finish();
    EXPECT_EQ(pacing.records, 2);
    EXPECT_EQ(pacing.questions[0].median_seconds, 30);
    EXPECT_EQ(pacing.questions[0].help_percent, 100);
}

TEST_F(RecordTree, ARecordSwappedForALinkAfterItWasFoundIsNotRead) {
    std::ofstream(record_in("ann")) << line_of(test_answer(1, 30)) << "\n";
    const std::vector<StudentScores> students = students_of({"ann"});
    const RecordSearch found = find_learning_records(refs(students), {fs::canonical(home).string()});
    ASSERT_EQ(found.records.size(), 1u);
    std::ofstream(root.path() / "elsewhere.jsonl") << line_of(test_answer(2, 9), "eve") << "\n";
    fs::remove(record_in("ann"));
    fs::create_symlink(root.path() / "elsewhere.jsonl", record_in("ann"));
    PacingTally tally;
    const RecordsRead read = read_learning_records(found.records, tally);
    EXPECT_EQ(read.records, 0);
    ASSERT_EQ(read.skipped.size(), 1u);
    EXPECT_EQ(read.skipped[0].path, record_in("ann").string());
}

TEST(StatementArray, IsAnArrayEvenWhenEmptyAndLeavesOutWhatIsNotUtf8) {
    std::ostringstream empty;
    StatementArray none(empty);
    none.close();
    const std::optional<JsonValue> nothing = parse_json(empty.str());
    ASSERT_TRUE(nothing);
    ASSERT_TRUE(std::holds_alternative<JsonArray>(nothing->value));
    EXPECT_TRUE(nothing->items().empty());

    std::ostringstream out;
    StatementArray array(out);
    array.add("{\"a\":\"\xC3\xA9\"}\r");
    array.add("{\"a\":\"\xFF\"}");
    array.add("{\"b\":2}");
    array.close();
    EXPECT_EQ(out.str(), "[\n{\"a\":\"\xC3\xA9\"},\n{\"b\":2}\n]\n");
    EXPECT_EQ(array.written(), 2);
    EXPECT_EQ(array.left_out(), 1);
}

}  // namespace
}  // namespace zel::class_report
