// The two charts of the HTML report, as inline SVG elements.
#pragma once

#include <string>

#include "class_statistics.h"

namespace zel::class_report {

// Sizes in CSS pixels, fixed so the page lays out the same in any browser.
constexpr int chart_width = 900;
constexpr int facility_chart_height = 300;
constexpr int histogram_chart_height = 260;
// The histogram's colours, which a test looks for on the page as drawn.
constexpr const char* histogram_bar_colour = "#2e8b57";
constexpr const char* histogram_band_colour = "#fbe7b0";
int choice_chart_height();

// One bar per score 0..75, its height the students with that score; behind
// them the band of one SEM either side of the mean, and a line at the mean.
std::string histogram_chart(const GroupAnalysis& group);

// One bar per question, its height the share right; flagged questions in
// another colour with a mark above; dashed lines at the very easy and very
// hard limits. Each bar has a tooltip.
std::string facility_chart(const GroupAnalysis& group);

// One row per question: a bar split into the shares of the four choices,
// skipped and never reached, the key outlined.
std::string choice_chart(const GroupAnalysis& group);

}  // namespace zel::class_report
