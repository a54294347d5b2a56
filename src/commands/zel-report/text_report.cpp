/*
 * Composes the class report as plain text and writes it to the stream from top to bottom: the
 * heading, the finished tests, the tests under way, the students not counted, and the pacing from
 * the learning records. The table functions only describe a table; write_table measures it, splits
 * it into pages and prints it. Tables with a row per student hold no rows but a function that
 * makes a row on request from the report's own data, so that data must stay alive and unchanged
 * until the table is written. The statistics arrive computed, and a missing one prints as '-'.
 */
#include "text_report.h"

#include <algorithm>
#include <cmath>

#include "printable_text.h"
#include "report_format.h"
#include "score_file.h"
#include "text_table.h"

namespace zel::class_report {

namespace {

// Scores are binned by integer division (0-4, 5-9 and so on), so the top score, 75, falls in a bar
// of its own.
constexpr int histogram_bin = 5;    // scores per bar
// In marks. A histogram line takes 19 characters before the marks, up to 44 marks, a blank and
// "mean": 68 in all, within the page of 80.
constexpr int longest_bar = 44;

// A column header of one or two lines: a long name is broken at its last blank.
std::string header_of(const std::string& name) {
    // A short name, or one without a blank, stays whole. "Usage / Mechanics" has 17 characters and
    // its last blank at index 7, so it becomes "Usage /" over "Mechanics".
    constexpr std::size_t longest_line = 12;
    const std::size_t blank = name.rfind(' ');
    if (name.size() <= longest_line || blank == std::string::npos) return name;
    return name.substr(0, blank) + "\n" + name.substr(blank + 1);
}

// Zero takes the plural, as in "0 students".
std::string count_of(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// For values that may be missing, such as an SD from too few tests; the notes below the tables
// explain the '-'.
std::string dash(const std::optional<double>& value, int decimals) { return fixed(value, decimals, "-"); }

// A sentence or two, broken at blanks to fit the page; later lines indented by `indent`.
void write_paragraph(std::ostream& out, const std::string& text, int indent = 0) {
    // The indent is taken off the width, so an indented line still ends within the page. The first
    // line gets no indent here: the caller has already written what stands before it.
    const std::vector<std::string> lines = wrapped(text, page_width - indent);
    for (std::size_t i = 0; i < lines.size(); ++i)
        out << (i == 0 ? "" : std::string(static_cast<std::size_t>(indent), ' ')) << lines[i] << "\n";
}

// Widths known beforehand: "100.0", "75", a time "2026-01-05 14:03".
constexpr int percent_width = 5, right_width = 2, time_width = 16;

// The number, name, account and folder columns are measured over all the students; the other
// columns have their width given, so the measuring pass need not make their cells. Number and name
// are key columns and come back on each page of columns.
TextTable student_table(const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}, {"Account", false, false, Overflow::keep_end},
                 {"Right", true, false, Overflow::none, right_width}, {"Percent", true, false, Overflow::none, percent_width},
                 {"Last saved", false, false, Overflow::none, time_width}};
    for (int topic = 1; topic <= topic_count; ++topic)
        t.columns.push_back({header_of(topic_name(topic)), true, false, Overflow::none, percent_width});
    for (int item = 1; item <= item_count; ++item)
        t.columns.push_back({header_of(item_name(item)), true, false, Overflow::none, percent_width});
    t.columns.push_back({"Folder", false, false, Overflow::keep_end});
    t.source_rows = g.students.size();
    // Holds the group by reference: the table must be written before the group goes away. The
    // cells have to be put in the same order as the columns above, since only their position ties
    // the two together.
    t.source = [&g](std::size_t s, const std::vector<bool>& wanted, std::vector<std::string>& cells) {
        const StudentResult& r = g.results[s];
        const StudentScores& student = g.students[s];
        std::size_t c = 0;
        // Each cell is made only when its column is wanted.
        auto put = [&](auto make) {
            // The position moves on for an unwanted column too; otherwise the cells after it would
            // land under the wrong headers. The skipped cell stays empty.
            if (wanted[c]) cells[c] = make();
            ++c;
        };
        put([&] { return std::to_string(s + 1); });
        put([&] { return student.name; });
        // Labels and folders come from folder names, which may hold any
        // byte but '/' and NUL: only printable text reaches the terminal.
        put([&] { return printable_text(student.label); });
        put([&] { return std::to_string(r.counts.total_correct); });
        put([&] { return fixed(r.percent, 1); });
        put([&] { return time_text(student.saved); });
        for (int topic = 1; topic <= topic_count; ++topic) put([&] { return fixed(r.topic_percent[topic], 1); });
        for (int item = 1; item <= item_count; ++item) put([&] { return fixed(r.item_percent[item], 1); });
        put([&] { return printable_text(student.folder); });
    };
    return t;
}

// Expects at least one student; write_group returns before this call when the group is empty.
void write_test_statistics(std::ostream& out, const GroupAnalysis& g) {
    const ScaleStatistics& s = g.test;
    out << "Test statistics\n\n"
        << "  Tests                " << s.students << "\n"
        << "  Right answers        mean " << fixed(s.mean, 2) << " of " << scored_questions << " ("
        << fixed(s.mean * 100 / scored_questions, 1) << " %), median " << fixed(s.median, 1) << ",\n"
        << "                       lowest " << s.lowest << ", highest " << s.highest << "\n";
    // Mean, median, lowest and highest are shown for any group with students, the rest only with
    // enough data. The two blanks written here indent the paragraph's first line, and the 2 passed
    // on indents its later lines to match.
    if (!g.enough_data) {
        out << "  ";
        write_paragraph(out, "Spread, shape and reliability: not available (" + g.not_enough_data + ").", 2);
        out << "\n";
        return;
    }
    // The alpha line is left open without a line end, so that the interval can follow on it.
    out << "  Standard deviation   " << dash(s.sd, 2) << "\n"
        << "  Skewness             " << dash(s.skewness, 3) << "\n"
        << "  Kurtosis (excess)    " << dash(s.kurtosis, 3) << "\n"
        << "  Alpha (KR-20)        " << dash(s.alpha, 3);
    // Without an alpha there is no interval to show, and the line ends after the '-'.
    if (s.alpha)
        out << ", 95 % interval " << dash(s.alpha_low, 3) << " to " << dash(s.alpha_high, 3) << " (Feldt),\n"
            << "                       over the " << s.varying << " questions whose answers vary";
    // Ends the alpha line in both cases, with or without the interval.
    out << "\n"
        << "  SEM                  " << dash(s.sem, 2) << " right answers\n"
        << "  Error ratio          " << (s.error_ratio ? fixed(*s.error_ratio, 1) + " %" : "-") << "\n\n";
}

TextTable scale_table(const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"Topic / item"}, {"Questions", true}, {"Mean", true}, {"SD", true}, {"Alpha", true},
                 {"Percent", true}};
    // Mean, SD and alpha come from the scale's statistics, but the percentage is passed in, since
    // the group keeps it apart from them.
    auto add = [&t](const std::string& name, const ScaleStatistics& s, float percent_right) {
        t.rows.push_back({name, std::to_string(s.questions), fixed(s.mean, 2), dash(s.sd, 2), dash(s.alpha, 3),
                          fixed(percent_right, 1)});
    };
    // The right and asked counts of the two topics are added before the percentage is taken, so
    // the topic with more questions asked weighs more; averaging the two percentages would weigh
    // them alike.
    add("Whole test", g.test, percent(g.topic_correct[1] + g.topic_correct[2], g.topic_asked[1] + g.topic_asked[2]));
    for (int topic = 1; topic <= topic_count; ++topic) {
        add(topic_name(topic), g.topics[topic], g.topic_percent[topic]);
        // Goes through all the items for each topic and takes those that belong to it, so items
        // stand under their topic, in item order, however they are numbered. The two leading
        // blanks indent them.
        for (int item = 1; item <= item_count; ++item)
            if (item_topic(item) == topic) add("  " + item_name(item), g.items[item], g.item_percent[item]);
    }
    return t;
}

