// The class report's outputs: the text fits 80 columns and pages its widest
// table, the CSV fields are quoted as spreadsheets read them and numeric
// columns hold numbers only, the gradebook and a student's sheet, and the
// HTML page escapes every name and carries its charts and the flags' sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "class_report.h"
#include "csv_report.h"
#include "html_report.h"
#include "learning_record.h"
#include "score_fixture.h"
#include "student_sheet.h"
#include "system_identity.h"
#include "text_report.h"
#include "text_table.h"

namespace zel::class_report {
namespace {


// The fixture's key and items, through the reader the tool itself uses.
AnalysisData fixture_data() { return parse_analysis_data(zel::testing::key_file()).data; }

// Six finished tests (names as long as the course allows, long folder
// labels, names that need escaping), one under way, one tutorial.
ClassReport sample_report() {
    // The position in this array is the student's number s below, which also picks the status.
    // "Cy" (6) is therefore the test under way and "Di" (7) the tutorial, while the names that
    // need escaping or quoting stay among the finished tests.
    const char* names[] = {"Abcdefghijklmnopqrstuv", "<script>alert(1)</script>", "O'Neil, \"Pat\"",
                           "=SUM(A1:A9)", "Ann", "Bob", "Cy", "Di"};
    std::vector<StudentScores> students;
    for (int s = 0; s < 8; ++s) {
        StudentScores st;
        st.name = names[s];
        st.label = "school/year-" + std::to_string(s) + "/a-rather-long-folder-name";
        // Unix seconds: 1767225600 is midnight UTC on 1 January 2026, and each student saves one
        // minute after the one before. The text report's check for "2026-01-01" rests on this
        // value.
        st.saved = 1767225600 + s * 60;
        st.folder = "/srv/" + st.label;
        st.status = s < 6 ? 4 : s == 6 ? 1 : 5;
        // The answers follow from q and s alone, so each run sees the same class. Student 0 skips
        // question 1 (0 % 5 == 0, stored as 9) and answers question 2 with (1 + 0) % 4 + 1 = 2. As
        // 7 and 5 share no factor, one question in every five is skipped, 15 for each student. No
        // answer is 0, so no question counts as never reached.
        for (int q = 0; q < 75; ++q) st.answers[q] = (q * 7 + s * 3) % 5 == 0 ? 9 : (q + s) % 4 + 1;
        students.push_back(st);
    }
    ClassReport r = make_class_report(students, fixture_data());
    r.key_file = "/usr/share/zel-english/course/ze_zel.dat";
    r.files_read = 8;
    return r;
}

// The sample with learning records for its first three finished tests:
// Test Mode time on every question (question q takes q + s seconds for
// student s) and the tutorial's second try on question 5 for the first one.
ClassReport paced_report() {
    ClassReport r = sample_report();
    PacingTally tally(3);
    for (std::size_t s = 0; s < 3; ++s) {
        // The tally takes one student at a time: start_student names whose statements follow, add
        // takes them one by one, and end_student closes that student before the next begins.
        // finish comes after the last one.
        tally.start_student(r.completed.students[s]);
        auto add = [&](Verb verb, int q, long seconds, const Setting& setting) {
            const Statement st{random_uuid(), verb, test_question_activity(q, q % 2, 1),
                               Outcome{.choice = 1, .success = true, .seconds = seconds}, setting, 1767225600};
            // The statement goes through its JSON text and the parser rather than straight to the
            // tally, so these tests also cover the form in which statements are written and read
            // back.
            tally.add(*parse_json(statement_json(st, {"s" + std::to_string(s), "lab", "S"})));
        };
        for (int q = 1; q <= 75; ++q) add(Verb::answered, q, q + static_cast<long>(s), {.mode = "test"});
        // This one extra statement brings the count to 3 x 75 + 1 = 226, the figure the text
        // report must show. Its 9 seconds must stay out of question 5's median, which is taken
        // over Test Mode times.
        if (s == 0) add(Verb::answered, 5, 9, {.mode = "tutorial", .try_number = 2});
        tally.end_student();
    }
    r.pacing = tally.finish();
    return r;
}

// Takes any writer that can be called with a stream and a report, so the text, HTML and CSV
// writers all go through the same helper and are checked as strings.
template <typename Write>
std::string written(Write write, const ClassReport& report) {
    std::ostringstream out;
    write(out, report);
    return out.str();
}

// getline drops the newline, keeps blank lines as empty strings, and adds no extra line after a
// final newline, so the width checks measure only what is printed.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A reader of RFC 4180 records, written apart from the writer.
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
    // Starts with one record holding one empty field, so records.back().back() is valid from the
    // first character on.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character, and ++i takes the
            // second so that it does not close the field. The field "say ""hi""" reads back as say
            // "hi". Commas and line breaks in here are plain text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') records.back().back() += text[++i];
            else if (c == '"') quoted = false;
            else records.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            // Opens the next record with one empty field. Only CR LF outside quotes ends a record;
            // a lone LF would join the field's text, and the row counts in the tests below would
            // then fail.
            records.emplace_back(1);
        } else {
            records.back().back() += c;
        }
    }
    // The CR LF after the last row has already opened a new record, which holds a single empty
    // field. It is dropped so that the number of records equals the number of rows.
    if (records.back() == std::vector<std::string>(1)) records.pop_back();
    return records;
}

