// The skill topics a question belongs to (its header's topic number) and
// the counts a tutorial or drill keeps of them during one run.
#pragma once

#include <array>

namespace zel {

constexpr int topic_number_count = 7;     // topic numbers 0..6; 0 names no topic

// The topic names as the question screens show them, 20 characters each
// (" " for topic 0 and any number outside 1..6).
const char* topic_name(int topic);

// Counts kept during one run, per topic: questions presented, and those
// answered right at the first and at the second try (a program with a
// single try counts its right answers as first tries). A topic number
// outside 0..6 counts nowhere.
struct TopicCounts {
    std::array<int, topic_number_count> questions{}, try1{}, try2{};

    void presented(int topic);
    void right(int topic, int try_number);
    // The three counts of `topic`; all 0 for a number outside the table.
    int questions_of(int topic) const;
    int try1_of(int topic) const;
    int try2_of(int topic) const;
};

}  // namespace zel
