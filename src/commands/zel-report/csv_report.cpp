#include "csv_report.h"

#include "report_format.h"
#include "score_file.h"

namespace zel::class_report {

namespace {

const char* group_code(Group group) {
    switch (group) {
    case Group::completed: return "completed";
    case Group::in_progress: return "in progress";
    case Group::not_counted: return "not counted";
    }
    return "";
}

std::string yes_no(bool value) { return value ? "yes" : "no"; }

std::string optional_cell(bool enough_data, const std::optional<float>& value, int decimals) {
    if (!enough_data) return "not enough data";
    return value ? fixed(*value, decimals) : "";
}

std::vector<std::string> student_identity(const StudentScores& s, Group group) {
    return {group_code(group), csv_text_field(s.name), csv_text_field(s.label), csv_text_field(s.folder),
            std::to_string(s.status), progress_text(s.status)};
}

void add_group_students(std::string& csv, const GroupAnalysis& g, Group group) {
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const StudentResult& r = g.results[s];
        std::vector<std::string> fields = student_identity(g.students[s], group);
        fields.push_back(std::to_string(r.counts.total_correct));
        fields.push_back(fixed(r.percent, 1));
        for (int t = 1; t <= topic_count; ++t) fields.push_back(fixed(r.topic_percent[t], 1));
        for (int i = 1; i <= item_count; ++i) fields.push_back(fixed(r.item_percent[i], 1));
        csv += csv_line(fields);
    }
}

void add_group_questions(std::string& csv, const GroupAnalysis& g, Group group) {
    for (const QuestionAnalysis& q : g.questions) {
        std::vector<std::string> fields = {group_code(group), std::to_string(q.question), std::to_string(q.key),
                                           choice_label(q.key), std::to_string(q.item), item_name(q.item),
                                           topic_name(item_topic(q.item)), std::to_string(q.students),
                                           std::to_string(q.right), fixed(q.facility, 1),
                                           optional_cell(g.enough_data, q.discrimination, 3),
                                           optional_cell(g.enough_data, q.point_biserial, 3)};
        for (int c = 1; c <= choice_count; ++c) fields.push_back(fixed(q.choice_percent[c], 1));
        fields.push_back(fixed(q.skipped_percent, 1));
        fields.push_back(fixed(q.unreached_percent, 1));
        fields.push_back(yes_no(q.very_easy));
        fields.push_back(yes_no(q.very_hard));
        fields.push_back(yes_no(q.negative_discrimination));
        std::string prefers;
        for (int c : q.upper_prefers) prefers += (prefers.empty() ? "" : " ") + std::string(choice_label(c));
        fields.push_back(prefers);
        csv += csv_line(fields);
    }
}

}  // namespace

std::string csv_field(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string csv_text_field(const std::string& untrusted_text) {
    if (!untrusted_text.empty() && std::string("=+-@\t\r").find(untrusted_text[0]) != std::string::npos)
        return "'" + untrusted_text;
    return untrusted_text;
}

std::string csv_line(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csv_field(fields[i]);
    return line + "\r\n";
}

std::string students_csv(const ClassReport& report) {
    std::vector<std::string> header = {"Group", "Name", "Folder label", "Folder", "Status", "Status text",
                                       "Right of 75", "Percent"};
    for (int t = 1; t <= topic_count; ++t) header.push_back(topic_name(t) + " %");
    for (int i = 1; i <= item_count; ++i) header.push_back(item_name(i) + " %");
    std::string csv = csv_line(header);
    add_group_students(csv, report.completed, Group::completed);
    add_group_students(csv, report.in_progress, Group::in_progress);
    // Every row has every field (RFC 4180): the scores of those not counted are empty.
    for (const StudentScores& s : report.not_counted) {
        std::vector<std::string> fields = student_identity(s, Group::not_counted);
        fields.resize(header.size());
        csv += csv_line(fields);
    }
    return csv;
}

std::string questions_csv(const ClassReport& report) {
    std::vector<std::string> header = {"Group", "Question", "Key", "Key letters", "Item", "Item name", "Topic",
                                       "Students", "Right", "Facility %", "Discrimination D", "Point-biserial r"};
    for (int c = 1; c <= choice_count; ++c) header.push_back(std::string("Chose ") + choice_label(c) + " %");
    for (const char* h : {"Skipped %", "Unreached %", "Very easy", "Very hard", "Negative discrimination",
                          "Upper group prefers"})
        header.push_back(h);
    std::string csv = csv_line(header);
    add_group_questions(csv, report.completed, Group::completed);
    if (!report.in_progress.students.empty()) add_group_questions(csv, report.in_progress, Group::in_progress);
    return csv;
}

}  // namespace zel::class_report
