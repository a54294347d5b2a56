// The class report's three outputs: the text fits 80 columns and pages its
// widest table, the CSV fields are quoted as spreadsheets read them, and the
// HTML page escapes every name and carries its charts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "class_report.h"
#include "csv_report.h"
#include "html_report.h"
#include "score_fixture.h"
#include "text_report.h"
#include "text_table.h"

namespace zel::class_report {
namespace {


// The fixture's key and items, through the reader the tool itself uses.
AnalysisData fixture_data() { return parse_analysis_data(zel::testing::key_file()).data; }

// Six finished tests (names as long as the course allows, long folder
// labels, names that need escaping), one under way, one tutorial.
ClassReport sample_report() {
    const char* names[] = {"Abcdefghijklmnopqrstuv", "<script>alert(1)</script>", "O'Neil, \"Pat\"",
                           "=SUM(A1:A9)", "Ann", "Bob", "Cy", "Di"};
    std::vector<StudentScores> students;
    for (int s = 0; s < 8; ++s) {
        StudentScores st;
        st.name = names[s];
        st.label = "school/year-" + std::to_string(s) + "/a-rather-long-folder-name";
        st.folder = "/srv/" + st.label;
        st.status = s < 6 ? 4 : s == 6 ? 1 : 5;
        for (int q = 0; q < 75; ++q) st.answers[q] = (q * 7 + s * 3) % 5 == 0 ? 9 : (q + s) % 4 + 1;
        students.push_back(st);
    }
    ClassReport r = make_class_report(students, fixture_data());
    r.key_file = "/usr/share/zel-english/course/ze_zel.dat";
    r.files_read = 8;
    return r;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A reader of RFC 4180 records, written apart from the writer.
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') records.back().back() += text[++i];
            else if (c == '"') quoted = false;
            else records.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            records.back().back() += c;
        }
    }
    if (records.back() == std::vector<std::string>(1)) records.pop_back();
    return records;
}

TEST(TextTable, PagesColumnsThatDoNotFitAndRepeatsTheKeyColumns) {
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}};
    for (int c = 0; c < 6; ++c) t.columns.push_back({"Column " + std::to_string(c) + std::string(8, '.'), true});
    t.rows.push_back({"1", "Ann", "a", "b", "c", "d", "e", "f"});
    std::ostringstream out;
    write_table(out, "Wide", t, 60);
    const std::string text = out.str();
    EXPECT_NE(text.find("Wide (continued)"), std::string::npos);
    int rows_of_ann = 0;
    for (const std::string& line : lines_of(text)) {
        EXPECT_LE(line.size(), 60u) << line;
        if (line.rfind(" 1  Ann", 0) == 0) ++rows_of_ann;
    }
    EXPECT_EQ(rows_of_ann, 3);
}

TEST(TextReport, FitsEightyColumnsAndSaysWhoCounts) {
    std::ostringstream out;
    write_text_report(out, sample_report());
    const std::string text = out.str();
    for (const std::string& line : lines_of(text)) {
        int width = 0;
        for (unsigned char c : line) width += (c & 0xC0) != 0x80;
        EXPECT_LE(width, 80) << line;
    }
    EXPECT_NE(text.find("Students:    8: 6 tests completed, 1 in progress, 1 not counted"), std::string::npos);
    EXPECT_NE(text.find("=== Tests completed: 6 students ==="), std::string::npos);
    EXPECT_NE(text.find("=== Tests in progress: 1 student ==="), std::string::npos);
    EXPECT_NE(text.find("D and r: not enough data (1 student; 5 are needed)."), std::string::npos);
    EXPECT_NE(text.find("Students (Tests completed) (continued)"), std::string::npos);
    EXPECT_NE(text.find("5 Tutorial Mode in progress"), std::string::npos);
}

TEST(CsvReport, QuotesFieldsAsRfc4180AndDefusesFormulas) {
    struct Case {
        std::string value, field;
    } fields[] = {{"plain", "plain"}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\nlines", "\"two\nlines\""}};
    for (const Case& c : fields) EXPECT_EQ(csv_field(c.value), c.field);
    for (const char* formula : {"=1+1", "+1", "-1", "@SUM(A1)", "\tx"}) EXPECT_EQ(csv_text_field(formula)[0], '\'');
    EXPECT_EQ(csv_text_field("Ann"), "Ann");

    const ClassReport report = sample_report();
    const auto students = read_csv(students_csv(report));
    ASSERT_EQ(students.size(), 9u);   // the header and eight students
    for (const auto& row : students) EXPECT_EQ(row.size(), students[0].size());
    EXPECT_EQ(students[0][1], "Name");
    bool quoted_name = false, defused = false;
    for (const auto& row : students) {
        quoted_name |= row[1] == "O'Neil, \"Pat\"";
        defused |= row[1] == "'=SUM(A1:A9)";
    }
    EXPECT_TRUE(quoted_name);
    EXPECT_TRUE(defused);

    const auto questions = read_csv(questions_csv(report));
    ASSERT_EQ(questions.size(), 1u + 75 + 75);   // the completed tests and the one under way
    EXPECT_EQ(questions[1][0], "completed");
    EXPECT_EQ(questions[76][0], "in progress");
    EXPECT_EQ(questions[76][10], "not enough data");
}

TEST(HtmlReport, EscapesEveryNameRunsNoScriptAndDrawsItsCharts) {
    const std::string html = html_report(sample_report());
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("O&#39;Neil, &quot;Pat&quot;"), std::string::npos);
    EXPECT_EQ(html.find("http://"), html.find("http://www.w3.org/2000/svg"));   // the SVG namespace, nothing to load
    int charts = 0;
    for (std::size_t at = 0; (at = html.find("<svg ", at)) != std::string::npos; ++at) ++charts;
    EXPECT_EQ(charts, 4);   // facility and choices, for the completed tests and the one under way
    EXPECT_NE(html.find("class=\"bar flagged\""), std::string::npos);
}

}  // namespace
}  // namespace zel::class_report