void write_histogram(std::ostream& out, const GroupAnalysis& g) {
    // 75 / 5 + 1 = 16 bars: fifteen of five scores each, and the last for 75 alone.
    constexpr int bins = scored_questions / histogram_bin + 1;
    std::array<int, bins> counts{};
    // Score 74 goes to bar 14 and score 75 to bar 15, the last one.
    for (int score = 0; score <= scored_questions; ++score) counts[score / histogram_bin] += g.distribution[score];
    const int most = *std::max_element(counts.begin(), counts.end());
    // Students per mark. Up to 44 students in the fullest bar, each mark is one student; above
    // that the scale makes the fullest bar exactly 44 marks long. With 110 students in it, a mark
    // stands for 2.5.
    const double per_mark = most <= longest_bar ? 1.0 : static_cast<double>(most) / longest_bar;
    const ScaleStatistics& s = g.test;
    // Without an SEM the band shrinks to the mean itself, so it touches only the bar that holds
    // the mean and no '~' is drawn.
    const double band_low = s.sem ? s.mean - *s.sem : s.mean, band_high = s.sem ? s.mean + *s.sem : s.mean;
    // Comparing with 1.0 exactly is sound, because the unscaled case assigns that very value and a
    // scaled one is above it.
    out << "Score distribution (right answers; each # is "
        << (per_mark == 1.0 ? std::string("1 student") : "about " + fixed(per_mark, 1) + " students") << ")\n";
    if (s.sem)
        write_paragraph(out, "'mean' marks the mean (" + fixed(s.mean, 1) + "), '~' the band of one SEM either side (" +
                                 fixed(band_low, 1) + " to " + fixed(band_high, 1) + ").");
    else
        write_paragraph(out, "'mean' marks the mean (" + fixed(s.mean, 1) + ").");
    out << "\n  Right  Students\n";
    for (int b = 0; b < bins; ++b) {
        // The last bar would run from 75 to 79; cutting it at the top score leaves low equal to
        // high, and the label is then the single number "75".
        const int low = b * histogram_bin, high = std::min(scored_questions, low + histogram_bin - 1);
        std::string range = low == high ? std::to_string(low) : std::to_string(low) + "-" + std::to_string(high);
        // 5 and 8 are the widths of the headings "Right" and "Students". The subtraction is
        // unsigned, so a label must not be longer than its heading; the longest range, such as
        // "70-74", just fits.
        std::string line = "  " + std::string(5 - range.size(), ' ') + range + "  " +
                           std::string(8 - std::to_string(counts[b]).size(), ' ') + std::to_string(counts[b]) + "  ";
        // A bar with any students shows at least one mark: at 2.5 students per mark, one student
        // would round to 0 marks. The count is at most longest_bar, which the padding below relies
        // on.
        const int marks = counts[b] == 0 ? 0 : std::max(1, static_cast<int>(std::lround(counts[b] / per_mark)));
        line += std::string(static_cast<std::size_t>(marks), '#');
        // The mean is a fraction while the bounds are whole, so a bar reaches up to the next bar's
        // low score. A mean of 44.6 belongs to 40-44; testing against 44 would leave it in no bar.
        const bool holds_mean = s.mean >= low && s.mean < high + 1;
        // True when the band overlaps the bar at all. With mean 50 and SEM 3.2 the band runs from
        // 46.8 to 53.2, so 45-49 gets '~' and 50-54, which holds the mean, gets "mean".
        const bool in_band = band_high >= low && band_low < high + 1;
        if (holds_mean || in_band) {
            // Fills up to one blank past the longest possible bar, so the marks for mean and band
            // stand in one column whatever the bar's length.
            line += std::string(static_cast<std::size_t>(longest_bar + 1 - marks), ' ');
            line += holds_mean ? "mean" : "~";
        }
        out << line << "\n";
    }
    out << "\n";
}

