/*
 * Steps through the questions by the start table of the file now loaded. A file must be loaded
 * before start_at is asked about it, and position and start change together.
 */
#include "question_walk.h"

namespace zel {

void QuestionWalk::open_file(int index) {
    file_index = index;
    load(index);
    position = 0;
    start = start_at(0);
}

bool QuestionWalk::go_to_question(int k) {
    open_file(file_of_question(k));
    position = position_of_question(k);
    start = start_at(position);
    if (start != 0) return true;
    // Makes forward() test this same position again; it is empty there too, so the walk goes to
    // the next file.
    --position;
    return forward();
}

bool QuestionWalk::forward() {
    int next = position + 1;
    if (next <= last_position(file_index) && start_at(next) != 0) {
        position = next;
        start = start_at(next);
        return true;
    }
    if (file_index >= last_file) return false;
    open_file(file_index + 1);
    return true;
}

bool QuestionWalk::back() {
    if (position > 0) {
        start = start_at(--position);
        return true;
    }
    if (file_index <= first_file) return false;
    open_file(file_index - 1);
    position = last_position(file_index);
    while (position > 0 && start_at(position) == 0) --position;
    start = start_at(position);
    return true;
}

}  // namespace zel
