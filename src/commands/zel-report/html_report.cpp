#include "html_report.h"

#include "report_format.h"
#include "score_file.h"
#include "svg_charts.h"

namespace zel::class_report {

namespace {

// Nothing may load from anywhere and nothing may run: the policy says so to
// the browser as well.
constexpr const char* page_head = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>ZEL ENGLISH - Class Report</title>
<style>
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { margin-top: 2em; border-bottom: 2px solid #3f6fa8; } h3 { margin-top: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; font-size: 0.9em; }
th, td { border: 1px solid #ccc; padding: 2px 6px; }
th { background: #eef2f7; text-align: left; }
td.name { white-space: nowrap; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
tr.flagged td { background: #fbeaea; }
.note { font-size: 0.85em; color: #555; }
svg { display: block; margin: 0.5em 0; }
@media print { h2 { page-break-before: always; } svg, table { page-break-inside: avoid; } }
</style>
</head>
<body>
)";

std::string cell(const std::string& content, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + html_escape(content) + "</td>";
}

std::string header_row(const std::vector<std::string>& headers) {
    std::string row = "<tr>";
    for (const std::string& h : headers) row += "<th>" + html_escape(h) + "</th>";
    return row + "</tr>\n";
}

std::string count_of(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The status by its code, its text as a tooltip: the section's heading says it in words.
std::string student_cells(std::size_t number, const StudentScores& s) {
    return cell(std::to_string(number), true) + "<td class=\"name\">" + html_escape(s.name) + "</td><td title=\"" + html_escape(s.folder) + "\">" +
           html_escape(s.label) + "</td><td class=\"n\" title=\"" + html_escape(progress_text(s.status)) + "\">" +
           std::to_string(s.status) + "</td>";
}

std::string student_table(const GroupAnalysis& g) {
    std::vector<std::string> headers = {"No", "Name", "Folder", "Status", "Right of 75", "Percent"};
    for (int t = 1; t <= topic_count; ++t) headers.push_back(topic_name(t) + " %");
    for (int i = 1; i <= item_count; ++i) headers.push_back(item_name(i) + " %");
    std::string html = "<table class=\"students\">\n" + header_row(headers);
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const StudentResult& r = g.results[s];
        html += "<tr>" + student_cells(s + 1, g.students[s]) + cell(std::to_string(r.counts.total_correct), true) +
                cell(fixed(r.percent, 1), true);
        for (int t = 1; t <= topic_count; ++t) html += cell(fixed(r.topic_percent[t], 1), true);
        for (int i = 1; i <= item_count; ++i) html += cell(fixed(r.item_percent[i], 1), true);
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string area_table(const GroupAnalysis& g) {
    std::string html = "<table class=\"areas\">\n" + header_row({"Topic / item", "Right answers", "Of", "Percent"});
    auto row = [&html](const std::string& name, int right, int asked, bool topic) {
        html += std::string("<tr>") + (topic ? "<th>" : "<td>&nbsp;&nbsp;") + html_escape(name) +
                (topic ? "</th>" : "</td>") + cell(std::to_string(right), true) + cell(std::to_string(asked), true) +
                cell(fixed(percent(right, asked), 1), true) + "</tr>\n";
    };
    for (int t = 1; t <= topic_count; ++t) {
        row(topic_name(t), g.topic_correct[t], g.topic_asked[t], true);
        for (int i = 1; i <= item_count; ++i)
            if (item_topic(i) == t) row(item_name(i), g.item_correct[i], g.item_asked[i], false);
    }
    return html + "</table>\n";
}

std::string optional_number(bool enough_data, const std::optional<float>& value) {
    if (!enough_data) return "not enough data";
    return value ? fixed(*value, 2) : "-";
}

std::string question_table(const GroupAnalysis& g) {
    std::vector<std::string> headers = {"Q", "Key", "Item", "Right %", "D", "r"};
    for (int c = 1; c <= choice_count; ++c) headers.push_back(choice_label(c) + std::string(" %"));
    for (const char* h : {"Skipped %", "Never reached %", "Flags"}) headers.push_back(h);
    std::string html = "<table class=\"questions\">\n" + header_row(headers);
    for (const QuestionAnalysis& q : g.questions) {
        std::string flags;
        for (const std::string& f : flag_descriptions(q)) flags += (flags.empty() ? "" : ", ") + f;
        html += std::string("<tr") + (q.flagged() ? " class=\"flagged\"" : "") + ">" +
                cell(std::to_string(q.question), true) + cell(choice_label(q.key)) + cell(item_name(q.item)) +
                cell(fixed(q.facility, 1), true) + cell(optional_number(g.enough_data, q.discrimination), true) +
                cell(optional_number(g.enough_data, q.point_biserial), true);
        for (int c = 1; c <= choice_count; ++c) html += cell(fixed(q.choice_percent[c], 1), true);
        html += cell(fixed(q.skipped_percent, 1), true) + cell(fixed(q.unreached_percent, 1), true) + cell(flags) +
                "</tr>\n";
    }
    return html + "</table>\n";
}

std::string group_notes(const GroupAnalysis& g) {
    std::string html = "<p class=\"note\">";
    if (g.enough_data) {
        html += "D is the share right in the upper group minus the share right in the lower group (" +
                count_of(g.groups.upper.size(), "student", "students") + " and " +
                count_of(g.groups.lower.size(), "student", "students") +
                ": the 27 % with the highest and the lowest totals, students with the same total as the last one "
                "taken kept together). r is the point-biserial correlation of the question with the rest of the "
                "score (&ldquo;-&rdquo; where either does not vary).";
    } else {
        html += "Discrimination (D and r): not enough data, " + count_of(g.students.size(), "student", "students") +
                " (at least " + std::to_string(analysis_limits.fewest_students) + " are needed).";
    }
    html += " Flags: very easy (over " + std::to_string(analysis_limits.very_easy_above) +
            " % right), very hard (under " + std::to_string(analysis_limits.very_hard_below) +
            " %), negative discrimination (D below 0), and a wrong choice that the upper group took more often than "
            "the key.</p>\n";
    return html;
}

std::string group_section(const GroupAnalysis& g, Group group, int status, const char* id) {
    const std::string title = group_title(group);
    std::string html = "<section id=\"" + std::string(id) + "\">\n<h2>" + html_escape(title) + ": " +
                       count_of(g.students.size(), "student", "students") + "</h2>\n<p class=\"note\">Status " +
                       std::to_string(status) + ", " + progress_text(status) + ".";
    if (group == Group::in_progress) html += " The questions not reached yet count as not right.";
    html += "</p>\n";
    if (g.students.empty()) return html + "</section>\n";
    const ScoreSummary& s = g.summary;
    html += "<p>Right answers: mean " + fixed(s.mean, 1) + " of 75 (" + fixed(s.mean * 100.0f / scored_questions, 1) +
            " %), median " + fixed(s.median, 1) + ", lowest " + std::to_string(s.lowest) + ", highest " +
            std::to_string(s.highest) + ".</p>\n";
    html += "<h3>Students</h3>\n" + student_table(g);
    html += "<h3>By topic and item</h3>\n" + area_table(g);
    html += "<h3>Share right on each question</h3>\n" + facility_chart(g);
    html += "<h3>Choices on each question</h3>\n" + choice_chart(g);
    html += "<h3>Questions</h3>\n" + group_notes(g) + question_table(g);
    return html + "</section>\n";
}

std::string not_counted_section(const std::vector<StudentScores>& students) {
    std::string html = "<section id=\"not-counted\">\n<h2>" + std::string(group_title(Group::not_counted)) + ": " +
                       count_of(students.size(), "student", "students") +
                       "</h2>\n<p class=\"note\">No test yet, or answers from the tutorial (hold the pointer on a "
                       "status for its text).</p>\n"
                       "<table class=\"students\">\n" + header_row({"No", "Name", "Folder", "Status"});
    for (std::size_t s = 0; s < students.size(); ++s) html += "<tr>" + student_cells(s + 1, students[s]) + "</tr>\n";
    return html + "</table>\n</section>\n";
}

}  // namespace

std::string html_escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string html_report(const ClassReport& report) {
    std::string html = page_head;
    html += "<h1>ZEL ENGLISH - Class Report</h1>\n<p>Answer key: " + html_escape(report.key_file) + "<br>\nScore files: " +
            std::to_string(report.files_read) + " read";
    if (report.files_skipped > 0) html += ", " + std::to_string(report.files_skipped) + " skipped";
    html += "<br>\nStudents: " + std::to_string(report.students()) + " (" +
            std::to_string(report.completed.students.size()) + " completed, " +
            std::to_string(report.in_progress.students.size()) + " in progress, " +
            std::to_string(report.not_counted.size()) + " not counted)</p>\n";
    html += group_section(report.completed, Group::completed, progress::test_completed, "completed");
    if (!report.in_progress.students.empty())
        html += group_section(report.in_progress, Group::in_progress, progress::test_in_progress, "in-progress");
    if (!report.not_counted.empty()) html += not_counted_section(report.not_counted);
    return html + "</body>\n</html>\n";
}

}  // namespace zel::class_report
