#include "text_report.h"

#include "printable_text.h"
#include "report_format.h"
#include "score_file.h"
#include "text_table.h"

namespace zel::class_report {

namespace {

constexpr int widest_label = 24;

// The Folder column: the label comes from folder names, which may hold
// any byte but '/' and NUL.
std::string folder_cell(const std::string& label) { return keep_end(printable_text(label), widest_label); }

// A column header of one or two lines: a long name is broken at its last blank.
std::string header_of(const std::string& name) {
    constexpr std::size_t longest_line = 12;
    const std::size_t blank = name.rfind(' ');
    if (name.size() <= longest_line || blank == std::string::npos) return name;
    return name.substr(0, blank) + "\n" + name.substr(blank + 1);
}

std::string count_of(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

TextTable student_table(const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}, {"Folder", false, false}, {"Right", true, false},
                 {"Percent", true, false}};
    for (int topic = 1; topic <= topic_count; ++topic) t.columns.push_back({header_of(topic_name(topic)), true, false});
    for (int item = 1; item <= item_count; ++item) t.columns.push_back({header_of(item_name(item)), true, false});
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const StudentResult& r = g.results[s];
        std::vector<std::string> row = {std::to_string(s + 1), g.students[s].name,
                                        folder_cell(g.students[s].label),
                                        std::to_string(r.counts.total_correct), fixed(r.percent, 1)};
        for (int topic = 1; topic <= topic_count; ++topic) row.push_back(fixed(r.topic_percent[topic], 1));
        for (int item = 1; item <= item_count; ++item) row.push_back(fixed(r.item_percent[item], 1));
        t.rows.push_back(std::move(row));
    }
    return t;
}

TextTable area_table(const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"Topic / item"}, {"Questions", true}, {"Right answers", true}, {"Of", true}, {"Percent", true}};
    auto add = [&t, &g](const std::string& name, int asked, int right) {
        const int per_student = g.students.empty() ? 0 : asked / static_cast<int>(g.students.size());
        t.rows.push_back({name, std::to_string(per_student), std::to_string(right), std::to_string(asked),
                          fixed(percent(right, asked), 1)});
    };
    for (int topic = 1; topic <= topic_count; ++topic) {
        add(topic_name(topic), g.topic_asked[topic], g.topic_correct[topic]);
        for (int item = 1; item <= item_count; ++item)
            if (item_topic(item) == topic) add("  " + item_name(item), g.item_asked[item], g.item_correct[item]);
    }
    return t;
}

std::string discrimination_cell(const std::optional<float>& value) { return value ? fixed(*value, 2) : "-"; }

TextTable question_table(const GroupAnalysis& g) {
    TextTable t;
    t.gap = 1;
    t.columns = {{"Q", true, true}, {"Key", false, true}, {"Item", true}, {"Right%", true}, {"D", true}, {"r", true}};
    for (int c = 1; c <= choice_count; ++c) t.columns.push_back({choice_label(c), true});
    t.columns.push_back({"Skip", true});
    t.columns.push_back({"Unr.", true});
    t.columns.push_back({"Flags"});
    for (const QuestionAnalysis& q : g.questions) {
        std::vector<std::string> row = {std::to_string(q.question), choice_label(q.key), std::to_string(q.item),
                                        fixed(q.facility, 1), discrimination_cell(q.discrimination),
                                        discrimination_cell(q.point_biserial)};
        for (int c = 1; c <= choice_count; ++c) row.push_back(fixed(q.choice_percent[c], 0));
        row.push_back(fixed(q.skipped_percent, 0));
        row.push_back(fixed(q.unreached_percent, 0));
        row.push_back(flag_letters(q));
        t.rows.push_back(std::move(row));
    }
    return t;
}

