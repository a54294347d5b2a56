// Which questions a review session takes, in which order: the items due,
// found in the course's question files, interleaved across their topics
// (each topic's longest due first), at most as many as the session takes.
#pragma once

#include <vector>

#include "review_program.h"
#include "review_schedule.h"
#include "screen.h"

namespace zel {

struct PlannedItem {
    ReviewItem item;
    const ReviewLook* look;
    int file_index;
    int start;                   // slot of its header line in the file
    int topic;
};

// The plan for the `due` items (longest due first). An item whose question
// is not in its file (a course that has changed since) is left out; a
// question file that cannot be read ends the program as in every program.
std::vector<PlannedItem> plan_review(Screen& screen, const std::vector<ReviewItem>& due, int count);

}  // namespace zel
