/*
 * Builds the plan in two passes: the first looks up the question record behind each due item, the
 * second takes the found ones in topic-interleaved order up to the count. Items that cannot be
 * placed drop out in the first pass, so they use up no place in the session.
 */
#include "review_plan.h"

#include <map>
#include <memory>

#include "course_files.h"

namespace zel {

namespace {

// The question files the plan has read, each once.
struct LoadedFiles {
    Screen& screen;
    // The look is part of the key because a test file and a drill file can have the same index.
    std::map<std::pair<const ReviewLook*, int>, std::unique_ptr<QuestionFile>> files;

    const QuestionFile& file(const ReviewLook& look, int index) {
        std::unique_ptr<QuestionFile>& file = files[{&look, index}];
        if (!file) {
            file = std::make_unique<QuestionFile>(look.screen.question_capacity);
            load_question_file(screen, *file, look.screen.question_file(index).c_str());
        }
        return *file;
    }
};

}  // namespace

std::vector<PlannedItem> plan_review(Screen& screen, const std::vector<ReviewItem>& due, int count) {
    LoadedFiles loaded{screen, {}};
    std::vector<PlannedItem> found;
    for (const ReviewItem& item : due) {
        const std::optional<ItemPlace> place = place_of(item.ref);
        if (!place) continue;
        const QuestionFile& file = loaded.file(*place->look, place->file_index);
        for (int start : file.question_starts) {
            if (start == 0) continue;
            const QuestionRecord record = read_record(file, start, *place->look->screen.layout);
            if (record.question_number != item.ref.question) continue;
            found.push_back({item, place->look, place->file_index, start, record.topic_number});
            break;
        }
    }
    std::vector<int> topics;
    for (const PlannedItem& p : found) topics.push_back(p.topic);
    std::vector<PlannedItem> plan;
    // The order is worked out over everything found and cut afterwards, so with 25 found and a
    // count of 10 the ten still come from the mixed order.
    for (std::size_t i : interleaved_order(topics)) {
        if (static_cast<int>(plan.size()) >= count) break;
        plan.push_back(found[i]);
    }
    return plan;
}

}  // namespace zel