TextTable question_table(const GroupAnalysis& g) {
    TextTable t;
    // One blank between columns instead of two leaves more of the page to Flags, which stands last
    // and wraps into what remains.
    t.gap = 1;
    t.columns = {{"Q", true, true},       {"Key", false, true}, {"Item", true}, {"Right%", true},
                 {"SD", true},            {"D", true},          {"r", true},    {"Eff%", true},
                 {"Alpha\nw/o", true},    {"Flags", false, false, Overflow::wrap}};
    // The cells follow the order of the columns above. These rows are held in the table, as their
    // number grows with the questions and not with the students.
    for (const QuestionAnalysis& q : g.questions)
        t.rows.push_back({std::to_string(q.question), choice_label(q.key), std::to_string(q.item),
                          fixed(q.facility, 1), dash(q.sd, 2), dash(q.discrimination, 2), dash(q.point_biserial, 2),
                          dash(q.efficiency, 0), dash(q.alpha_if_dropped, 3), flag_letters(q)});
    return t;
}

TextTable choice_table(const GroupAnalysis& g) {
    TextTable t;
    t.gap = 1;
    t.columns = {{"Q", true, true}, {"Key", false, true}};
    // Two columns per choice, its share and its r; the row loop below must add its cells in the
    // same pairs.
    for (int c = 1; c <= choice_count; ++c) {
        t.columns.push_back({std::string(choice_label(c)) + "\n%", true});
        t.columns.push_back({std::string(choice_label(c)) + "\nr", true});
    }
    t.columns.push_back({"Skip\n%", true});
    t.columns.push_back({"Unr.\n%", true});
    for (const QuestionAnalysis& q : g.questions) {
        std::vector<std::string> row = {std::to_string(q.question), choice_label(q.key)};
        for (int c = 1; c <= choice_count; ++c) {
            // The star goes in front of the number and the column is right-aligned, so the digits
            // still line up with those of the other rows.
            row.push_back((c == q.key ? "*" : "") + fixed(q.choice_percent[c], 0));
            row.push_back(dash(q.choice_r[c], 2));
        }
        row.push_back(fixed(q.skipped_percent, 0));
        row.push_back(fixed(q.unreached_percent, 0));
        t.rows.push_back(std::move(row));
    }
    return t;
}

