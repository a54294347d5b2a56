/*
 * Tallies questions and right answers per topic number, with one range check guarding array access
 * on both the writing and the reading side.
 */
#include "topic_counts.h"

namespace zel {

namespace {

bool known(int topic) { return topic >= 0 && topic < topic_number_count; }

int count_of(const std::array<int, topic_number_count>& counts, int topic) {
    return known(topic) ? counts[static_cast<std::size_t>(topic)] : 0;
}

}  // namespace

const char* topic_name(int topic) {
    static const char* const names[] = {" ",
                                        " PUNCTUATION        ",
                                        " GRAMMAR / USAGE    ",
                                        " SENTENCE STRUCTURE ",
                                        " STRATEGY           ",
                                        " ORGANIZATION       ",
                                        " STYLE              "};
    // Topic 0 passes known() and is tallied, yet shows the blank name like any number outside the
    // table.
    return topic >= 1 && topic <= 6 ? names[topic] : names[0];
}

void TopicCounts::presented(int topic) {
    if (known(topic)) ++questions[static_cast<std::size_t>(topic)];
}

void TopicCounts::right(int topic, int try_number) {
    if (!known(topic)) return;
    // Any try number other than 1 lands in try2: topic 3 with try_number 2 raises try2[3] and
    // leaves try1[3] alone.
    ++(try_number == 1 ? try1 : try2)[static_cast<std::size_t>(topic)];
}

int TopicCounts::questions_of(int topic) const { return count_of(questions, topic); }
int TopicCounts::try1_of(int topic) const { return count_of(try1, topic); }
int TopicCounts::try2_of(int topic) const { return count_of(try2, topic); }

}  // namespace zel