TEST(TextTable, PagesColumnsThatDoNotFitAndRepeatsTheKeyColumns) {
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}};
    // Each heading is 7 + 1 + 8 = 16 characters wide, far wider than its one-letter cell, so the
    // headings decide how many columns fit on a page.
    for (int c = 0; c < 6; ++c) t.columns.push_back({"Column " + std::to_string(c) + std::string(8, '.'), true});
    t.rows.push_back({"1", "Ann", "a", "b", "c", "d", "e", "f"});
    std::ostringstream out;
    write_table(out, "Wide", t, 60);
    const std::string text = out.str();
    EXPECT_NE(text.find("Wide (continued)"), std::string::npos);
    int rows_of_ann = 0;
    for (const std::string& line : lines_of(text)) {
        EXPECT_LE(line.size(), 60u) << line;
        // The row must start with its key columns on each page: "1" set right under the two
        // letters of "No", two blanks, then the name.
        if (line.rfind(" 1  Ann", 0) == 0) ++rows_of_ann;
    }
    // The key columns take 2 + 2 + 4 = 8 characters and each further column 2 + 16 = 18. Two of
    // them make 44 and a third would make 62, over the limit of 60, so six columns need three
    // pages.
    EXPECT_EQ(rows_of_ann, 3);
}

int width_of(const std::string& line) {
    int width = 0;
    // Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx in binary), so a
    // two-byte letter such as é counts as one column. The unsigned char keeps bytes above 127 from
    // turning negative.
    for (unsigned char c : line) width += (c & 0xC0) != 0x80;
    return width;
}

