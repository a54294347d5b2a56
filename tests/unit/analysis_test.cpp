/*
 * Checks the score analysis from the answer key file to the finished report. A key file's text is
 * parsed into the right answer and the item of each of 75 questions; compute_analysis sets a
 * student's answers against them and counts by item and by topic; the report functions turn those
 * counts into table rows and printed lines. Most tests start from the shared fixture key and
 * answer strings, one digit per question. Items run from 1 to 6 and topics from 1 to 2, so element
 * 0 of the count arrays stays 0. Messages number questions from 1, while the arrays start at 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <string>
#include <vector>

#include "analysis.h"
#include "course_folder.h"
#include "report_text.h"
#include "score_fixture.h"

namespace zel {
namespace {

using testing::answers_62;
using testing::answers_right_on;
using testing::fixture_items;
using testing::fixture_key;
using testing::key_file;

// EXPECT does not stop the caller, so if the fixture is ever refused the tests go on with what was
// parsed, and the detail names the cause.
AnalysisData fixture_data() {
    AnalysisFile file = parse_analysis_data(key_file());
    EXPECT_EQ(file.problem, AnalysisFileProblem::none) << file.detail;
    return file.data;
}

// Turns each digit into its value, one per question: 1 to 4 for a choice, 0 for a question never
// shown, 9 for one skipped. The string must hold digits only.
std::vector<int> answers_from(const std::string& codes) {
    std::vector<int> a;
    for (char c : codes) a.push_back(c - '0');
    return a;
}

// Items 1 to 3 make up topic 1 and items 4 to 6 topic 2, so each row can be checked by adding. For
// 62 right, 15 + 10 + 5 = 30 and 12 + 11 + 9 = 32, and 62 / 75 gives 82.7.
TEST(Analysis, CountsAndPercentagesForTheEdgeCases) {
    struct Case {
        const char* what;
        std::string answers;
        int correct;
        const char* percent;
        std::array<int, 7> item_correct;
        std::array<int, 3> topic_correct;
    } cases[] = {
        {"fresh score file", std::string(75, '0'), 0, " 0.0", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0}},
        {"all right", fixture_key, 75, "100.0", {0, 15, 15, 10, 12, 12, 11}, {0, 40, 35}},
        {"50 right", answers_right_on({{1, 50}}), 50, "66.7", {0, 15, 15, 10, 10, 0, 0}, {0, 40, 10}},
        {"62 right", answers_62, 62, "82.7", {0, 15, 10, 5, 12, 11, 9}, {0, 30, 32}},
        {"a short answer line", fixture_key.substr(0, 20), 20, "26.7", {0, 15, 5, 0, 0, 0, 0}, {0, 20, 0}},
        {"85 answers from the tutorial", fixture_key + std::string(10, '0'), 75, "100.0",
         {0, 15, 15, 10, 12, 12, 11}, {0, 40, 35}},
    };
    const AnalysisData data = fixture_data();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> answers = answers_from(c.answers);
        AnalysisCounts counts = compute_analysis(answers, data);
        EXPECT_EQ(counts.total_correct, c.correct);
        // Whatever is not right counts as incorrect, unanswered and missing questions too: the
        // line of 20 answers gives 55. Answers after the 75th are ignored.
        EXPECT_EQ(counts.total_incorrect(), 75 - c.correct);
        EXPECT_EQ(percent_text(percent(counts.total_correct, 75)), c.percent);
        EXPECT_EQ(counts.item_correct_count, c.item_correct);
        EXPECT_EQ(counts.topic_correct_count, c.topic_correct);
        // The question counts come from the key file alone and are the same however few answers
        // there are.
        EXPECT_EQ(counts.item_question_count, (std::array<int, 7>{0, 15, 15, 10, 12, 12, 11}));
        EXPECT_EQ(counts.topic_question_count, (std::array<int, 3>{0, 40, 35}));
    }
}

// A skipped question is never right, even against a key digit 9; a key of 0,
// as a file that ends early leaves it, matches a question never shown.
TEST(Analysis, ASkippedQuestionIsNeverRightAndAKeyOfZeroMatchesAnUnseenOne) {
    AnalysisData data = fixture_data();
    data.answer_key[0] = 9;
    data.answer_key[1] = 0;
    // Question 1 has answer 9 against key 9 and is not right; question 2 has 0 against 0 and is.
    // The other 73 nines meet keys of 1 to 4, so the total is 1.
    AnalysisCounts counts = compute_analysis(answers_from("90" + std::string(73, '9')), data);
    EXPECT_EQ(counts.total_correct, 1);
    // The one match is credited to the item of question 2, at index 1.
    EXPECT_EQ(counts.item_correct_count[static_cast<std::size_t>(data.question_items[1])], 1);
}

// The values of a file that is short or holds other digits are kept as read
// (the missing ones 0), with the fault named for a reader that refuses it.
TEST(Analysis, AShortOrOddFileIsReadAsItStandsAndNamedMalformed) {
    // The four digits fill the first four keys. Every later key and all the items stay 0, and the
    // detail counts the digits found out of 75 keys plus 75 items.
    AnalysisFile shortened = parse_analysis_data("KEY\n1234");
    EXPECT_EQ(shortened.problem, AnalysisFileProblem::malformed);
    EXPECT_EQ(shortened.detail, "only 4 of its 150 digits");
    EXPECT_EQ(shortened.data.answer_key[3], 4);
    EXPECT_EQ(shortened.data.answer_key[4], 0);
    EXPECT_EQ(shortened.data.question_items[0], 0);
    std::string nines = fixture_key;
    nines[2] = '9';
    AnalysisFile nine = parse_analysis_data(key_file(nines, fixture_items));
    EXPECT_EQ(nine.problem, AnalysisFileProblem::malformed);
    EXPECT_EQ(nine.detail, "key of question 3 is 9, not 1..4");
    EXPECT_EQ(nine.data.answer_key[2], 9);
    // A bad key does not end the reading: the last item, far behind it, still has its value.
    EXPECT_EQ(nine.data.question_items[74], fixture_items[74] - '0');
}

// Items 1 and 5 share all the questions, 40 and 35, which is a valid file. Item 6 is left with
// none, and percent must give 0 for 0 of 0, where plain float division would give NaN.
TEST(Analysis, AnItemWithNoQuestionsShowsZeroPercent) {
    AnalysisFile file = parse_analysis_data(key_file(fixture_key, std::string(40, '1') + std::string(35, '5')));
    ASSERT_EQ(file.problem, AnalysisFileProblem::none) << file.detail;
    AnalysisCounts counts = compute_analysis(answers_from(fixture_key), file.data);
    EXPECT_EQ(counts.item_question_count[6], 0);
    EXPECT_EQ(percent(0, 0), 0.0f);
    EXPECT_EQ(screen_table_row(item_names[6], 0, 0),
              "  Style                                0         0        0.0     ");
    EXPECT_EQ(counts.topic_question_count[2], 35);
}

// The first comparison is exact, so the order of operations matters: multiplying by 100 before
// dividing can round to a different float. The text has one decimal and is padded to four
// characters, hence the blank in " 0.0".
TEST(Analysis, PercentIsSinglePrecisionDivisionThenMultiplication) {
    EXPECT_EQ(percent(50, 75), static_cast<float>(50) / static_cast<float>(75) * 100.0f);
    EXPECT_EQ(percent_text(percent(50, 75)), "66.7");
    EXPECT_EQ(percent_text(percent(1, 3)), "33.3");
    EXPECT_EQ(percent_text(percent(30, 40)), "75.0");
    EXPECT_EQ(percent_text(percent(0, 75)), " 0.0");
}

// The title has 22 characters and its carriage return is the 23rd, just within what is read of a
// title line. What follows the 150 digits, even more digits, changes nothing.
TEST(AnalysisFile, ReadsTheKeyAndTheItemsAndIgnoresWhatFollowsThem) {
    for (const char* tail : {"", "\n", "\r\n", "999 and more"}) {
        SCOPED_TRACE(std::string("after the digits: ") + tail);
        testing::CourseFolder folder;
        folder.write("ze_zel.dat", "ZEL ENGLISH ANSWER KEY\r\n" + fixture_key + fixture_items + tail);
        AnalysisFile file = read_analysis_file();
        ASSERT_EQ(file.problem, AnalysisFileProblem::none) << file.detail;
        EXPECT_EQ(file.data.answer_key[0], 1);
        EXPECT_EQ(file.data.answer_key[74], 3);
        EXPECT_EQ(file.data.question_items[0], 1);
        EXPECT_EQ(file.data.question_items[74], 6);
    }
}

// Digits are taken strictly by position with no separator allowed. A line end after the key
// therefore lands in the place of the first item and is reported as that.
TEST(AnalysisFile, MalformedFilesAreRefusedWithWhatIsWrong) {
    std::string key_with_0 = fixture_key, key_with_5 = fixture_key, items_with_7 = fixture_items,
                items_with_0 = fixture_items;
    // Index 6 is question 7 in the messages, and index 74 is question 75.
    key_with_0[6] = '0';
    key_with_5[6] = '5';
    items_with_7[74] = '7';
    items_with_0[0] = '0';
    struct Case {
        const char* what;
        std::string text;
        AnalysisFileProblem problem;
        const char* detail;
    } cases[] = {
        {"empty", "", AnalysisFileProblem::empty, ""},
        {"the title line alone", "ZEL ENGLISH ANSWER KEY\n", AnalysisFileProblem::malformed, "only 0 of its 150 digits"},
        {"one digit short", key_file().substr(0, key_file().size() - 1), AnalysisFileProblem::malformed,
         "only 149 of its 150 digits"},
        {"key 0", key_file(key_with_0), AnalysisFileProblem::malformed, "key of question 7 is 0, not 1..4"},
        {"key 5", key_file(key_with_5), AnalysisFileProblem::malformed, "key of question 7 is 5, not 1..4"},
        {"item 7", key_file(fixture_key, items_with_7), AnalysisFileProblem::malformed,
         "item of question 75 is 7, not 1..6"},
        {"item 0", key_file(fixture_key, items_with_0), AnalysisFileProblem::malformed,
         "item of question 1 is 0, not 1..6"},
        {"a line end between key and items", key_file(fixture_key + "\n"), AnalysisFileProblem::malformed,
         "item of question 1 is not a digit"},
        // Only 23 characters of the title are read; the rest would be taken as digits.
        {"a title longer than 23 characters", "ZEL ENGLISH ANSWER KEY, 2024\n" + fixture_key + fixture_items,
         AnalysisFileProblem::malformed, "key of question 1 is not a digit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisFile file = parse_analysis_data(c.text);
        EXPECT_EQ(file.problem, c.problem);
        EXPECT_EQ(file.detail, c.detail);
    }
    // This new folder is given no ze_zel.dat. A missing file is told apart from an empty one,
    // which has its own problem value.
    testing::CourseFolder folder;
    EXPECT_EQ(read_analysis_file().problem, AnalysisFileProblem::cannot_open);
}

// The report is made of 19 strings, some with more than one line feed. Comparing them one at a
// time names the line that differs; the joined text then shows that printed_report adds nothing
// before, between or after them.
TEST(PrintedReport, NineteenLinesByteForByte) {
    const std::string name = "Ann Lee\n";
    std::vector<int> answers = answers_from(answers_62);
    AnalysisCounts counts = compute_analysis(answers, fixture_data());
    const std::array<std::string, 19> expected = testing::report_62_lines("Ann Lee");
    std::array<std::string, 19> lines = printed_report_lines(name, counts);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    std::string joined;
    for (const std::string& line : expected) joined += line;
    EXPECT_EQ(printed_report(name, counts), joined);
}

// What a student gets on paper: 22 lines, 16 of them with text.
TEST(PrintedReport, TwentyTwoLinesOnPaper) {
    std::vector<int> answers = answers_from(answers_62);
    const std::string text = printed_report("Ann Lee\n", compute_analysis(answers, fixture_data()));
    std::vector<std::string> lines;
    // Collects the text in front of each line feed. Anything after the last one would be missed,
    // which is why the final character is checked as well.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(lines.size(), 22u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }), 16);
}

// The name goes to the printer in UTF-8, a control byte as its glyph; a name
// line that was cut before its line end keeps its one line feed fewer.
TEST(PrintedReport, TheNameLineInUtf8) {
    std::vector<int> answers = answers_from(answers_62);
    const AnalysisCounts counts = compute_analysis(answers, fixture_data());
    struct Case {
        const char* name_line;
        const char* printed;
    } cases[] = {
        {"Ann Lee\n", "STUDENT: Ann Lee\n\n\n"},
        {"Zo\x89 M\x81ller\n", "STUDENT: Zo\u00EB M\u00FCller\n\n\n"},
        {"Ann\x1b[2J\x0c\n", "STUDENT: Ann\u2190[2J\u2640\n\n\n"},
        {"Abcdefghij Klmnopqrstuv", "STUDENT: Abcdefghij Klmnopqrstuv\n\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(printed_report_lines(c.name_line, counts)[1], c.printed) << c.name_line;
}

// The title is a single line, so the line feed and the blanks at the end of the name are dropped.
// With an empty name the dash before it goes too, and a name cut before its line end is used in
// full.
TEST(PrintedReport, TheJobTitleNamesTheStudent) {
    struct Case {
        const char* name_line;
        const char* title;
    } cases[] = {
        {"Ann Lee\n", "ZEL ENGLISH - Score & Analysis - Ann Lee"},
        {"Ann Lee   \n", "ZEL ENGLISH - Score & Analysis - Ann Lee"},
        {"Alexandra Montgomery-B", "ZEL ENGLISH - Score & Analysis - Alexandra Montgomery-B"},
        // Code page 437 letters, as name entry stores them, in UTF-8.
        {"Zo\x89 M\x81ller\n", "ZEL ENGLISH - Score & Analysis - Zo\u00EB M\u00FCller"},
        // A control byte from a damaged file shows as its glyph, never as itself.
        {"Ann\x1b[2J\n", "ZEL ENGLISH - Score & Analysis - Ann\u2190[2J"},
        {"\n", "ZEL ENGLISH - Score & Analysis"},
    };
    for (const Case& c : cases) EXPECT_EQ(print_job_title(c.name_line), c.title) << c.name_line;
}

// The arguments are the question count, then the number right; the percentage is worked out from
// them, 30 of 40 giving 75.0. Numbers are aligned on their right edge, so "100.0" starts one
// column before "75.0" and the five blanks at the end keep the row at 66.
TEST(ScreenReport, TableRowsAreSixtySixCharactersUnderTheirHeads) {
    std::string row = screen_table_row(topic_names[1], 40, 30);
    EXPECT_EQ(row, "  Usage / Mechanics                   40        30       75.0     ");
    EXPECT_EQ(row.size(), 66u);
    const std::string head = screen_topic_header;
    EXPECT_EQ(head.find("QUESTIONS"), 34u);
    EXPECT_EQ(row.find("40"), 38u);   // under QUESTIONS
    EXPECT_EQ(screen_table_row(item_names[4], 12, 12), "  Strategy                            12        12      100.0     ");
}

}  // namespace
}  // namespace zel
