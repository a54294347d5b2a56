/*
 * Builds the review messages as strings from a queue and a day passed in; printing them and
 * reading the answer are left to the caller. Folder names go through printable_text first.
 */
#include "review_notice.h"

#include "printable_text.h"

namespace zel::launcher {

std::string due_notice(const ReviewQueue& queue, long today, const std::string& folder_option) {
    const int due = static_cast<int>(queue.due(today).size());
    if (due == 0) return "";
    std::string command = "zel-english --review";
    // The folder is named only when the option gave one, because a plain --review would open the
    // default folder instead.
    if (!folder_option.empty()) command += " --folder " + printable_text(folder_option);
    return questions_text(due) + (due == 1 ? " is" : " are") + " due for review: " + command;
}

std::string nothing_due_notice(const ReviewQueue& queue, long today) {
    const std::optional<ReviewQueue::Next> next = queue.next_after(today);
    if (!next)
        return "Nothing is in review: a question answered wrong in the test, the tutorial or a drill "
               "comes back for review the next day.";
    return "Nothing is due for review today; " + questions_text(next->count) +
           (next->count == 1 ? " falls" : " fall") + " due " + due_text(next->day, today) + ".";
}

std::string forget_question(const ReviewQueue& queue, const std::filesystem::path& folder) {
    // Counts the whole queue, due or not, since all of it is emptied: 1 gives "Its 1 question
    // leaves", 4 gives "Its 4 questions leave".
    const int count = static_cast<int>(queue.items().size());
    return "Empty the review queue in " + printable_text(folder.string()) + "?\n" +
           (count == 1 ? "Its 1 question leaves" : "Its " + std::to_string(count) + " questions leave") +
           " the review; the learning record keeps every answer. [y/N] ";
}

}  // namespace zel::launcher