TEST(TextTable, WrapsALongCellWithinTheWidthAndKeepsTheKeyColumn) {
    TextTable t;
    t.columns = {{"Q", true, true}, {"Right%", true}, {"Flags", false, false, Overflow::wrap}};
    t.rows.push_back({"12", "45.0", "possible miskey: the upper group prefers C/H and D/J; distractor hardly "
                                    "chosen: A/F; weakens the test; negative discrimination"});
    std::ostringstream out;
    write_table(out, "Questions to look at again", t);
    // A column marked Overflow::wrap must grow downwards; the table may not fall back on a second
    // page for it.
    EXPECT_EQ(out.str().find("(continued)"), std::string::npos);
    int flag_lines = 0;
    for (const std::string& line : lines_of(out.str())) {
        EXPECT_LE(width_of(line), 80) << line;
        if (line.find("miskey") != std::string::npos) {
            EXPECT_EQ(line.rfind("12", 0), 0u) << line;
        }
        // Twelve blanks are the columns to the left of the flags: 2 for "Q", 2 between, 6 for
        // "Right%" and 2 between. That leaves 68 of the 80 for the cell, which is longer, so at
        // least one such line must follow.
        if (line.rfind("            ", 0) == 0) ++flag_lines;   // the rest of the cell, under its column
    }
    EXPECT_GE(flag_lines, 1);
    // The width is inclusive: "one two" is exactly 7 and stays whole. A word longer than the width
    // is cut, as the next line shows with pieces of 4, 4 and 2.
    EXPECT_EQ(wrapped("one two three", 7), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(wrapped("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

TEST(TextReport, FitsEightyColumnsSaysWhoCountsAndWhyThereIsNoD) {
    const std::string text = written(write_text_report, sample_report());
    for (const std::string& line : lines_of(text)) EXPECT_LE(width_of(line), 80) << line;
    EXPECT_NE(text.find("Students:    8: 6 tests completed, 1 in progress, 1 not counted"), std::string::npos);
    EXPECT_NE(text.find("=== Tests completed: 6 students ==="), std::string::npos);
    EXPECT_NE(text.find("=== Tests in progress: 1 student ==="), std::string::npos);
    // The group under way holds one student, below the minimum of five. The completed group has
    // six, enough for alpha, but 27 % of six rounds to groups of two, so the next line expects D
    // alone to be refused there.
    EXPECT_NE(text.find("not available (1 finished test, and"), std::string::npos);
    EXPECT_NE(text.find("D: not available (the upper and lower 27 % groups would hold"), std::string::npos);
    EXPECT_NE(text.find("Students (Tests completed) (continued)"), std::string::npos);
    EXPECT_NE(text.find("Alpha (KR-20)"), std::string::npos);
    EXPECT_NE(text.find("Score distribution"), std::string::npos);
    EXPECT_NE(text.find("Questions to look at again"), std::string::npos);
    EXPECT_EQ(text.find("Questions to look at again (continued)"), std::string::npos);
    EXPECT_NE(text.find("5 Tutorial Mode in progress"), std::string::npos);
    EXPECT_NE(text.find("2026-01-01"), std::string::npos);   // last saved
    // Without a learning record the report is as before, and says so.
    EXPECT_NE(text.find("Records:     0 of 8 students had a learning record, 0 statements"), std::string::npos);
    // sample_report never sets pacing, and the section must then be left out altogether, not
    // printed empty.
    EXPECT_EQ(text.find("=== Pacing"), std::string::npos);
}

TEST(TextReport, ThePacingGivesEachQuestionsMedianAndEachStudentsPassages) {
    const std::string text = written(write_text_report, paced_report());
    for (const std::string& line : lines_of(text)) EXPECT_LE(width_of(line), 80) << line;
    EXPECT_NE(text.find("Records:     3 of 8 students had a learning record, 226 statements"), std::string::npos);
    // The heading and its first sentence are matched as one string. The position found is also
    // where the later searches start, so a similar row in an earlier table cannot satisfy them.
    const std::size_t pacing = text.find("=== Pacing, from the learning records ===\n\n3 of 8 students had a learning");
    ASSERT_NE(pacing, std::string::npos);
    const std::vector<std::string> lines = lines_of(text.substr(pacing));
    // Question 5: 5, 6 and 7 seconds, the median 6; one of one in the tutorial needed a second try.
    const auto q5 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" 5 ", 0) == 0; });
    // Stops the test here if the row is missing, because the next line dereferences q5.
    ASSERT_NE(q5, lines.end()) << text.substr(pacing);
    // 16.7 is one right answer among the six completed tests. The three Test Mode times give 6.0;
    // with the tutorial's 9 seconds counted in, the median of 5, 6, 7 and 9 would be 6.5.
    EXPECT_EQ(*q5, " 5    16.7      3      6.0         1     100.0       0");
    // The first student's passages: 1 + ... + 15 = 120 seconds on passage 1, 2850 in all.
    EXPECT_NE(text.find("a-rather-long-folder-name     2:00\n", pacing), std::string::npos);
    // Passages 2 to 5 and the total. Passage 2 is 16 + ... + 30 = 345 seconds, or 5:45, and each
    // later passage adds 15 x 15 = 225 seconds, or 3:45. The total of 2850 seconds is 47:30.
    EXPECT_NE(text.find("5:45     9:30    13:15    17:00    47:30\n", pacing), std::string::npos);
}

TEST(CsvReport, QuotesFieldsAsRfc4180AndDefusesFormulas) {
    struct Case {
        std::string value, field;
    } fields[] = {{"plain", "plain"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\nlines", "\"two\nlines\""}};
    for (const Case& c : fields) EXPECT_EQ(csv_field(c.value), c.field);
    // A spreadsheet may run a cell that begins with one of these characters, so csv_text_field
    // puts an apostrophe in front. Names come from students, which is why the name column needs
    // this as well as quoting.
    for (const char* formula : {"=1+1", "+1", "-1", "@SUM(A1)", "\tx"}) EXPECT_EQ(csv_text_field(formula)[0], '\'');
    EXPECT_EQ(csv_text_field("Ann"), "Ann");

    const ClassReport report = sample_report();
    const auto students = read_csv(written(write_students_csv, report));
    ASSERT_EQ(students.size(), 9u);   // the header and eight students
    for (const auto& row : students) EXPECT_EQ(row.size(), students[0].size());
    EXPECT_EQ(students[0][1], "Name");
    bool quoted_name = false, defused = false;
    for (const auto& row : students) {
        // Read back, this name must equal the original exactly, while the formula on the next line
        // keeps its apostrophe as part of the data.
        quoted_name |= row[1] == "O'Neil, \"Pat\"";
        defused |= row[1] == "'=SUM(A1:A9)";
    }
    EXPECT_TRUE(quoted_name);
    EXPECT_TRUE(defused);
}

bool is_number(const std::string& cell) {
    if (cell.empty()) return false;
    std::size_t used = 0;
    try {
        std::stod(cell, &used);
    } catch (...) {
        return false;
    }
    // stod stops at the first character it cannot use, so the whole cell must have been consumed:
    // "12%" uses 2 of 3 characters and is refused. Text with no number at the front throws and is
    // caught above.
    return used == cell.size();
}

TEST(CsvReport, NumericColumnsHoldNumbersOnlyAndSayWhyOneIsEmpty) {
    const ClassReport report = paced_report();
    struct File {
        void (*write)(std::ostream&, const ClassReport&);
        // Counts the header too. Questions and scales appear once for the completed tests and once
        // for those in progress; the distribution has 76 rows for each group because totals run
        // from 0 to 75.
        std::size_t rows;
        std::vector<std::string> text_columns;   // the columns that are not numbers
    } files[] = {
        {write_questions_csv, 1 + 75 + 75,
         {"Group", "Key letters", "Item name", "Topic", "Very easy", "Very hard", "Negative discrimination",
          "Possible miskey: upper group prefers", "Possible miskey: rises with the score", "Distractor hardly chosen",
          "Weakens the test", "Not available because"}},
        {write_summary_csv, 1 + 9 + 9, {"Group", "Scale", "Not available because"}},
        {write_distribution_csv, 1 + 76 + 76, {"Group"}},
        {write_question_pacing_csv, 1 + 75, {}},
        {write_student_pacing_csv, 1 + 8, {"Group", "Name", "Account", "Folder", "Learning record"}},
    };
    for (const File& file : files) {
        const auto rows = read_csv(written(file.write, report));
        ASSERT_EQ(rows.size(), file.rows);
        const auto& header = rows[0];
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), header.size());
            for (std::size_t c = 0; c < header.size(); ++c) {
                // A column not listed in text_columns is held to be numeric, so a new text column
                // in one of these writers must be added to its list above.
                const bool text = std::find(file.text_columns.begin(), file.text_columns.end(), header[c]) !=
                                  file.text_columns.end();
                if (!text) {
                    EXPECT_TRUE(rows[r][c].empty() || is_number(rows[r][c])) << header[c] << ": " << rows[r][c];
                }
            }
        }
    }
    // The one test under way: no discrimination, and the reason beside it.
    const auto questions = read_csv(written(write_questions_csv, report));
    const auto& header = questions[0];
    // Finds a column by its heading, so the checks survive a change of column order. The heading
    // must exist: an absent one gives header.size(), which is past the row's last cell.
    const auto column = [&](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    // Row 0 is the header and rows 1 to 75 are the completed group, so row 76 is question 1 of the
    // group in progress.
    EXPECT_EQ(questions[76][0], "in progress");
    EXPECT_EQ(questions[76][column("Discrimination D")], "");
    EXPECT_EQ(questions[76][column("Not available because")], "1 finished test, and at least 5 are needed");
    EXPECT_EQ(questions[1][column("Discrimination D")], "");
    EXPECT_EQ(questions[1][column("Not available because")].rfind("D: the upper and lower 27 % groups", 0), 0u);
    EXPECT_TRUE(is_number(questions[1][column("Alpha if dropped")]));
}

