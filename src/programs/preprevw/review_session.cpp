/*
 * Runs a review from the argument to the closing status window: it reads the scores and the queue,
 * makes the plan and presents each planned question in turn. One ReviewStage exists at a time and
 * is replaced when the next question has another look. The first try at a question updates the
 * queue in memory, which is why the status window can tell what falls due next. A stage must exist
 * before show_status is called, since that draws on the current one.
 */
#include "review_session.h"

#include <cstdio>

#include "course_files.h"
#include "printable_text.h"
#include "question_screen.h"

namespace zel {

namespace {

// Indexed by ReviewStatus, so the order must follow the enum: during, last_question, nothing_due.
const char* const status_messages[] = {no_status_message, "-LAST QUESTION- ", "-NOTHING DUE-   "};

constexpr int place_column = 28;   // "REVIEW:" on the question row, after the question number

}  // namespace

int read_review_count(Screen& screen, int argc, char** argv) {
    if (argc < 2) return default_review_count;
    const std::optional<int> count = review_count_of(argv[1]);
    if (!count) {
        const std::string label = "ARGUMENTS: preprevw takes the number of questions to review (1.." +
                                  std::to_string(most_review_count) + "), not \"" + printable_text(argv[1]) + "\"";
        screen.fatal_error(err::range_error, label.c_str());
    }
    return *count;
}

// Members are built in the order they are declared, so the stage exists before answer_area takes
// its screen, help and questions. A look without passages gives a null passage pointer.
ReviewStage::ReviewStage(Console& console, const ReviewLook& shown, std::function<void()> show_status)
    : look(shown),
      stage(console, shown.screen),
      answer_area{stage.screen, stage.help, stage.questions, shown.answers,
                  shown.screen.has_passages ? &stage.passage : nullptr, std::move(show_status)} {
    stage.passage.current_passage = shown.first_passage;
}

ReviewSession::ReviewSession(Console& terminal) : console(terminal) {}

ReviewStage& ReviewSession::use_look(const ReviewLook& look) {
    // Same look, same stage: the loaded question file is kept as well, and present() can skip
    // reading it again.
    if (current && &current->look == &look) return *current;
    // The old stage is destroyed before the new one is made, so two stages never share the
    // console.
    current.reset();
    current = std::make_unique<ReviewStage>(console, look, [this] { show_status(ReviewStatus::during); });
    QuestionStage& stage = current->stage;
    // A new stage has no learner from the session yet, so the name is set again at each change of
    // look, if scores were read.
    if (has_scores) stage.record.learner.name = learner_name(scores.name);
    stage.make_windows();
    stage.open_frame();
    current->answer_area.show_brackets();
    stage.load_help();
    return *current;
}

void ReviewSession::run(int argc, char** argv) {
    Screen screen(console);
    screen.startup_video_check();
    const int count = read_review_count(screen, argc, argv);
    // read_scores gives a false value on success, hence the negation. Without a score file the
    // review goes on, with no learner name taken from it.
    has_scores = !read_scores(scores);
    queue = read_review_queue();
    plan = plan_review(screen, queue.due(local_day(console.now())), count);
    if (plan.empty()) {
        // With an empty plan no question has made a stage, and show_status needs one.
        use_look(test_look());
        show_status(ReviewStatus::nothing_due);
        exit_program(status::regular);
    }
    for (std::size_t i = 0; i < plan.size(); ++i)
        if (present(plan[i], static_cast<int>(i) + 1) == answer_esc) exit_program(status::regular);
    show_status(ReviewStatus::last_question);
    exit_program(status::regular);
}

int ReviewSession::present(const PlannedItem& item, int number) {
    ReviewStage& shown = use_look(*item.look);
    const ReviewLook& look = shown.look;
    QuestionStage& stage = shown.stage;
    // A new stage starts with file_loaded at 0, so a change of look also loads the question file,
    // even if the index is the same as before.
    if (shown.file_loaded != item.file_index) {
        stage.load_questions(item.file_index);
        shown.file_loaded = item.file_index;
    }
    const QuestionRecord record = read_record(stage.questions, item.start, *look.screen.layout);
    if (look.screen.has_passages && record.passage_number > 0) stage.change_passage(record.passage_number);
    show_question_number(stage.screen, look.question_row, record.question_number, padded_number_format);
    char place[16];
    // Question 3 of 12 gives "  3 OF 12 ": both numbers are padded to three places, so a shorter
    // one overwrites what the last question left.
    std::snprintf(place, sizeof place, "%3d OF %-3d", number, static_cast<int>(plan.size()));
    stage.screen.window_xy(0, look.question_row, place_column);
    stage.screen.window_puts(0, "REVIEW:", attr::normal);
    stage.screen.window_puts(0, place, attr::yellow);
    if (look.shows_student) show_student(stage.screen, scores.name);
    const int topic = item.topic;
    // Counted when shown, not when answered: a question left with Esc is already in the QUESTIONS
    // column.
    counts.presented(topic);
    show_topic(stage.screen, topic);
    show_stem(stage.screen, stage.questions, record);
    shown.answer_area.show_letters(record.answer_set);
    const Activity activity = look.activity(item.file_index, record);
    // The hooks capture locals of this call by reference, so they must not be used after present()
    // returns.
    TryHooks hooks{
        .right = [&](int try_number) { counts.right(topic, try_number); },
        .tried =
            [&](const TryReport& r) {
                record_try(stage, activity, "review", r);
                // Every reported try goes into the record, but just the first one moves the item
                // in the queue: wrong then right counts there as wrong.
                if (r.try_number == 1)
                    queue.take({.item = item.item.id, .mode = "review", .right = r.right,
                                .day = local_day(console.now())});
            },
    };
    return look.two_tries ? shown.answer_area.two_tries(record, hooks) : shown.answer_area.single_try(record, hooks);
}

std::string ReviewSession::next_due_line() const {
    const long today = local_day(console.now());
    // Questions still due today come first, for example when more were due than the session took;
    // a later day is named if there are none.
    if (const std::size_t due = queue.due(today).size(); due > 0)
        return " NEXT: " + questions_text(static_cast<int>(due)) + " still due today";
    if (const std::optional<ReviewQueue::Next> next = queue.next_after(today))
        return " NEXT: " + questions_text(next->count) + " " + due_text(next->day, today);
    return " NEXT: none, the review queue is empty";
}

void ReviewSession::show_status(ReviewStatus kind) {
    std::vector<std::string> lines;
    int questions = 0, try1 = 0, try2 = 0;
    auto counts_line = [&lines](const char* name, int q, int t1, int t2) {
        char line[64];
        std::snprintf(line, sizeof line, " %-20s   %2d        %2d      %2d", name, q, t1, t2);
        lines.push_back(line);
    };
    // Starts at 1, so entry 0 of the counts gets no row and is not part of the total.
    for (int t = 1; t < topic_number_count; ++t) {
        const auto i = static_cast<std::size_t>(t);
        counts_line(topic_name(t), counts.questions[i], counts.try1[i], counts.try2[i]);
        questions += counts.questions[i];
        try1 += counts.try1[i];
        try2 += counts.try2[i];
    }
    counts_line(" ALL TOPICS", questions, try1, try2);
    lines.push_back(next_due_line());
    // The last argument is true for both closing messages and false when the student opens the
    // window during a question.
    show_session_status(current->stage.screen, review_status, lines, status_messages[static_cast<int>(kind)],
                        kind != ReviewStatus::during);
}

int preprevw_main(Console& console, int argc, char** argv) {
    ReviewSession session(console);
    session.run(argc, argv);
}

}  // namespace zel
