// Where a program stands among the question files it works through, and how
// it moves on and back across the files' boundaries. Each question-showing
// program walks the same way; what loading a file involves (a clock that must
// not run, a slot of its own to fill) is the program's hook.
#pragma once

#include <functional>

#include "question_file.h"

namespace zel {

struct QuestionWalk {
    QuestionFile& questions;
    // Loads file `index` into `questions` (and does what the program adds).
    std::function<void(int index)> load;
    int first_file = 1;
    int last_file = test_file_count;
    // The last position the walk takes in a file (14, or fewer for a file
    // that is known to hold fewer questions).
    std::function<int(int index)> last_position = [](int) { return questions_per_file - 1; };

    int file_index = 1;
    int position = 0;                    // of the current question in its file
    int start = 0;                       // slot of its header line

    // Loads file `index` and stands on its first question.
    void open_file(int index);
    // Stands on question k of the test numbering (file (k-1)/15+1); a file
    // that ends before that position leaves the walk on the next question
    // there is. False when there is none.
    bool go_to_question(int k);
    // The next question: on in this file, else the first of the next file (a
    // file whose start table ends early is left there). False, with the walk
    // where it was, when the last question of the last file is passed.
    bool forward();
    // The previous question, across files to the last one the earlier file
    // holds. False, with the walk where it was, before the first question.
    bool back();

private:
    int start_at(int p) const { return p >= 0 && p < questions_per_file ? questions.question_starts[static_cast<std::size_t>(p)] : 0; }
};

}  // namespace zel
