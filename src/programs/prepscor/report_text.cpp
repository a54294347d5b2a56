/*
 * Formats the score report twice over from the same counts: as single rows for the screen and as a
 * full text for the printer. The printed lines are built one by one and then joined into the job's
 * text. Names are turned from code page 437 into UTF-8 for the printer, with line ends handled
 * apart from the conversion.
 */
#include "report_text.h"

#include <cstdarg>
#include <cstdio>

#include "cp437.h"

namespace zel {

namespace {

// The buffer holds 159 characters and the closing zero; vsnprintf cuts a longer line there, its
// line feed included.
std::string formatted(const char* format, ...) {
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    return line;
}

std::string printed_row(const char* name, int questions, int correct) {
    return formatted(" %s        %2d        %2d     %5.1f%s", name, questions, correct,
                     static_cast<double>(percent(correct, questions)), "\n");
}

// The name line for the printer: its code page 437 characters in UTF-8, as
// CUPS's text filter reads a text job (a control byte goes as its glyph,
// never as itself); its own line end stays.
std::string printed_name_line(const std::string& name) {
    // The line feed is taken off first because the conversion would turn it into a glyph: "ANN\n"
    // is converted as "ANN" and gets its "\n" back.
    const bool ended = !name.empty() && name.back() == '\n';
    const std::string text = cp437_to_utf8(ended ? name.substr(0, name.size() - 1) : name);
    return ended ? text + "\n" : text;
}

}  // namespace

std::string screen_table_row(const char* name, int questions, int correct) {
    // Everything but the name takes 36 characters, so the name must be padded to 30 for the row to
    // be 66 wide and the columns to line up.
    return formatted(" %s       %2d        %2d      %5.1f     ", name, questions, correct,
                     static_cast<double>(percent(correct, questions)));
}

std::string count_text(int count) { return formatted("%2d", count); }

std::string percent_text(float value) { return formatted("%4.1f", static_cast<double>(value)); }

std::array<std::string, printed_line_count> printed_report_lines(const std::string& name,
                                                                 const AnalysisCounts& c) {
    const char* const n = "\n";
    // Eleven lines are fixed, which leaves 8 of the 19 for the two tables: topic_count and
    // item_count together must not exceed that, or the writes run past the array.
    std::array<std::string, printed_line_count> lines;
    std::size_t i = 0;
    lines[i++] = formatted("%s%s%s", "      ZEL ENGLISH - [Score & Analysis]", n, n);
    // Joined as strings, not through formatted(), so a long name is not cut. A name with its own
    // line feed is followed by two empty lines.
    lines[i++] = "STUDENT: " + printed_name_line(name) + n + n;
    lines[i++] = formatted("%s%s", "   Total Questions      = 75", n);
    lines[i++] = formatted("%s%2d%s", "   Questions Correct    = ", c.total_correct, n);
    lines[i++] = formatted("%s%2d%s", "   Questions Incorrect  = ", c.total_incorrect(), n);
    lines[i++] = formatted("%s%4.1f%s", "   Percent Correct      = ",
                           static_cast<double>(percent(c.total_correct, scored_questions)), n);
    lines[i++] = n;
    lines[i++] = formatted("%s%s", "     TOPIC                         QUESTIONS   CORRECT  PERCENT", n);
    // Topics and items count from 1, in the names as in the counts.
    for (int t = 1; t <= topic_count; ++t)
        lines[i++] = printed_row(topic_names[t], c.topic_question_count[static_cast<std::size_t>(t)],
                                 c.topic_correct_count[static_cast<std::size_t>(t)]);
    lines[i++] = n;
    lines[i++] = formatted("%s%s", "     ITEM                          QUESTIONS   CORRECT  PERCENT", n);
    for (int item = 1; item <= item_count; ++item)
        lines[i++] = printed_row(item_names[item], c.item_question_count[static_cast<std::size_t>(item)],
                                 c.item_correct_count[static_cast<std::size_t>(item)]);
    lines[i++] = n;
    return lines;
}

std::string printed_report(const std::string& name, const AnalysisCounts& counts) {
    std::string text;
    for (const std::string& line : printed_report_lines(name, counts)) text += line;
    return text;
}

std::string print_job_title(const std::string& name) {
    // Trimmed before the conversion, while a line end is still recognisable: "ANN \r\n" becomes
    // "ANN". A name of blanks alone ends up empty, and the title then has no name part.
    std::string shown = name;
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r' || shown.back() == ' ')) shown.pop_back();
    std::string title = "ZEL ENGLISH - Score & Analysis";
    if (!shown.empty()) title += " - " + cp437_to_utf8(shown);
    return title;
}

}  // namespace zel
