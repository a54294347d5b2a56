/*
 * Draws three charts as SVG text: students per score, the share right on each question, and how
 * the answers to each question were spread. Each chart function opens the element with svg_open,
 * appends shapes through rect and text, and closes the group and the element itself. The y axis
 * grows downwards, so an upright bar is placed by its top edge, found by subtracting its height
 * from the plot's bottom. Later shapes cover earlier ones, so grid lines come before bars and
 * marks come after them.
 */
#include "svg_charts.h"

#include <algorithm>

#include "html_report.h"
#include "report_format.h"

namespace zel::class_report {

namespace {

constexpr const char* bar_colour = "#3f6fa8";
constexpr const char* flagged_colour = "#c0392b";

// The colours of choices 1..4, skipped and never reached.
constexpr const char* share_colours[] = {"#5b8fd0", "#e39b3c", "#8f6bbf", "#4fb09a", "#a8a8a8", "#e4e4e4"};
constexpr const char* share_names[] = {"A/F", "B/G", "C/H", "D/J", "skipped", "never reached"};

// A row of the choice chart runs from left to right: the question number in the first 44 units, a
// bar of up to 720, then the share right.
constexpr int choice_row_height = 15;
constexpr int choice_legend_height = 34;
constexpr int choice_label_width = 44;
constexpr int choice_bar_width = 720;

std::string n(float value) { return fixed(value, 1); }

std::string svg_open(const char* css_class, int height, const std::string& label) {
    return "<svg class=\"" + std::string(css_class) + "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(chart_width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
           std::to_string(chart_width) + " " + std::to_string(height) + "\" role=\"img\" aria-label=\"" +
           html_escape(label) + "\">\n";
}

// `content` is escaped here, so callers pass plain text. `extra` is put into the tag as it is and
// must begin with a space and be well-formed attributes.
std::string text(float x, float y, const std::string& content, const char* anchor, const char* extra = "") {
    return "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\" text-anchor=\"" + anchor + "\"" + extra + ">" +
           html_escape(content) + "</text>\n";
}

std::string rect(float x, float y, float w, float h, const char* fill, const std::string& extra = "") {
    return "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"" + n(w) + "\" height=\"" + n(h) + "\" fill=\"" +
           fill + "\"" + extra + "/>";
}

// Gives a title element, which browsers show on hovering over the enclosing group; callers
// therefore put it first inside a <g> with the shapes it describes.
std::string tooltip(const QuestionAnalysis& q) {
    std::string tip = "Question " + std::to_string(q.question) + ": " + fixed(q.facility, 1) + " % right (key " +
                      choice_label(q.key) + ")";
    for (const std::string& flag : flag_descriptions(q)) tip += "; " + flag;
    return "<title>" + html_escape(tip) + "</title>";
}

}  // namespace

std::string histogram_chart(const GroupAnalysis& g) {
    const float left = 46, right = 10, top = 34, bottom = 36;
    const float plot_w = chart_width - left - right, plot_h = histogram_chart_height - top - bottom;
    // Scores run from 0 to 75, which makes 76 slots, one more than there are questions.
    const float slot = plot_w / (scored_questions + 1);
    // At least 1, so the divisions by `most` below hold when no student is counted. The
    // distribution itself must not be empty, as max_element's result is read directly.
    const int most = std::max(1, *std::max_element(g.distribution.begin(), g.distribution.end()));
    auto x_of = [&](double score) { return left + slot * static_cast<float>(score); };
    const ScaleStatistics& s = g.test;

    std::string svg = svg_open("histogram", histogram_chart_height, "Students per score");
    svg += "<g font-family=\"sans-serif\" font-size=\"11\" fill=\"#333\">\n";
    // Scores are whole numbers: score k's bar spans k to k + 1, so the mean
    // and its band are drawn on the same scale, half a slot in.
    if (s.sem) {
        // The band is cut to the possible scores before the half slot is added: a mean of 74 with
        // an SEM of 3 gives 71 to 75, drawn from 71.5 to 75.5.
        const double low = std::max(0.0, s.mean - *s.sem) + 0.5, high = std::min(75.0, s.mean + *s.sem) + 0.5;
        svg += "<g class=\"band\"><title>" + html_escape("Mean " + fixed(s.mean, 2) + " +/- SEM " + fixed(*s.sem, 2)) +
               "</title>" + rect(x_of(low), top, x_of(high) - x_of(low), plot_h, histogram_band_colour) + "</g>\n";
    }
    for (int level = 0; level <= 4; ++level) {
        // Rounds up to whole students: a highest count of 5 gives lines at 0, 2, 3, 4 and 5. With
        // small counts levels coincide; for 1, the upper four all fall on the same line.
        const int students = (most * level + 3) / 4;
        const float y = top + plot_h * (1.0f - static_cast<float>(students) / most);
        svg += "<line x1=\"" + n(left) + "\" x2=\"" + n(left + plot_w) + "\" y1=\"" + n(y) + "\" y2=\"" + n(y) +
               "\" stroke=\"#e4e4e4\"/>\n";
        svg += text(left - 6, y + 4, std::to_string(students), "end");
    }
    for (int score = 0; score <= scored_questions; ++score) {
        const int count = g.distribution[static_cast<std::size_t>(score)];
        if (count > 0) {
            const float h = plot_h * static_cast<float>(count) / most;
            // One unit is left free on each side of the bar, so neighbouring scores stay apart.
            svg += "<g class=\"score\"><title>" + html_escape(std::to_string(score) + " right: " + std::to_string(count) +
                                                               (count == 1 ? " student" : " students")) +
                   "</title>" + rect(x_of(score) + 1, top + plot_h - h, slot - 2, h, histogram_bar_colour) + "</g>\n";
        }
        if (score % 5 == 0) svg += text(x_of(score) + slot / 2, top + plot_h + 14, std::to_string(score), "middle");
    }
    if (s.students > 0) {
        // The added half puts a mean of exactly 40 in the middle of score 40's bar.
        const float mx = x_of(s.mean + 0.5);
        svg += "<line class=\"mean\" x1=\"" + n(mx) + "\" x2=\"" + n(mx) + "\" y1=\"" + n(top - 4) + "\" y2=\"" +
               n(top + plot_h) + "\" stroke=\"#d35400\" stroke-width=\"2\"/>\n";
    }
    svg += text(left + plot_w / 2, histogram_chart_height - 6, "Right answers", "middle");
    std::string legend = "Students per score; the line is the mean (" + fixed(s.mean, 1) + ")";
    if (s.sem) legend += ", the shaded band one SEM either side (" + fixed(*s.sem, 1) + ")";
    svg += text(left, 14, legend, "start");
    svg += "</g>\n</svg>\n";
    return svg;
}

// The legend, 75 rows of 15 and a margin of 6 make 34 + 1125 + 6 = 1165 units. The page can ask
// for this height without drawing the chart.
int choice_chart_height() { return choice_legend_height + scored_questions * choice_row_height + 6; }

std::string facility_chart(const GroupAnalysis& g) {
    const float left = 46, right = 10, top = 34, bottom = 36;
    const float plot_w = chart_width - left - right, plot_h = facility_chart_height - top - bottom;
    const float slot = plot_w / scored_questions;
    // Maps a percentage to a height on the page: 100 lies at the top of the plot and 0 at its
    // bottom.
    auto y_of = [&](float percent) { return top + plot_h * (1.0f - percent / 100.0f); };

    std::string svg = svg_open("facility", facility_chart_height, "Share right on each question");
    svg += "<g font-family=\"sans-serif\" font-size=\"11\" fill=\"#333\">\n";
    for (int level : {0, analysis_limits.very_hard_below, 50, analysis_limits.very_easy_above, 100}) {
        // The two limits are drawn darker and dashed to set them off from the plain lines at 0, 50
        // and 100.
        const bool limit = level == analysis_limits.very_hard_below || level == analysis_limits.very_easy_above;
        svg += "<line x1=\"" + n(left) + "\" x2=\"" + n(left + plot_w) + "\" y1=\"" + n(y_of(level)) + "\" y2=\"" +
               n(y_of(level)) + "\" stroke=\"" + (limit ? "#888" : "#ddd") + "\"" +
               (limit ? " stroke-dasharray=\"4 3\"" : "") + "/>\n";
        svg += text(left - 6, y_of(level) + 4, std::to_string(level) + " %", "end");
    }
    for (const QuestionAnalysis& q : g.questions) {
        const float x = left + slot * static_cast<float>(q.question - 1);
        const float h = plot_h * q.facility / 100.0f;
        const char* colour = q.flagged() ? flagged_colour : bar_colour;
        svg += "<g class=\"bar" + std::string(q.flagged() ? " flagged" : "") + "\">" + tooltip(q) +
               rect(x + 1, top + plot_h - h, slot - 2, h, colour);
        if (q.flagged()) {
            // The triangle points down at the bar, its tip 3 units above the bar's top and its
            // base 7 higher, so a flag can be seen without relying on colour, even on a bar of no
            // height.
            const float cx = x + slot / 2, tip = top + plot_h - h - 3;
            svg += "<polygon points=\"" + n(cx - 4) + "," + n(tip - 7) + " " + n(cx + 4) + "," + n(tip - 7) + " " +
                   n(cx) + "," + n(tip) + "\" fill=\"" + flagged_colour + "\"/>";
        }
        svg += "</g>\n";
        if (q.question == 1 || q.question % 5 == 0)
            svg += text(x + slot / 2, top + plot_h + 14, std::to_string(q.question), "middle");
    }
    svg += text(left + plot_w / 2, facility_chart_height - 6, "Question", "middle");
    svg += text(left, 14, "Share right; flagged questions in red, marked with a triangle", "start");
    svg += "</g>\n</svg>\n";
    return svg;
}

std::string choice_chart(const GroupAnalysis& g) {
    std::string svg = svg_open("choices", choice_chart_height(), "Share of each choice on each question");
    svg += "<g font-family=\"sans-serif\" font-size=\"10\" fill=\"#333\">\n";
    float lx = choice_label_width;
    // Entries are 92 units apart from 44 on, so after the six shares lx is 596, where the key's
    // outlined box goes.
    for (int i = 0; i < 6; ++i) {
        svg += rect(lx, 6, 12, 12, share_colours[i]) + "\n";
        svg += text(lx + 16, 16, share_names[i], "start");
        lx += 92;
    }
    svg += rect(lx, 6, 12, 12, "none", " stroke=\"#000\" stroke-width=\"2\"") + "\n";
    svg += text(lx + 16, 16, "the key", "start");

    for (const QuestionAnalysis& q : g.questions) {
        const float y = choice_legend_height + static_cast<float>(q.question - 1) * choice_row_height;
        // The order must match share_colours and share_names, since one index is used for all
        // three. Choices are numbered from 1, hence choice 1 at index 0.
        const float shares[] = {q.choice_percent[1], q.choice_percent[2], q.choice_percent[3],
                                q.choice_percent[4], q.skipped_percent,   q.unreached_percent};
        svg += "<g class=\"row\">" + tooltip(q);
        svg += text(choice_label_width - 8, y + 11, std::to_string(q.question), "end",
                    q.flagged() ? " fill=\"#c0392b\" font-weight=\"bold\"" : "");
        float x = choice_label_width;
        std::string key_outline;
        for (int i = 0; i < 6; ++i) {
            const float w = choice_bar_width * shares[i] / 100.0f;
            // A share of zero draws nothing; if nobody chose the key, the row therefore has no
            // outline.
            if (w <= 0) continue;
            svg += rect(x, y + 1, w, choice_row_height - 3, share_colours[i]);
            // Kept back until the row's segments are drawn, so that none covers it. Moving the
            // rectangle in by 1 keeps its stroke of width 2 within the segment.
            if (i + 1 == q.key)
                key_outline = rect(x + 1, y + 2, std::max(0.0f, w - 2), choice_row_height - 5, "none",
                                   " stroke=\"#000\" stroke-width=\"2\"");
            // Only the four choices get a letter, and only in segments of at least 28 units, which
            // is a share of about 3.9 %.
            if (i < 4 && w >= 28) svg += text(x + w / 2, y + 10, choice_label(i + 1), "middle", " fill=\"#fff\"");
            x += w;
        }
        svg += key_outline;
        svg += text(choice_label_width + choice_bar_width + 8, y + 11, fixed(q.facility, 0) + " % right", "start");
        svg += "</g>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace zel::class_report
