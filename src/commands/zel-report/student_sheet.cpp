/*
 * Builds one student's sheet and prints it as plain text or as HTML. find_student looks the
 * student up in the report and scores the answers against the key; both writers take the resulting
 * sheet and draw their rows from the same helpers, so the two forms show the same figures. A sheet
 * points at a student inside the report, so the report must outlive it and its student lists must
 * not change meanwhile.
 */
#include "student_sheet.h"

#include <functional>

#include "html_report.h"
#include "report_format.h"
#include "score_file.h"
#include "text_table.h"

namespace zel::class_report {

namespace {

constexpr int questions_per_column = 25;

// Folds only the ASCII letters A to Z. Other bytes, such as those of accented letters in UTF-8,
// must match exactly, so "ANN" equals "ann" but "É" does not equal "é".
bool same_folded(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Every student with the group each is in.
void for_each_student(const ClassReport& report, const std::function<void(const StudentScores&, Group)>& each) {
    // The callback gets references to the report's own elements, not copies, which is what lets
    // find_student keep their addresses.
    for (const StudentScores& s : report.completed.students) each(s, Group::completed);
    for (const StudentScores& s : report.in_progress.students) each(s, Group::in_progress);
    for (const StudentScores& s : report.not_counted) each(s, Group::not_counted);
}

// The answer given; the result column says when there was none.
std::string answer_text(int code) { return code >= 1 && code <= choice_count ? choice_label(code) : "-"; }

// The code is tested before the key, so an unanswered question is never called wrong: with key 2,
// code 2 is "right", 3 is "wrong", 9 is "skipped" and 0 is "not reached".
std::string result_text(int code, int key) {
    if (code >= 1 && code <= choice_count) return code == key ? "right" : "wrong";
    return code == 9 ? "skipped" : "not reached";
}

// One line of the score table, either a topic (or the whole test) or an item below it. `item`
// stays 0 on topic rows, and the HTML writer uses that to decide whether to print a number.
struct AreaRow {
    std::string name;
    int right, questions;
    bool topic;
    int item = 0;   // the item's number, which the question tables give
};

// Rows come out as the whole test, then each topic followed directly by its own items. Topics and
// items are numbered from 1, and the count arrays are indexed by those numbers without a shift.
std::vector<AreaRow> area_rows(const StudentSheet& sheet) {
    const AnalysisCounts& c = sheet.result.counts;
    std::vector<AreaRow> rows = {{"Whole test", c.total_correct, scored_questions, true}};
    for (int t = 1; t <= topic_count; ++t) {
        rows.push_back({topic_name(t), c.topic_correct_count[t], c.topic_question_count[t], true});
        for (int i = 1; i <= item_count; ++i)
            if (item_topic(i) == t) rows.push_back({item_name(i), c.item_correct_count[i], c.item_question_count[i], false, i});
    }
    return rows;
}

// `what` holds a bare pointer, so it must be given text that lives on, as the string literals in
// identity do.
struct IdentityRow {
    const char* what;
    std::string value;
};

std::vector<IdentityRow> identity(const StudentSheet& sheet) {
    const StudentScores& s = *sheet.student;
    const AnalysisCounts& c = sheet.result.counts;
    return {{"Name", s.name},
            {"Account", s.label},
            {"Folder", s.folder},
            {"Status", std::to_string(s.status) + " " + progress_text(s.status)},
            {"Last saved", time_text(s.saved)},
            {"Right", std::to_string(c.total_correct) + " of " + std::to_string(scored_questions) + " (" +
                          fixed(sheet.result.percent, 1) + " %)"}};
}

}  // namespace

// A result counts as found only when `sheets` has exactly one entry; with none or several,
// `problem` is filled in and `sheets` still holds what matched.
FoundStudent find_student(const ClassReport& report, const AnalysisData& key, const std::string& wanted) {
    FoundStudent found;
    // The closest way of naming that fits anyone wins: label, then path, then name.
    const std::function<bool(const StudentScores&)> ways[] = {
        [&](const StudentScores& s) { return s.label == wanted; },
        [&](const StudentScores& s) { return s.folder == wanted || s.file == wanted; },
        [&](const StudentScores& s) { return same_folded(s.name, wanted); },
    };
    // Each way is tried on all students before the next. If "ann" is one student's label and
    // another's name, only the first is returned, because the search stops after the label pass.
    for (const auto& fits : ways) {
        for_each_student(report, [&](const StudentScores& s, Group group) {
            // Scoring is done only for students that fit. The sheet takes the student's address
            // but its own copy of the key.
            if (fits(s)) found.sheets.push_back({&s, group, score_student(s, key), key});
        });
        if (!found.sheets.empty()) break;
    }
    if (found.sheets.empty()) {
        found.problem = "no student '" + wanted + "' (give the account, the folder or the name as the report shows it)";
    } else if (found.sheets.size() > 1) {
        found.problem = "'" + wanted + "' fits " + std::to_string(found.sheets.size()) + " students:";
        for (const StudentSheet& sheet : found.sheets) found.problem += "\n  " + sheet.student->label + "  " + sheet.student->folder;
        found.problem += "\ngive one of the accounts or folders instead";
    }
    return found;
}

void write_student_sheet_text(std::ostream& out, const StudentSheet& sheet) {
    const StudentScores& s = *sheet.student;
    out << "ZEL ENGLISH - Student Sheet\n\n";
    for (const IdentityRow& row : identity(sheet)) {
        // Labels are padded to 13 characters: "Name:" gets 8 spaces and the longest, "Last
        // saved:", gets 2. A label of more than 12 characters would make the unsigned subtraction
        // wrap.
        const std::string what = std::string(row.what) + ":";
        out << what << std::string(13 - what.size(), ' ') << keep_end(row.value, page_width - 13) << "\n";
    }
    if (group_of(s.status) == Group::in_progress) out << "(a test under way: the questions not reached count as not right)\n";
    out << "\n";

    TextTable areas;
    areas.columns = {{"Topic / item"}, {"Right", true}, {"Of", true}, {"Percent", true}};
    // Items are set two spaces in, so they read as parts of the topic above them.
    for (const AreaRow& row : area_rows(sheet))
        areas.rows.push_back({(row.topic ? "" : "  ") + row.name, std::to_string(row.right),
                              std::to_string(row.questions), fixed(percent(row.right, row.questions), 1)});
    write_table(out, "By topic and item", areas);

    TextTable questions;
    questions.columns = {{"Q", true, true}, {"Item"}, {"Answer"}, {"Key"}, {"Result"}};
    for (int q = 1; q <= scored_questions; ++q) {
        // Questions are numbered from 1 but stored from 0, so question 1 is at index 0 in the
        // answers, the key and the item list alike.
        const int code = s.answers[static_cast<std::size_t>(q - 1)];
        const int key = sheet.key.answer_key[static_cast<std::size_t>(q - 1)];
        questions.rows.push_back({std::to_string(q), item_name(sheet.key.question_items[static_cast<std::size_t>(q - 1)]),
                                  answer_text(code), choice_label(key), result_text(code, key)});
    }
    write_table(out, "Questions", questions);
    out << "A question's choices are lettered A B C D or F G H J: A/F is the first,\nD/J the fourth.\n";
}

void write_student_sheet_html(std::ostream& out, const StudentSheet& sheet) {
    const StudentScores& s = *sheet.student;
    write_html_head(out, "ZEL ENGLISH - Student Sheet: " + s.name);
    // One page of A4 or Letter: at most 180 mm wide and 249 mm high.
    out << "<style>\nbody { margin: 0; max-width: 180mm; font-size: 10pt; }\n"
           "h1 { font-size: 1.3em; margin: 0 0 0.5em 0; } h2 { font-size: 1.1em; margin: 0.8em 0 0.3em 0; }\n"
           ".sheet-top, .sheet-questions { display: flex; gap: 4mm; align-items: flex-start; }\n"
           ".sheet-top table, .sheet-questions table { font-size: 8.5pt; margin: 0; }\n"
           ".sheet-top th, .sheet-top td, .sheet-questions th, .sheet-questions td { padding: 1px 4px; }\n"
           "td.right { color: #1e7b34; } td.wrong { color: #b03a2e; font-weight: bold; }\n"
           "@media print { h2 { page-break-before: auto; } }\n</style>\n";
    out << "<h1>ZEL ENGLISH - Student Sheet</h1>\n<div class=\"sheet-top\">\n<table class=\"small identity\">\n";
    // The values can hold a name typed by a student or a path and are escaped; the headings are
    // fixed text from identity and go out as they are.
    for (const IdentityRow& row : identity(sheet))
        out << "<tr><th>" << row.what << "</th><td>" << html_escape(row.value) << "</td></tr>\n";
    out << "</table>\n";
    if (group_of(s.status) == Group::in_progress)
        out << "<p class=\"note\">A test under way: the questions not reached count as not right.</p>\n";
    out << "<table class=\"small areas\">\n<tr><th>Topic / item</th><th>Right</th>"
           "<th>Of</th><th>Percent</th></tr>\n";
    // Item rows carry their number before the name, since the question tables below show just the
    // number to stay narrow. Topic rows have item 0 and show the name alone.
    for (const AreaRow& row : area_rows(sheet))
        out << "<tr>" << (row.topic ? "<th>" : "<td>&nbsp;&nbsp;") << html_escape(row.item > 0 ? std::to_string(row.item) + " " + row.name : row.name)
            << (row.topic ? "</th>" : "</td>") << "<td class=\"n\">" << row.right << "</td><td class=\"n\">"
            << row.questions << "</td><td class=\"n\">" << fixed(percent(row.right, row.questions), 1)
            << "</td></tr>\n";
    out << "</table>\n</div>\n<h2>Questions</h2>\n<div class=\"sheet-questions\">\n";
    // The 75 questions become three tables side by side, starting at 1, 26 and 51. The second test
    // in the inner loop would cut the last table short if the count were not a multiple of 25.
    for (int first = 1; first <= scored_questions; first += questions_per_column) {
        out << "<table class=\"small questions\">\n<tr><th>Q</th><th>Item</th><th>Answer</th><th>Key</th>"
               "<th>Result</th></tr>\n";
        for (int q = first; q < first + questions_per_column && q <= scored_questions; ++q) {
            const int code = s.answers[static_cast<std::size_t>(q - 1)];
            const int key = sheet.key.answer_key[static_cast<std::size_t>(q - 1)];
            // The result serves as both cell text and style choice. Skipped and unreached
            // questions also take the "wrong" class, so they share its colour.
            const std::string result = result_text(code, key);
            out << "<tr><td class=\"n\">" << q << "</td><td class=\"n\">"
                << sheet.key.question_items[static_cast<std::size_t>(q - 1)] << "</td><td>"
                << html_escape(answer_text(code)) << "</td><td>" << choice_label(key) << "</td><td class=\""
                << (result == "right" ? "right" : "wrong") << "\">" << result << "</td></tr>\n";
        }
        out << "</table>\n";
    }
    out << "</div>\n<p class=\"note\">A question's choices are lettered A B C D or F G H J: A/F is the first, D/J "
           "the fourth.</p>\n";
    write_html_end(out);
}

}  // namespace zel::class_report