TEST(CsvReport, ThePacingHasARowPerQuestionAndPerStudentWithOrWithoutARecord) {
    const auto questions = read_csv(written(write_question_pacing_csv, paced_report()));
    ASSERT_EQ(questions.size(), 76u);
    EXPECT_EQ(questions[0], (std::vector<std::string>{"Question", "Passage", "Facility % (tests completed)",
                                                      "Students timed", "Median seconds", "Tutorial students",
                                                      "Second try or hint", "Second try or hint %",
                                                      "Students reviewing"}));
    // The facility cell is compared with itself, so this row pins the other columns only; the text
    // report's test checks the 16.7.
    EXPECT_EQ(questions[5], (std::vector<std::string>{"5", "1", questions[5][2], "3", "6.0", "1", "1", "100.0", "0"}));
    // Question 75 took 75, 76 and 77 seconds.
    EXPECT_EQ(questions[75][4], "76.0");
    EXPECT_EQ(questions[75][7], "");   // no one in the tutorial: no share

    const auto students = read_csv(written(write_student_pacing_csv, paced_report()));
    ASSERT_EQ(students.size(), 9u);
    int with_record = 0;
    for (std::size_t r = 1; r < students.size(); ++r) {
        with_record += students[r][4] == "yes";
        if (students[r][4] == "no") {
            // The joined string is empty only if both cells are, so a student without a record
            // gets blanks and not zeros, which would read as time measured.
            EXPECT_EQ(students[r][5] + students[r][11], "");
        }
    }
    EXPECT_EQ(with_record, 3);
    EXPECT_EQ(students[1][4], "yes");
    EXPECT_EQ(students[1][6], "120.0");
    EXPECT_EQ(students[1][11], "2850.0");
}

