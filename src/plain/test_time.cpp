/*
 * Words a number of seconds for speech and remembers the lowest mark passed, so that no notice
 * comes twice.
 */
#include "test_time.h"

namespace zel {

namespace {

constexpr int marks[] = {600, 300, 60};   // descending

std::string count_of(int n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "s"); }

}  // namespace

std::string time_words(int seconds) {
    if (seconds < 0) seconds = 0;
    const int minutes = seconds / 60, rest = seconds % 60;
    if (minutes == 0) return count_of(rest, "second");
    if (rest == 0) return count_of(minutes, "minute");
    return count_of(minutes, "minute") + " " + count_of(rest, "second");
}

void TimeNotices::start(int time_left) {
    passed_ = INT_MAX;
    // The descending order leaves the lowest match: starting at 250 seconds stores 300, so only
    // the 60 mark is still to come.
    for (int mark : marks)
        if (time_left <= mark) passed_ = mark;
}

std::string TimeNotices::due(int time_left) {
    // From 600 straight to 50 seconds, this ends at 60 and the 300 mark is never said.
    int reached = passed_;
    for (int mark : marks)
        if (time_left <= mark && mark < reached) reached = mark;
    if (reached == passed_) return "";
    passed_ = reached;
    return count_of(reached / 60, "minute") + " left.";
}

}  // namespace zel