void write_question_notes(std::ostream& out, const GroupAnalysis& g) {
    out << "Right% is the share that chose the key. SD: of the question's marks (0 or 1).\n";
    // The sizes mean something only when the groups were formed; otherwise write_group has already
    // given the reason why D is missing.
    if (g.groups.formed)
        out << "D: share right in the upper group minus the lower (" << g.groups.upper.size() << " and "
            << g.groups.lower.size() << " students, the\n27 % with the highest and the lowest totals, ties at the "
            << "edge kept together).\n";
    out << "r: point-biserial correlation with the rest of the score (the total without\n"
           "this question). Eff%: discriminative efficiency, the covariance of the\n"
           "question with the rest score over the largest that its marks allow.\n"
           "Alpha w/o: the test's alpha without the question. '-': not available.\n";
    out << "Items:";
    // The test for item > 1 comes first, so item 0 is never asked for its topic. The six blanks
    // after a line break are as wide as "Items:", which lines up the numbers.
    for (int item = 1; item <= item_count; ++item) {
        // Each topic's items on a line of their own.
        if (item > 1 && item_topic(item) != item_topic(item - 1)) out << "\n      ";
        out << " " << item << " " << item_name(item) << (item < item_count ? "," : "");
    }
    out << "\nFlags:\n";
    for (const std::string& line : flag_legend()) out << "  " << line << "\n";
    out << "\n";
}

void write_choice_notes(std::ostream& out) {
    out << "The share of the students who took each choice (A/F .. D/J; * marks the\n"
           "key), skipped (Skip) or never reached it (Unr.), and each choice's\n"
           "correlation r with the rest score: a wrong choice should draw the weaker\n"
           "students, so its r should be below 0.\n\n";
}