TEST(CsvReport, TheGradebookHasARowPerStudentAndNoGradeWithoutAFinishedTest) {
    const auto rows = read_csv(written(write_gradebook_csv, sample_report()));
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Account", "Name", "Total", "Percent", "Usage / Mechanics (of 40)",
                                                 "Rhetorical Skills (of 35)", "Punctuation (of 15)",
                                                 "Grammar / Usage (of 15)", "Sentence Structure (of 10)",
                                                 "Strategy (of 12)", "Organization (of 12)", "Style (of 11)"}));
    int graded = 0, defused = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), rows[0].size());
        if (!rows[r][2].empty()) {
            ++graded;
            // The two section scores must add up to the total, as their 40 and 35 questions make
            // up the 75. Students without a finished test have an empty total and are passed over,
            // since stoi would throw on an empty cell.
            EXPECT_EQ(std::stoi(rows[r][4]) + std::stoi(rows[r][5]), std::stoi(rows[r][2]));
        }
        defused += rows[r][1] == "'=SUM(A1:A9)";
    }
    EXPECT_EQ(graded, 6);
    EXPECT_EQ(defused, 1);
}

TEST(StudentSheet, ShowsEachAnswerBesideTheKeyAndTheTopics) {
    const ClassReport report = sample_report();
    const AnalysisData key = fixture_data();
    FoundStudent found = find_student(report, key, "ann");   // the name, in any case
    ASSERT_EQ(found.sheets.size(), 1u) << found.problem;
    std::ostringstream text;
    write_student_sheet_text(text, found.sheets[0]);
    for (const std::string& line : lines_of(text.str())) EXPECT_LE(width_of(line), 80) << line;
    EXPECT_NE(text.str().find("Name:        Ann"), std::string::npos);
    EXPECT_NE(text.str().find("Usage / Mechanics"), std::string::npos);
    EXPECT_NE(text.str().find("skipped"), std::string::npos);
    int question_rows = 0;
    for (const std::string& line : lines_of(text.str()))
        if (line.find(" right") != std::string::npos || line.find(" wrong") != std::string::npos ||
            line.find(" skipped") != std::string::npos)
            ++question_rows;
    // Each line counts once, whichever of the three words it holds, so 75 also means that no
    // heading or summary line of the sheet contains one of them after a blank.
    EXPECT_EQ(question_rows, 75);

    std::ostringstream html;
    write_student_sheet_html(html, found.sheets[0]);
    EXPECT_NE(html.str().find("Student Sheet"), std::string::npos);
    EXPECT_EQ(html.str().find("<script"), std::string::npos);

    EXPECT_TRUE(find_student(report, key, "nobody").sheets.empty());
    // The folder label finds a student as well as the name does.
    EXPECT_EQ(find_student(report, key, "school/year-3/a-rather-long-folder-name").sheets.size(), 1u);
}

