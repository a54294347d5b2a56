/*
 * Writes the class report as one HTML page that needs no other file: the styles sit in its head
 * and the charts are SVG in its body. write_html_report sets the order and calls one writer per
 * section; a section's writer sends markup straight to the stream and closes the tags it opened.
 * The figures come ready from the analysis, apart from a few percentages formed on the spot. Plain
 * text is escaped as it is written, mostly by cell and header_row, while the row helpers and
 * charts return markup that must not be escaped again.
 */
#include "html_report.h"

#include "report_format.h"
#include "score_file.h"
#include "svg_charts.h"

namespace zel::class_report {

namespace {

// Nothing may load from anywhere and nothing may run: the policy says so to
// the browser as well. The margins fit the narrower and the shorter of A4
// and Letter, so a page prints on either.
constexpr const char* page_style = R"(<style>
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.5em; } h2 { margin-top: 2em; border-bottom: 2px solid #3f6fa8; } h3 { margin-top: 1.5em; }
table { border-collapse: collapse; margin: 0.5em 0; font-size: 0.9em; }
th, td { border: 1px solid #ccc; padding: 2px 6px; }
th { background: #eef2f7; text-align: left; }
td.name, table.students td:nth-child(6) { white-space: nowrap; }
table.students td:nth-child(4) { font-size: 0.8em; }
td.n, table.students td:nth-child(1), table.students td:nth-child(n+7) { text-align: right; font-variant-numeric: tabular-nums; }
tr.flagged td { background: #fbeaea; }
td.key { font-weight: bold; }
.note { font-size: 0.85em; color: #555; }
.flag-note { margin: 0.3em 0 1em 0; }
.flag-note li { margin: 0.2em 0; }
svg { display: block; margin: 0.5em 0; max-width: 100%; height: auto; }
@page { margin: 15mm; }
@media print { body { margin: 0; } h2 { page-break-before: always; } svg, table.small { page-break-inside: avoid; } }
</style>
)";

// Escapes its content, so callers pass plain text; markup given to it would show as text on the
// page. Cells that need another class or a tooltip are therefore written by hand. With `number`
// set the cell gets the class that the stylesheet aligns to the right.
std::string cell(const std::string& content, bool number = false) {
    return std::string(number ? "<td class=\"n\">" : "<td>") + html_escape(content) + "</td>";
}

// Returns a whole row with its own tags, unlike student_cells, which leaves the row's tags to its
// caller.
std::string header_row(const std::vector<std::string>& headers) {
    std::string row = "<tr>";
    for (const std::string& h : headers) row += "<th>" + html_escape(h) + "</th>";
    return row + "</tr>\n";
}

// Zero takes the plural, as in "0 students"; just 1 takes the singular.
std::string count_of(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The page shows a missing figure as "-", where the CSV files leave the cell empty.
std::string dash(const std::optional<double>& value, int decimals) { return fixed(value, decimals, "-"); }

// The status by its code, its text as a tooltip: the section's heading says it in words.
std::string student_cells(std::size_t number, const StudentScores& s) {
    // Six cells that must match the first six headers of the two tables that use them. The
    // stylesheet finds columns of these tables by position: 1 is aligned right, 4 is set smaller,
    // 6 does not wrap, and from 7 on the cells count as numbers. A column added or moved here
    // needs those rules moved too.
    return "<td>" + std::to_string(number) + "</td><td class=\"name\">" + html_escape(s.name) + "</td><td>" +
           html_escape(s.label) + "</td><td>" + html_escape(s.folder) + "</td><td title=\"" +
           html_escape(progress_text(s.status)) + "\">" + std::to_string(s.status) + "</td><td>" +
           html_escape(time_text(s.saved)) + "</td>";
}

// students and results are walked by one index and must keep the same order. The score cells carry
// no class, because the rule for column 7 onwards already aligns them. The number in the first
// column restarts at 1 in each group.
void write_student_table(std::ostream& out, const GroupAnalysis& g) {
    std::vector<std::string> headers = {"No", "Name", "Account", "Folder", "Status", "Last saved", "Right of 75",
                                        "Percent"};
    for (int t = 1; t <= topic_count; ++t) headers.push_back(topic_name(t) + " %");
    for (int i = 1; i <= item_count; ++i) headers.push_back(item_name(i) + " %");
    out << "<table class=\"students\">\n" << header_row(headers);
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const StudentResult& r = g.results[s];
        out << "<tr>" << student_cells(s + 1, g.students[s]) << "<td>" << r.counts.total_correct << "</td><td>"
            << fixed(r.percent, 1) << "</td>";
        for (int t = 1; t <= topic_count; ++t) out << "<td>" << fixed(r.topic_percent[t], 1) << "</td>";
        for (int i = 1; i <= item_count; ++i) out << "<td>" << fixed(r.item_percent[i], 1) << "</td>";
        out << "</tr>\n";
    }
    out << "</table>\n";
}

// name and meaning are bare pointers, meant for string literals that live as long as the program;
// text built at run time belongs in value, which owns its copy.
struct StatisticRow {
    const char* name;
    std::string value;
    const char* meaning;
};

// Has two parts: four rows that make sense for a group of any size above zero, and seven about
// spread and reliability that need enough students. A mean of 45 gives "45.00 of 75 (60.0 %)",
// from 45 x 100 / 75.
void write_test_statistics(std::ostream& out, const GroupAnalysis& g) {
    const ScaleStatistics& s = g.test;
    std::vector<StatisticRow> rows = {
        {"Tests", std::to_string(s.students), "the score files counted in this group."},
        {"Mean", fixed(s.mean, 2) + " of 75 (" + fixed(s.mean * 100 / scored_questions, 1) + " %)",
         "the average number of right answers."},
        {"Median", fixed(s.median, 1), "the middle score: half the students have at most this many right."},
        {"Lowest and highest", std::to_string(s.lowest) + " and " + std::to_string(s.highest), ""},
    };
    // Below the limit these rows are left out altogether and the note under the table gives the
    // reason. With enough students a single figure can still be unset and show "-"; the interval
    // then depends on alpha, so that one dash appears and not a dash for each end.
    if (g.enough_data) {
        std::vector<StatisticRow> spread = {
            {"Standard deviation", dash(s.sd, 2),
             "how far the scores typically lie from the mean (computed with n - 1)."},
            {"Skewness", dash(s.skewness, 3),
             "below 0: most scores are high, with a tail of low ones; above 0: the other way round; near 0: "
             "balanced."},
            {"Kurtosis", dash(s.kurtosis, 3),
             "excess kurtosis (0 for a normal curve): above 0 a sharper peak with longer tails, below 0 a flatter "
             "spread."},
            {"Cronbach's alpha (KR-20)", dash(s.alpha, 3),
             "how consistently the questions measure the same thing: about 0.7 or more is usual for a class test, "
             "0.8 or more is good. Counts the questions whose answers vary."},
            {"95 % interval of alpha",
             s.alpha ? dash(s.alpha_low, 3) + " to " + dash(s.alpha_high, 3) : std::string("-"),
             "Feldt's interval: the true alpha lies in it 19 times in 20; fewer students give a wider interval."},
            {"Standard error of measurement (SEM)", dash(s.sem, 2),
             "SD x the root of (1 - alpha): by chance alone a student's score lies about this many right answers "
             "from the true one, two times in three."},
            {"Error ratio", s.error_ratio ? fixed(*s.error_ratio, 1) + " %" : std::string("-"),
             "100 x the root of (1 - alpha): the share of the spread of scores that is chance rather than real "
             "differences; under 50 % is satisfactory."},
        };
        rows.insert(rows.end(), spread.begin(), spread.end());
    }
    out << "<table class=\"small statistics\">\n" << header_row({"Figure", "Value", "What it says"});
    // The values pass cell as numbers, the explanations as text; an empty explanation still gets
    // its cell, so the row keeps three columns.
    for (const StatisticRow& r : rows)
        out << "<tr><th>" << html_escape(r.name) << "</th>" << cell(r.value, true) << cell(r.meaning) << "</tr>\n";
    out << "</table>\n";
    if (!g.enough_data)
        out << "<p class=\"note\">Spread, shape and reliability: not available (" << html_escape(g.not_enough_data)
            << ").</p>\n";
}

void write_scale_table(std::ostream& out, const GroupAnalysis& g) {
    out << "<table class=\"small scales\">\n"
        << header_row({"Topic / item", "Questions", "Mean", "SD", "Alpha", "Percent right"});
    // Depth 0 writes the name as a heading cell, for the test and the topics; depth 1 writes an
    // indented plain cell, for an item under its topic. The indent is written outside html_escape,
    // which would turn its ampersands into visible text.
    auto row = [&out](const std::string& name, const ScaleStatistics& s, float percent_right, int depth) {
        out << "<tr>" << (depth == 0 ? "<th>" : "<td>&nbsp;&nbsp;") << html_escape(name)
            << (depth == 0 ? "</th>" : "</td>") << cell(std::to_string(s.questions), true)
            << cell(fixed(s.mean, 2), true) << cell(dash(s.sd, 2), true) << cell(dash(s.alpha, 3), true)
            << cell(fixed(percent_right, 1), true) << "</tr>\n";
    };
    // The share for the whole test is formed here from the sums of both topics, so each topic
    // weighs by its questions asked. With 30 right of 50 and 40 right of 150 it is 70 of 200, or
    // 35 %, while the mean of the two percentages would be about 43 %. It counts on topics 1 and 2
    // being the whole test.
    row("Whole test", g.test, percent(g.topic_correct[1] + g.topic_correct[2], g.topic_asked[1] + g.topic_asked[2]), 0);
    for (int t = 1; t <= topic_count; ++t) {
        row(topic_name(t), g.topics[t], g.topic_percent[t], 0);
        // The six items are scanned again for each topic and kept where they belong to it, so the
        // items need not be numbered topic by topic.
        for (int i = 1; i <= item_count; ++i)
            if (item_topic(i) == t) row(item_name(i), g.items[i], g.item_percent[i], 1);
    }
    out << "</table>\n";
}

void write_question_table(std::ostream& out, const GroupAnalysis& g) {
    out << "<table class=\"questions\">\n"
        << header_row({"Q", "Key", "Item", "Right %", "SD", "D", "r", "Efficiency %", "Alpha without", "Flags"});
    for (const QuestionAnalysis& q : g.questions) {
        std::string flags;
        // The separator goes before each description but the first, so a question without flags
        // leaves the cell empty. The tint of the row comes from flagged(), the words from
        // flag_descriptions.
        for (const std::string& f : flag_descriptions(q)) flags += (flags.empty() ? "" : "; ") + f;
        out << "<tr" << (q.flagged() ? " class=\"flagged\"" : "") << ">" << cell(std::to_string(q.question), true)
            << cell(choice_label(q.key)) << cell(item_name(q.item)) << cell(fixed(q.facility, 1), true)
            << cell(dash(q.sd, 2), true) << cell(dash(q.discrimination, 2), true)
            << cell(dash(q.point_biserial, 2), true) << cell(dash(q.efficiency, 1), true)
            << cell(dash(q.alpha_if_dropped, 3), true) << cell(flags) << "</tr>\n";
    }
    out << "</table>\n";
}

// Shows for each choice its share with the correlation in brackets, such as "62.5 (0.31)", or
// "62.5 (-)" where the correlation is unset. The key's column differs from row to row, so it is
// marked per cell.
void write_choice_table(std::ostream& out, const GroupAnalysis& g) {
    std::vector<std::string> headers = {"Q", "Key"};
    for (int c = 1; c <= choice_count; ++c) headers.push_back(std::string(choice_label(c)) + " % (r)");
    headers.push_back("Skipped %");
    headers.push_back("Never reached %");
    out << "<table class=\"choices\">\n" << header_row(headers);
    for (const QuestionAnalysis& q : g.questions) {
        out << "<tr>" << cell(std::to_string(q.question), true) << cell(choice_label(q.key));
        for (int c = 1; c <= choice_count; ++c) {
            const std::string text = fixed(q.choice_percent[c], 1) + " (" + dash(q.choice_r[c], 2) + ")";
            // Written by hand because cell has no class for the key; the class "n" stays beside it
            // to keep the number aligned right.
            out << (c == q.key ? "<td class=\"n key\">" : "<td class=\"n\">") << html_escape(text) << "</td>";
        }
        out << cell(fixed(q.skipped_percent, 1), true) << cell(fixed(q.unreached_percent, 1), true) << "</tr>\n";
    }
    out << "</table>\n";
}

void write_question_notes(std::ostream& out, const GroupAnalysis& g) {
    out << "<p class=\"note\">Right % is the share that chose the key; SD is the spread of the question's marks (0 "
           "or 1). ";
    // The two sizes are those of the groups as formed. Ties are kept together, so they can be
    // larger than 27 % of the class and differ from each other.
    if (g.groups.formed)
        out << "D is the share right in the upper group minus the share right in the lower group ("
            << count_of(g.groups.upper.size(), "student", "students") << " and "
            << count_of(g.groups.lower.size(), "student", "students")
            << ": the 27 % with the highest and the lowest totals, students with the same total as the last one "
               "taken kept together). ";
    else
        out << "D is not available: " << html_escape(g.groups.reason) << ". ";
    // Tested apart from the groups, because the two conditions differ: a class can have enough
    // students for r and alpha and still form no groups, for example when too many totals are
    // equal.
    if (!g.enough_data) out << "SD, r, efficiency and alpha without: not available (" << html_escape(g.not_enough_data) << "). ";
    // This text goes out as markup, so the quotation marks around the dash can be entities; the
    // reasons above come from the analysis and are escaped.
    out << "r is the correlation of the question with the rest of the score (the total without it): the higher, the "
           "better the question tells the stronger students from the weaker. Efficiency is that covariance as a "
           "share of the largest that the question's marks allow. Alpha without is the test's alpha if the question "
           "were left out. &ldquo;-&rdquo;: not available.</p>\n";
}

void write_flag_notes(std::ostream& out, const GroupAnalysis& g, Group group) {
    // Leaves before the heading is written, so a group under way gets the one sentence and no
    // empty list.
    if (group != Group::completed) {
        out << "<p class=\"note\">In tests under way the questions not reached yet count as not right, so their "
               "flags are not listed.</p>\n";
        return;
    }
    out << "<h3>Questions to look at again</h3>\n";
    // Remembers whether a question was written, so that a test without flags says so and does not
    // end in a bare heading.
    bool any = false;
    for (const QuestionAnalysis& q : g.questions) {
        if (!q.flagged()) continue;
        any = true;
        // The id, such as "flags-12", lets a link lead to the note on one question. It stays
        // unique on the page because this part is written for the completed tests alone.
        out << "<div class=\"flag-note\" id=\"flags-" << q.question << "\"><strong>Question " << q.question << "</strong> (key " << choice_label(q.key) << ", "
            << html_escape(item_name(q.item)) << ", " << fixed(q.facility, 1) << " % right)\n<ul>\n";
        for (const std::string& sentence : flag_sentences(q, g)) out << "<li>" << html_escape(sentence) << "</li>\n";
        out << "</ul></div>\n";
    }
    if (!any) out << "<p>None of the questions is flagged.</p>\n";
}

// status and id must fit group, since nothing here checks them against each other: the status code
// and its words go into the line under the heading, and the id names the section for links.
void write_group_section(std::ostream& out, const GroupAnalysis& g, Group group, int status, const char* id) {
    const std::string title = group_title(group);
    out << "<section id=\"" << id << "\">\n<h2>" << html_escape(title) << ": "
        << count_of(g.students.size(), "student", "students") << "</h2>\n<p class=\"note\">Status " << status << ", "
        << progress_text(status) << ".";
    if (group == Group::in_progress) out << " The questions not reached yet count as not right.";
    out << "</p>\n";
    // The heading with "0 students" stays, but no table or chart is written for an empty group.
    // The section has to be closed here, because the return skips the closing tag at the end.
    if (g.students.empty()) {
        out << "</section>\n";
        return;
    }
    out << "<h3>Test statistics</h3>\n";
    write_test_statistics(out, g);
    out << "<h3>By topic and item</h3>\n";
    write_scale_table(out, g);
    // The charts come back as SVG markup and go out unescaped; passed through html_escape they
    // would appear as source text.
    out << "<h3>Score distribution</h3>\n" << histogram_chart(g);
    out << "<h3>Students</h3>\n";
    write_student_table(out, g);
    out << "<h3>Share right on each question</h3>\n" << facility_chart(g);
    out << "<h3>Choices on each question</h3>\n" << choice_chart(g);
    out << "<h3>Questions</h3>\n";
    write_question_notes(out, g);
    write_question_table(out, g);
    out << "<h3>Distractors: each choice's share and its correlation with the rest score</h3>\n"
           "<p class=\"note\">A wrong choice (a distractor) should draw the weaker students, so its r should be "
           "below 0; the key is in bold.</p>\n";
    write_choice_table(out, g);
    write_flag_notes(out, g, group);
    out << "</section>\n";
}

// The numbers are read from analysis_limits, so a changed default limit changes the words as well.
// Written once for the whole page, since the flags mean the same in each group.
void write_flag_legend(std::ostream& out) {
    out << "<h2>What the flags mean</h2>\n<ul class=\"legend\">\n"
        << "<li><b>very easy</b>: over " << analysis_limits.very_easy_above
        << " % got it right; it tells the students little about each other.</li>\n"
        << "<li><b>very hard</b>: under " << analysis_limits.very_hard_below
        << " % got it right; check the key and the wording.</li>\n"
        << "<li><b>negative discrimination</b>: the weaker students did better on it than the stronger ones.</li>\n"
        << "<li><b>possible miskey</b>: the upper " << analysis_limits.group_percent
        << " % chose a wrong choice more often than the key, or a wrong choice draws students who did better on the "
           "rest of the test; the key may be wrong, or a second choice defensible.</li>\n"
        << "<li><b>distractor hardly chosen</b>: a wrong choice drew under " << analysis_limits.hardly_chosen_below
        << " % of the students, so it does no work.</li>\n"
        << "<li><b>weakens the test</b>: the test's alpha would be higher without the question.</li>\n</ul>\n";
}

// These students have no results, so the table stops after the six columns of student_cells. The
// caller leaves the section out when the list is empty.
void write_not_counted_section(std::ostream& out, const std::vector<StudentScores>& students) {
    out << "<section id=\"not-counted\">\n<h2>" << group_title(Group::not_counted) << ": "
        << count_of(students.size(), "student", "students")
        << "</h2>\n<p class=\"note\">No test yet, or answers from the tutorial (hold the pointer on a status for its "
           "text).</p>\n<table class=\"students\">\n"
        << header_row({"No", "Name", "Account", "Folder", "Status", "Last saved"});
    for (std::size_t s = 0; s < students.size(); ++s) out << "<tr>" << student_cells(s + 1, students[s]) << "</tr>\n";
    out << "</table>\n</section>\n";
}

// Expects at least one learning record, which write_html_report checks. It takes the whole report
// and not the pacing alone, because the share right on a question comes from the tests.
void write_pacing_section(std::ostream& out, const ClassReport& report) {
    const ClassPacing& pacing = report.pacing;
    out << "<section id=\"pacing\">\n<h2>Pacing, from the learning records</h2>\n<p class=\"note\">"
        << html_escape(record_count_text(report))
        << ". Each student's time on a question is every Test Mode visit and attempt added up; a question's time is "
           "the median over the students timed on it. The tutorial's share is of the students who answered the "
           "question in Tutorial Mode: those who needed a second try or opened the hint. In review: the students "
           "who have the question in their spaced review, which brings a wrong answer back on the days of its "
           "schedule (<code>zel-english --review</code>); for each student, the questions of the test and the "
           "drills now in it, and those gone from it after a right answer on every return. Students without a "
           "record are counted everywhere else as before.</p>\n";
    out << "<h3>Time on each question against its share right</h3>\n";
    // An empty string means that there is nothing to draw, so the heading is followed by a
    // sentence instead.
    const std::string chart = pacing_chart(report);
    if (chart.empty())
        out << "<p class=\"note\">No chart: it needs Test Mode time and finished tests to set it against.</p>\n";
    else
        out << chart;
    out << "<h3>Each question</h3>\n<table class=\"pacing-questions\">\n"
        << header_row({"Q", "Passage", "Right % (completed)", "Students timed", "Median seconds", "Tutorial students",
                       "Second try or hint %", "Students reviewing"});
    for (const QuestionPacing& q : pacing.questions)
        out << "<tr>" << cell(std::to_string(q.question), true) << cell(std::to_string(passage_of(q.question)), true)
            << cell(dash(pacing_facility(report, q.question), 1), true) << cell(std::to_string(q.timed), true)
            << cell(dash(q.median_seconds, 1), true) << cell(std::to_string(q.tutorial), true)
            << cell(dash(q.help_percent, 1), true) << cell(std::to_string(q.in_review), true) << "</tr>\n";
    out << "</table>\n<h3>Each student: time on each passage in Test Mode (minutes:seconds)</h3>\n"
           "<table class=\"pacing-students\">\n";
    std::vector<std::string> headers = {"No", "Name", "Account", "Statements"};
    for (int p = 1; p <= passage_count; ++p)
        headers.push_back("Passage " + std::to_string(p) + " (" + passage_questions(p) + ")");
    headers.push_back("Total");
    headers.push_back("In review");
    headers.push_back("Gone from review");
    out << header_row(headers);
    // Turns an unset time into "-" and not into zero: no time recorded is not the same as no time
    // spent.
    auto clock = [](const std::optional<double>& seconds) { return seconds ? clock_text(*seconds) : "-"; };
    for (std::size_t i = 0; i < pacing.students.size(); ++i) {
        // The table lists the students who have a record, unlike the CSV file, which gives the
        // others a row of empty cells. The name is read through the pointer, so the report's
        // students must still be where they were when the pacing was made.
        const StudentPacing& p = pacing.students[i];
        out << "<tr>" << cell(std::to_string(i + 1), true) << "<td class=\"name\">" << html_escape(p.student->name)
            << "</td>" << cell(p.student->label) << cell(std::to_string(p.statements), true);
        for (int passage = 1; passage <= passage_count; ++passage)
            out << cell(clock(p.passage_seconds[static_cast<std::size_t>(passage)]), true);
        out << cell(clock(p.total_seconds), true) << cell(std::to_string(p.in_review), true)
            << cell(std::to_string(p.left_review), true) << "</tr>\n";
    }
    out << "</table>\n</section>\n";
}

}  // namespace

// Goes through the text once, so the ampersands it adds are not escaped again; a second call on
// the result would do that and show the entities on the page. Both kinds of quote are replaced, so
// the result also fits inside an attribute, as the status tooltip needs. Bytes of UTF-8 letters
// match none of the cases and pass unchanged.
std::string html_escape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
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

// Leaves the body open: the caller writes its content and then write_html_end. The policy permits
// inline styles and blocks the rest, so a script, a linked stylesheet or an image file added to
// the page would not work. The SVG charts still show, as they are part of the document and are not
// loaded.
void write_html_head(std::ostream& out, const std::string& title) {
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        << "<title>" << html_escape(title) << "</title>\n"
        << page_style << "</head>\n<body>\n";
}

void write_html_end(std::ostream& out) { out << "</body>\n</html>\n"; }

// Writes from top to bottom without going back, so the counts in the opening lines come from the
// finished report. The score files and the students are counted apart.
void write_html_report(std::ostream& out, const ClassReport& report) {
    write_html_head(out, "ZEL ENGLISH - Class Report");
    out << "<h1>ZEL ENGLISH - Class Report</h1>\n<p>Answer key: " << html_escape(report.key_file)
        << "<br>\nScore files: " << report.files_read << " read";
    if (report.files_skipped > 0) out << ", " << report.files_skipped << " skipped";
    out << "<br>\nStudents: " << report.students() << " (" << report.completed.students.size() << " completed, "
        << report.in_progress.students.size() << " in progress, " << report.not_counted.size()
        << " not counted)<br>\nLearning records: " << html_escape(record_count_text(report)) << "</p>\n";
    // Written even with no finished test, so the page says "0 students" outright; the sections
    // below appear when they have something to show.
    write_group_section(out, report.completed, Group::completed, progress::test_completed, "completed");
    if (!report.in_progress.students.empty())
        write_group_section(out, report.in_progress, Group::in_progress, progress::test_in_progress, "in-progress");
    if (!report.not_counted.empty()) write_not_counted_section(out, report.not_counted);
    // Without records the section is left out, but the line on learning records at the top of the
    // page remains.
    if (report.pacing.records > 0) write_pacing_section(out, report);
    write_flag_legend(out);
    write_html_end(out);
}

}  // namespace zel::class_report