// Unlike the question table, which shows flags as letters, this spells them out and lists only the
// questions that have one.
void write_flagged(std::ostream& out, const GroupAnalysis& g) {
    TextTable t;
    t.columns = {{"Q", true, true}, {"Right%", true}, {"Flags", false, false, Overflow::wrap}};
    for (const QuestionAnalysis& q : g.questions) {
        std::string flags;
        // The separator goes before every flag but the first, so the text neither starts nor ends
        // with one.
        for (const std::string& flag : flag_descriptions(q)) flags += (flags.empty() ? "" : "; ") + flag;
        if (!flags.empty()) t.rows.push_back({std::to_string(q.question), fixed(q.facility, 1), flags});
    }
    // With no question flagged, one line stands in place of a table without rows.
    if (t.rows.empty()) out << "Questions to look at again: none\n\n";
    else write_table(out, "Questions to look at again", t);
}

void write_group(std::ostream& out, const GroupAnalysis& g, Group group) {
    const std::string title = group_title(group);
    const std::size_t n = g.students.size();
    out << "=== " << title << ": " << count_of(n, "student", "students") << " ===\n\n";
    // An empty group gets its heading and nothing more: the statistics, the histogram and the
    // tables below need students.
    if (n == 0) return;
    write_test_statistics(out, g);
    write_table(out, "Topics and items (" + title + ")", scale_table(g));
    write_histogram(out, g);
    write_table(out, "Students (" + title + ")", student_table(g));
    // These reasons come before the question table, so the reader meets them ahead of the '-'
    // cells. The two conditions are separate, and either, both or neither may apply.
    if (!g.enough_data)
        write_paragraph(out, "SD, r, Eff%, Alpha w/o and the choices' r: not available (" + g.not_enough_data + ").");
    if (!g.groups.formed) write_paragraph(out, "D: not available (" + g.groups.reason + ").");
    // write_paragraph leaves no blank line behind it, so one is added after the reasons, whether
    // one or two were written.
    if (!g.enough_data || !g.groups.formed) out << "\n";
    write_table(out, "Questions (" + title + ")", question_table(g));
    write_question_notes(out, g);
    write_table(out, "Choices (" + title + ")", choice_table(g));
    write_choice_notes(out);
    // Questions not reached yet count as not right, so in tests under way
    // the later ones would all be "very hard": only finished tests are listed.
    if (group == Group::completed) write_flagged(out, g);
    else out << "In tests under way the questions not reached yet count as not right.\n\n";
}

void write_not_counted(std::ostream& out, const std::vector<StudentScores>& students) {
    if (students.empty()) return;
    out << "=== " << group_title(Group::not_counted) << ": " << count_of(students.size(), "student", "students")
        << " (no test yet, or tutorial answers) ===\n\n";
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}, {"Account", false, false, Overflow::keep_end},
                 {"Status", false, false, Overflow::wrap}, {"Last saved"}, {"Folder", false, false, Overflow::keep_end}};
    t.source_rows = students.size();
    // The list of wanted columns is ignored and all six cells are made each time; their order must
    // match the columns above. The students are held by reference, so the table is written before
    // this function returns.
    t.source = [&students](std::size_t s, const std::vector<bool>&, std::vector<std::string>& cells) {
        cells = {std::to_string(s + 1), students[s].name, printable_text(students[s].label),
                 std::to_string(students[s].status) + " " + progress_text(students[s].status),
                 time_text(students[s].saved), printable_text(students[s].folder)};
    };
    write_table(out, "Students (" + std::string(group_title(Group::not_counted)) + ")", t);
}

// Takes the whole report, not just its pacing, because the share right is looked up through
// pacing_facility.
TextTable question_pacing_table(const ClassReport& report) {
    TextTable t;
    t.columns = {{"Q", true, true},          {"Right%", true},        {"Timed", true},
                 {"Median\nseconds", true},        {"Tutorial", true},      {"2nd try\nor hint%", true},
                 {"In\nreview", true}};
    for (const QuestionPacing& q : report.pacing.questions)
        t.rows.push_back({std::to_string(q.question), dash(pacing_facility(report, q.question), 1),
                          std::to_string(q.timed), dash(q.median_seconds, 1), std::to_string(q.tutorial),
                          dash(q.help_percent, 1), std::to_string(q.in_review)});
    return t;
}

