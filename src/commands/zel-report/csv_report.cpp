/*
 * Turns a finished class report into CSV tables, written row by row to the caller's stream. The
 * public writers build a header and walk the report; the helpers above them turn one group,
 * question or scale into rows, either as a whole vector through csv_line or field by field through
 * CsvRecord. Both ways quote with csv_field, and free text passes csv_text_field before that.
 * Header and rows match by position alone, so a column added to one must be added to the other at
 * the same place.
 */
#include "csv_report.h"

#include "report_format.h"
#include "score_file.h"

namespace zel::class_report {

namespace {

// Statistics keep six decimals, enough to check them against another program.
constexpr int statistic_decimals = 6;

// The first cell of a row in the tables that mix groups, so a spreadsheet can filter by it. The
// codes are literals of this program and need no csv_text_field. A value outside the three cases
// falls through to the last return and gives an empty cell.
const char* group_code(Group group) {
    switch (group) {
    case Group::completed: return "completed";
    case Group::in_progress: return "in progress";
    case Group::not_counted: return "not counted";
    }
    return "";
}

std::string yes_no(bool value) { return value ? "yes" : "no"; }
// An unset figure becomes an empty cell and not a zero, so that an average taken in a spreadsheet
// passes over it.
std::string number(const std::optional<double>& value) { return fixed(value, statistic_decimals, ""); }

// Gives the first seven columns of students.csv in the order of its header. Name, label and folder
// are free text and so pass csv_text_field. Quoting is left to csv_line or CsvRecord: done here as
// well, it would double the quotes.
std::vector<std::string> student_identity(const StudentScores& s, Group group) {
    return {group_code(group),         csv_text_field(s.name),   csv_text_field(s.label),
            csv_text_field(s.folder),  std::to_string(s.status), progress_text(s.status),
            time_text(s.saved, true)};
}

// A record written field by field, for the tables with a row per student.
class CsvRecord {
public:
    explicit CsvRecord(std::ostream& out) : out_(out) {}
    // The line ends when the record goes out of scope, so a record is declared inside the loop
    // body or callback that writes one row. Two records alive on one stream would mix their
    // fields, and a copy would end the line a second time.
    ~CsvRecord() { out_ << "\r\n"; }
    CsvRecord& operator<<(const std::string& field) {
        // The comma goes before a field, not after it, so the number of fields need not be known:
        // a, b and c give a,b,c with nothing trailing.
        if (!first_) out_ << ',';
        first_ = false;
        out_ << csv_field(field);
        return *this;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

// results[s] belongs to students[s], so the two vectors must keep the same length and order. A
// group without students writes nothing, so write_students_csv can call this for both groups
// without a test.
void write_group_students(std::ostream& out, const GroupAnalysis& g, Group group) {
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const StudentResult& r = g.results[s];
        CsvRecord record(out);
        for (const std::string& field : student_identity(g.students[s], group)) record << field;
        record << std::to_string(r.counts.total_correct) << fixed(r.percent, 1);
        for (int t = 1; t <= topic_count; ++t) record << fixed(r.topic_percent[t], 1);
        for (int i = 1; i <= item_count; ++i) record << fixed(r.item_percent[i], 1);
    }
}

// Why a question's figures are empty, when some are.
std::string question_gaps(const QuestionAnalysis& q, const GroupAnalysis& g) {
    // With too few students the spread, r and D are missing for one shared reason, so that reason
    // stands alone.
    if (!g.enough_data) return g.not_enough_data;
    std::string why;
    // Each gap names its figure. With no groups and no r the cell holds the D part, then a
    // semicolon, then the r part; with both figures present it stays empty.
    if (!g.groups.formed) why = "D: " + g.groups.reason;
    if (!q.point_biserial) why += std::string(why.empty() ? "" : "; ") + "r: everyone got the same mark";
    return why;
}

void write_group_questions(std::ostream& out, const GroupAnalysis& g, Group group) {
    for (const QuestionAnalysis& q : g.questions) {
        // The row has 33 cells, as the header in write_questions_csv has: these fifteen, four
        // shares, four correlations, and ten for skips, flags and the reason.
        std::vector<std::string> fields = {group_code(group), std::to_string(q.question), std::to_string(q.key),
                                           choice_label(q.key), std::to_string(q.item), item_name(q.item),
                                           topic_name(item_topic(q.item)), std::to_string(q.students),
                                           std::to_string(q.right), fixed(q.facility, 1), number(q.sd),
                                           number(q.discrimination), number(q.point_biserial),
                                           number(q.efficiency), number(q.alpha_if_dropped)};
        // Choices count from 1 and index 0 is unused. Two loops, because the header puts the four
        // shares before the four correlations.
        for (int c = 1; c <= choice_count; ++c) fields.push_back(fixed(q.choice_percent[c], 1));
        for (int c = 1; c <= choice_count; ++c) fields.push_back(number(q.choice_r[c]));
        fields.push_back(fixed(q.skipped_percent, 1));
        fields.push_back(fixed(q.unreached_percent, 1));
        fields.push_back(yes_no(q.very_easy));
        fields.push_back(yes_no(q.very_hard));
        fields.push_back(yes_no(q.negative_discrimination));
        // The choices are joined with a space instead of the comma that separates fields.
        fields.push_back(choice_list(q.upper_prefers, " "));
        fields.push_back(choice_list(q.rising_distractors, " "));
        fields.push_back(choice_list(q.hardly_chosen, " "));
        fields.push_back(yes_no(q.weakens_test));
        fields.push_back(question_gaps(q, g));
        out << csv_line(fields);
    }
}

void write_scale(std::ostream& out, const ScaleStatistics& s, Group group, const std::string& scale,
                 const GroupAnalysis& g) {
    std::string why;
    // Tested first, because alpha is unset with too few students too, and the second text would
    // then blame the questions or the scores.
    if (!g.enough_data) why = g.not_enough_data;
    else if (!s.alpha) why = "alpha: fewer than two questions whose answers vary, or scores that do not vary";
    out << csv_line({group_code(group), scale, std::to_string(s.questions), std::to_string(s.varying),
                     std::to_string(s.students), fixed(s.mean, statistic_decimals), fixed(s.median, 1),
                     std::to_string(s.lowest), std::to_string(s.highest), number(s.sd), number(s.skewness),
                     number(s.kurtosis), number(s.alpha), number(s.alpha_low), number(s.alpha_high), number(s.sem),
                     number(s.error_ratio), why});
}

// Nine rows per group: the test, two topics and six items. The prefixes keep a topic and an item
// apart in the Scale column even if their names were alike.
void write_group_summary(std::ostream& out, const GroupAnalysis& g, Group group) {
    write_scale(out, g.test, group, "Whole test", g);
    for (int t = 1; t <= topic_count; ++t) write_scale(out, g.topics[t], group, "Topic: " + topic_name(t), g);
    for (int i = 1; i <= item_count; ++i) write_scale(out, g.items[i], group, "Item: " + item_name(i), g);
}

// The groups that have students: the completed tests always, the others when there are any.
template <typename Each>
void for_each_counted_group(const ClassReport& report, Each each) {
    // Passed on even when it is empty, so the tables keep their rows for it. Students not counted
    // have no GroupAnalysis and therefore no call here.
    each(report.completed, Group::completed);
    if (!report.in_progress.students.empty()) each(report.in_progress, Group::in_progress);
}

}  // namespace

// Without a comma, quote or line end the value goes out unchanged. Otherwise it is wrapped and
// each quote inside is written twice: 5" tube becomes "5"" tube". Run on its own result it would
// quote again, so it must run once per field.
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
    // The comma depends on the index, not on the content, so an empty field keeps its column: a,
    // an empty field and b give a,,b.
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csv_field(fields[i]);
    return line + "\r\n";
}

void write_students_csv(std::ostream& out, const ClassReport& report) {
    std::vector<std::string> header = {"Group", "Name", "Account", "Folder", "Status", "Status text", "Last saved",
                                       "Right of 75", "Percent"};
    for (int t = 1; t <= topic_count; ++t) header.push_back(topic_name(t) + " %");
    for (int i = 1; i <= item_count; ++i) header.push_back(item_name(i) + " %");
    out << csv_line(header);
    write_group_students(out, report.completed, Group::completed);
    write_group_students(out, report.in_progress, Group::in_progress);
    // Every row has every field (RFC 4180): the scores of those not counted are empty.
    for (const StudentScores& s : report.not_counted) {
        std::vector<std::string> fields = student_identity(s, Group::not_counted);
        // The identity fills seven of the seventeen columns (nine fixed, two topics, six items);
        // the other ten become empty strings.
        fields.resize(header.size());
        out << csv_line(fields);
    }
}

void write_questions_csv(std::ostream& out, const ClassReport& report) {
    std::vector<std::string> header = {"Group", "Question", "Key", "Key letters", "Item", "Item name", "Topic",
                                       "Students", "Right", "Facility %", "SD", "Discrimination D",
                                       "Point-biserial r", "Discriminative efficiency %", "Alpha if dropped"};
    for (int c = 1; c <= choice_count; ++c) header.push_back(std::string("Chose ") + choice_label(c) + " %");
    for (int c = 1; c <= choice_count; ++c) header.push_back(std::string(choice_label(c)) + " r");
    for (const char* h : {"Skipped %", "Unreached %", "Very easy", "Very hard", "Negative discrimination",
                          "Possible miskey: upper group prefers", "Possible miskey: rises with the score",
                          "Distractor hardly chosen", "Weakens the test", "Not available because"})
        header.push_back(h);
    out << csv_line(header);
    for_each_counted_group(report, [&out](const GroupAnalysis& g, Group group) { write_group_questions(out, g, group); });
}

void write_summary_csv(std::ostream& out, const ClassReport& report) {
    out << csv_line({"Group", "Scale", "Questions", "Questions that vary", "Students", "Mean", "Median", "Lowest",
                     "Highest", "SD", "Skewness", "Kurtosis", "Alpha", "Alpha 95 % low", "Alpha 95 % high", "SEM",
                     "Error ratio %", "Not available because"});
    for_each_counted_group(report, [&out](const GroupAnalysis& g, Group group) { write_group_summary(out, g, group); });
}

void write_distribution_csv(std::ostream& out, const ClassReport& report) {
    out << csv_line({"Group", "Right of 75", "Students"});
    for_each_counted_group(report, [&out](const GroupAnalysis& g, Group group) {
        // Both ends are possible totals, none right and all right, so a group has 76 rows, with a
        // zero where no student has that total.
        for (int score = 0; score <= scored_questions; ++score)
            out << csv_line({group_code(group), std::to_string(score), std::to_string(g.distribution[score])});
    });
}

// The rows carry no group, because the pacing is kept per question; the facility is that of the
// completed tests, as its header says. An unset median, share or facility is an empty cell, while
// the counts beside it are plain numbers.
void write_question_pacing_csv(std::ostream& out, const ClassReport& report) {
    out << csv_line({"Question", "Passage", "Facility % (tests completed)", "Students timed", "Median seconds",
                     "Tutorial students", "Second try or hint", "Second try or hint %", "Students reviewing"});
    for (const QuestionPacing& q : report.pacing.questions)
        out << csv_line({std::to_string(q.question), std::to_string(passage_of(q.question)),
                         fixed(pacing_facility(report, q.question), 1, ""), std::to_string(q.timed),
                         fixed(q.median_seconds, 1, ""), std::to_string(q.tutorial), std::to_string(q.needed_help),
                         fixed(q.help_percent, 1, ""), std::to_string(q.in_review)});
}

void write_student_pacing_csv(std::ostream& out, const ClassReport& report) {
    std::vector<std::string> header = {"Group", "Name", "Account", "Folder", "Learning record", "Statements"};
    for (int p = 1; p <= passage_count; ++p)
        header.push_back("Passage " + std::to_string(p) + " (questions " + passage_questions(p) + ") seconds");
    header.push_back("Total seconds");
    header.push_back("Questions in review");
    header.push_back("Questions gone from review");
    out << csv_line(header);
    // The pacing lists the students with a record in the report's order: one walk over both.
    const std::vector<StudentPacing>& paced = report.pacing.students;
    std::size_t next = 0;
    for_each_student(report, [&](const StudentScores& s, Group group) {
        CsvRecord record(out);
        record << group_code(group) << csv_text_field(s.name) << csv_text_field(s.label) << csv_text_field(s.folder);
        // The match is by address, so the pacing must point at this report's own students, not at
        // copies. The index moves on a match alone: with students A, B, C and records for A and C,
        // B is compared with C's entry and gets "no", and C then finds that entry still waiting.
        // In another order the later records would be missed.
        const StudentPacing* p = next < paced.size() && paced[next].student == &s ? &paced[next++] : nullptr;
        record << (p ? "yes" : "no") << (p ? std::to_string(p->statements) : "");
        for (int passage = 1; passage <= passage_count; ++passage)
            record << (p ? fixed(p->passage_seconds[static_cast<std::size_t>(passage)], 1, "") : "");
        record << (p ? fixed(p->total_seconds, 1, "") : "");
        record << (p ? std::to_string(p->in_review) : "") << (p ? std::to_string(p->left_review) : "");
    });
}

// Gives counts of right answers and not percentages for topics and items, with the largest
// possible count in the column's header. There is no Group column: a student without a finished
// test shows by the empty scores.
void write_gradebook_csv(std::ostream& out, const ClassReport& report) {
    std::vector<std::string> header = {"Account", "Name", "Total", "Percent"};
    const GroupAnalysis& g = report.completed;
    // The number of questions of each topic and item, from the key.
    std::array<int, topic_count + 1> topic_questions{};
    std::array<int, item_count + 1> item_questions{};
    for (const QuestionAnalysis& q : g.questions) {
        // An item outside 1..6 would index past the arrays, or count in the unused slot 0, so such
        // a question is left out of the totals.
        if (q.item < 1 || q.item > item_count) continue;
        ++item_questions[q.item];
        ++topic_questions[item_topic(q.item)];
    }
    for (int t = 1; t <= topic_count; ++t)
        header.push_back(topic_name(t) + " (of " + std::to_string(topic_questions[t]) + ")");
    for (int i = 1; i <= item_count; ++i)
        header.push_back(item_name(i) + " (of " + std::to_string(item_questions[i]) + ")");
    out << csv_line(header);
    for (std::size_t s = 0; s < g.students.size(); ++s) {
        const AnalysisCounts& c = g.results[s].counts;
        CsvRecord record(out);
        // The account comes before the name here, the other way round from students.csv;
        // without_grade below has to keep the same order.
        record << csv_text_field(g.students[s].label) << csv_text_field(g.students[s].name)
               << std::to_string(c.total_correct) << fixed(g.results[s].percent, 1);
        for (int t = 1; t <= topic_count; ++t) record << std::to_string(c.topic_correct_count[t]);
        for (int i = 1; i <= item_count; ++i) record << std::to_string(c.item_correct_count[i]);
    }
    // No finished test, no grade: a row that an import leaves empty.
    auto without_grade = [&](const StudentScores& s) {
        std::vector<std::string> fields = {csv_text_field(s.label), csv_text_field(s.name)};
        // Two fields are filled and ten added empty, to match the twelve of the header.
        fields.resize(header.size());
        out << csv_line(fields);
    };
    for (const StudentScores& s : report.in_progress.students) without_grade(s);
    for (const StudentScores& s : report.not_counted) without_grade(s);
}

}  // namespace zel::class_report
