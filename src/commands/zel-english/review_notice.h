// What the launcher says of the spaced review on the shell: the line when a
// student leaves the course with questions due, the line of --review when
// none is, and the question before the queue is emptied.
#pragma once

#include <filesystem>
#include <string>

#include "review_schedule.h"

namespace zel::launcher {

// "3 questions are due for review: zel-english --review", with the course
// folder when it is not the student's own; "" when none is due.
std::string due_notice(const ReviewQueue& queue, long today, const std::string& folder_option);
// --review with nothing due: when the next question falls due, or that
// nothing is in review.
std::string nothing_due_notice(const ReviewQueue& queue, long today);
// The question of --review --forget (a yes/no question follows it).
std::string forget_question(const ReviewQueue& queue, const std::filesystem::path& folder);

}  // namespace zel::launcher
