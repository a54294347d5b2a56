/*
 * Maps a review item to the way its question is shown: file_of_item tells test from drill, and the
 * matching look is returned by address. The looks are built once from the tutorial's layout or
 * from a drill's own table, with the review's title and status window put in. They live until the
 * program ends, so the plan and the session can keep pointers to them.
 */
#include "review_program.h"

#include "drill_program.h"
#include "prepsk1_program.h"
#include "prepsk2_program.h"
#include "prepsk3_program.h"
#include "review_schedule.h"

namespace zel {

namespace {

constexpr const char* review_title = " ZEL ENGLISH - [Review] ";
// One row taller than the tutorial's: the total and the next due day below the topics.
constexpr WindowDefinition status_window{review_window::status, " SESSION STATUS ", {10, 10, 24, 62}, 1};

// Takes a file index it does not use, so that it fits the same function pointer as drill_item.
Activity test_item(int, const QuestionRecord& r) {
    return test_question_activity(r.question_number, r.answer_set, r.correct_choice);
}

Activity drill_item(int file_index, const QuestionRecord& r) {
    return drill_question_activity(file_index, r.question_number, r.answer_set, r.correct_choice);
}

// A drill's screen under the review's title and with the review's status window.
ReviewLook drill_look(const DrillProgram& drill) {
    // The screen description is copied, so the new title and window below leave the drill's own
    // table unchanged.
    ReviewLook look{
        .screen = drill.screen,
        .answers = drill.answers,
        .two_tries = drill.rules->two_tries,
        .question_row = drill.question_row,
        .shows_student = false,
        .first_passage = 0,
        .activity = drill_item,
    };
    look.screen.title = review_title;
    // Replaces the window that has the status number and keeps the others; no window is added if
    // the drill defines none with it.
    for (WindowDefinition& w : look.screen.windows)
        if (w.number == review_window::status) w = status_window;
    return look;
}

// Drills are told apart by the address of their table. One that is neither the second nor the
// third gets the look of the first, so a further drill needs a branch here.
const ReviewLook& look_of_drill(const DrillProgram& drill) {
    // Made on first use: the drills' tables are built before main, in files of their own.
    static const ReviewLook hinted = drill_look(prepsk1_program), organization = drill_look(prepsk2_program),
                            strategy = drill_look(prepsk3_program);
    if (&drill == &prepsk2_program) return organization;
    if (&drill == &prepsk3_program) return strategy;
    return hinted;
}

}  // namespace

const StatusLayout review_status{
    .window = review_window::status,
    .heads = {{0, "                                    CORRECT"}, {1, "  TOPIC             QUESTIONS    try 1   try 2"}},
    .first_count_row = 3,
    .message_row = 11,
};

const ReviewLook& test_look() {
    // Static because callers compare looks by address: use_look keeps its stage while the address
    // stays the same.
    static const ReviewLook look{
        .screen =
            {
                .title = review_title,
                .help_file = "zel_et.hlp",
                .windows = {status_window},
                .screen_texts = {{24, 0, "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS "}},
                .passage_hint = {24, 41, bottom_row_passage_label},
            },
        .answers = tutorial_answer_layout,
        .two_tries = true,
        .question_row = 9,
        .shows_student = true,
        .first_passage = -1,
        .activity = test_item,
    };
    return look;
}

// Gives nothing in two cases: the item belongs to no file, or its file index belongs to no drill.
// plan_review skips the item in both.
std::optional<ItemPlace> place_of(const ItemRef& ref) {
    const std::optional<ItemFile> file = file_of_item(ref);
    if (!file) return std::nullopt;
    if (file->test) return ItemPlace{&test_look(), file->index};
    const DrillProgram* drill = drill_of_file(file->index);
    if (!drill) return std::nullopt;
    return ItemPlace{&look_of_drill(*drill), file->index};
}

}  // namespace zel