TEST(HtmlReport, EscapesEveryNameRunsNoScriptAndDrawsItsCharts) {
    const std::string html = written(write_html_report, sample_report());
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("O&#39;Neil, &quot;Pat&quot;"), std::string::npos);
    EXPECT_EQ(html.find("http://"), html.find("http://www.w3.org/2000/svg"));   // the SVG namespace, nothing to load
    int charts = 0;
    // Moving one character past each match keeps the loop from finding the same chart again.
    for (std::size_t at = 0; (at = html.find("<svg ", at)) != std::string::npos; ++at) ++charts;
    EXPECT_EQ(charts, 6);   // histogram, facility and choices, for the completed tests and the one under way
    EXPECT_NE(html.find("class=\"histogram\""), std::string::npos);
    EXPECT_NE(html.find("class=\"bar flagged\""), std::string::npos);
    EXPECT_NE(html.find("Questions to look at again"), std::string::npos);
    EXPECT_NE(html.find("Very hard: only"), std::string::npos);   // a flag's sentence
    EXPECT_NE(html.find("Cronbach&#39;s alpha"), std::string::npos);
    EXPECT_NE(html.find("Learning records: 0 of 8 students had a learning record"), std::string::npos);
    EXPECT_EQ(html.find("id=\"pacing\""), std::string::npos);
}

TEST(HtmlReport, ThePacingDrawsEachQuestionsTimeAgainstItsFacility) {
    const std::string html = written(write_html_report, paced_report());
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("http://"), html.find("http://www.w3.org/2000/svg"));
    const std::size_t section = html.find("<section id=\"pacing\">");
    // Must hold before the position is used: the searches below start from the section and then
    // from the chart, so that they count only what follows.
    ASSERT_NE(section, std::string::npos);
    const std::size_t chart = html.find("<svg class=\"pacing\"", section);
    ASSERT_NE(chart, std::string::npos);
    int points = 0;
    for (std::size_t at = chart; (at = html.find("<g class=\"point\">", at)) != std::string::npos; ++at) ++points;
    // One point for each question, since the three students with records were timed on all 75.
    EXPECT_EQ(points, 75);
    EXPECT_NE(html.find("Question 5: median 6.0 s over 3 students"), std::string::npos);
    EXPECT_NE(html.find("<table class=\"pacing-students\">"), std::string::npos);
    EXPECT_NE(html.find("47:30"), std::string::npos);
}

}  // namespace
}  // namespace zel::class_report