TextTable student_pacing_table(const ClassPacing& pacing) {
    // The clock columns are given this width, so they are not measured; a wider header still
    // widens its column.
    constexpr int clock_width = 7;   // "1:02:05"
    TextTable t;
    t.columns = {{"No", true, true}, {"Name", false, true}, {"Account", false, false, Overflow::keep_end}};
    for (int p = 1; p <= passage_count; ++p)
        t.columns.push_back({"P" + std::to_string(p) + "\n" + passage_questions(p), true, false, Overflow::none,
                             clock_width});
    t.columns.push_back({"Total", true, false, Overflow::none, clock_width});
    t.columns.push_back({"In\nreview", true});
    t.columns.push_back({"Gone\nfrom it", true});
    t.source_rows = pacing.students.size();
    t.source = [&pacing](std::size_t s, const std::vector<bool>&, std::vector<std::string>& cells) {
        const StudentPacing& p = pacing.students[s];
        // A time that is missing shows as '-', so it can be told from a time of zero.
        auto clock = [](const std::optional<double>& seconds) { return seconds ? clock_text(*seconds) : "-"; };
        std::size_t c = 0;
        // The cells are filled by position, and there are exactly as many as columns: three, one
        // per passage, then three more. A column added above needs its cell here at the same
        // place, and the other way round.
        cells[c++] = std::to_string(s + 1);
        cells[c++] = p.student->name;
        cells[c++] = printable_text(p.student->label);
        for (int passage = 1; passage <= passage_count; ++passage) cells[c++] = clock(p.passage_seconds[passage]);
        cells[c++] = clock(p.total_seconds);
        cells[c++] = std::to_string(p.in_review);
        cells[c++] = std::to_string(p.left_review);
    };
    return t;
}

// Called only when there are learning records. The explanation comes before the tables, as their
// short headers need it.
void write_pacing(std::ostream& out, const ClassReport& report) {
    const ClassPacing& pacing = report.pacing;
    out << "=== Pacing, from the learning records ===\n\n";
    write_paragraph(out, record_count_text(report) + ". Timed: the students whose record holds Test Mode time on the question (every visit "
                         "and attempt added up); Median seconds: the median of their times. Right%: "
                         "the share right in the tests completed. Tutorial: the students who answered it in "
                         "Tutorial Mode; 2nd try or hint%: the share of them that needed a second try or "
                         "opened the hint. In review: the students who have the question in their spaced review "
                         "(a wrong answer brings it back on the days of the schedule; zel-english --review). "
                         "For each student, In review: the questions (of the test and the drills) now in it; "
                         "Gone from it: those answered right on every return. '-': not available.");
    out << "\n";
    write_table(out, "Questions (pacing)", question_pacing_table(report));
    write_table(out, "Students (time on each passage in Test Mode, minutes:seconds)", student_pacing_table(pacing));
}

}  // namespace

void write_text_report(std::ostream& out, const ClassReport& report) {
    out << "ZEL ENGLISH - Class Report\n\n"
        << "Answer key:  " << printable_text(report.key_file) << "\n"
        << "Score files: " << report.files_read << " read";
    // The skipped files are mentioned only if there are some.
    if (report.files_skipped > 0) out << ", " << report.files_skipped << " skipped (named on standard error)";
    out << "\nStudents:    " << report.students() << ": " << report.completed.students.size() << " tests completed, "
        << report.in_progress.students.size() << " in progress, " << report.not_counted.size() << " not counted\n"
        << "Records:     " << record_count_text(report) << "\n\n";
    // The finished tests are written even when there are none, so the report then says "0
    // students"; the sections after them are left out when they have nothing to show.
    write_group(out, report.completed, Group::completed);
    if (!report.in_progress.students.empty()) write_group(out, report.in_progress, Group::in_progress);
    write_not_counted(out, report.not_counted);
    if (report.pacing.records > 0) write_pacing(out, report);
}

}  // namespace zel::class_report