void write_question_notes(std::ostream& out, const GroupAnalysis& g) {
    out << "Right% is the share that chose the key; the choice columns (A/F .. D/J),\n"
           "Skip and Unr. (never reached) are shares of the students in percent.\n";
    if (g.enough_data) {
        out << "D: share right in the upper group minus the lower (" << g.groups.upper.size() << " and "
            << g.groups.lower.size() << " students, 27 % each\nwith ties at the edge kept together); "
               "r: point-biserial correlation with the\nrest of the score ('-' where either does not vary).\n";
    } else {
        out << "D and r: not enough data (" << count_of(static_cast<int>(g.students.size()), "student", "students")
            << "; " << analysis_limits.fewest_students << " are needed).\n";
    }
    out << "Items:";
    for (int item = 1; item <= item_count; ++item) {
        // Each topic's items on a line of their own.
        if (item > 1 && item_topic(item) != item_topic(item - 1)) out << "\n      ";
        out << " " << item << " " << item_name(item) << (item < item_count ? "," : "");
    }
    out << "\nFlags: E very easy (over " << analysis_limits.very_easy_above << " % right), H very hard (under "
        << analysis_limits.very_hard_below << " %),\n       N negative discrimination (D below 0),\n"
        << "       U:X the upper group chose X more often than the key.\n\n";
}

void write_flagged(std::ostream& out, const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"Q", true}, {"Right%", true}, {"Flags"}};
    for (const QuestionAnalysis& q : g.questions) {
        std::string flags;
        for (const std::string& flag : flag_descriptions(q)) flags += (flags.empty() ? "" : ", ") + flag;
        if (!flags.empty()) t.rows.push_back({std::to_string(q.question), fixed(q.facility, 1), flags});
    }
    if (t.rows.empty()) out << "Questions to look at again: none\n\n";
    else write_table(out, "Questions to look at again", t);
}

void write_group(std::ostream& out, const GroupAnalysis& g, Group group) {
    const std::string title = group_title(group);
    const int n = static_cast<int>(g.students.size());
    out << "=== " << title << ": " << count_of(n, "student", "students") << " ===\n\n";
    if (n == 0) return;
    const ScoreSummary& s = g.summary;
    out << "Right answers: mean " << fixed(s.mean, 1) << " of " << scored_questions << " ("
        << fixed(s.mean * 100.0f / scored_questions, 1) << " %), median " << fixed(s.median, 1) << ", lowest "
        << s.lowest << ", highest " << s.highest << "\n\n";
    write_table(out, "Students (" + title + ")", student_table(g));
    write_table(out, "By topic and item, the class as a whole", area_table(g));
    write_table(out, "Questions (" + title + ")", question_table(g));
    write_question_notes(out, g);
    // Questions not reached yet count as not right, so in tests under way
    // the later ones would all be "very hard": only finished tests are listed.
    if (group == Group::completed) write_flagged(out, g);
    else out << "In tests under way the questions not reached yet count as not right.\n\n";
}

void write_not_counted(std::ostream& out, const std::vector<StudentScores>& students) {
    if (students.empty()) return;
    out << "=== " << group_title(Group::not_counted) << ": " << count_of(static_cast<int>(students.size()), "student", "students")
        << " (no test yet, or tutorial answers) ===\n\n";
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}, {"Folder"}, {"Status"}};
    for (std::size_t s = 0; s < students.size(); ++s)
        t.rows.push_back({std::to_string(s + 1), students[s].name, folder_cell(students[s].label),
                          std::to_string(students[s].status) + " " + progress_text(students[s].status)});
    write_table(out, "Students (" + std::string(group_title(Group::not_counted)) + ")", t);
}

}  // namespace

void write_text_report(std::ostream& out, const ClassReport& report) {
    out << "ZEL ENGLISH - Class Report\n\n"
        << "Answer key:  " << printable_text(report.key_file) << "\n"
        << "Score files: " << report.files_read << " read";
    if (report.files_skipped > 0) out << ", " << report.files_skipped << " skipped (named on standard error)";
    out << "\nStudents:    " << report.students() << ": " << report.completed.students.size() << " tests completed, "
        << report.in_progress.students.size() << " in progress, " << report.not_counted.size() << " not counted\n\n";
    write_group(out, report.completed, Group::completed);
    if (!report.in_progress.students.empty()) write_group(out, report.in_progress, Group::in_progress);
    write_not_counted(out, report.not_counted);
}

}  // namespace zel::class_report
