/*
 * Turns what a student does in the course into statements handed to LearningRecord::add, each made
 * of a verb, an activity, an outcome and a setting. The free functions keep no state and add one
 * statement per call. TestRecording carries state between calls: the seconds of unanswered visits
 * per question, and whether the completed test is already recorded. One object therefore has to
 * live through a whole test run.
 */
#include "learning_events.h"

#include "analysis.h"

namespace zel {

namespace {

const Setting test_setting{.mode = "test"};

bool is_choice(int code) { return code >= 1 && code <= 4; }

}  // namespace

void record_try(LearningRecord& record, const Activity& item, const char* mode, const TryReport& r, long now) {
    record.add(Verb::answered, item, Outcome{.choice = r.choice, .success = r.right, .seconds = r.seconds},
               Setting{.mode = mode, .try_number = r.try_number, .hint = r.hint_shown}, now);
}

// A given value outside 1..4 is stored as choice 0, which result_of writes as an empty response,
// while success is judged on the value as passed in.
void record_explanation(LearningRecord& record, const QuestionRecord& question, int given, long now) {
    const int c = question.correct_choice;
    record.add(Verb::experienced, test_question_activity(question.question_number, question.answer_set, c),
               Outcome{.choice = is_choice(given) ? given : 0, .success = given == c}, Setting{.mode = "explanation"},
               now);
}

void record_new_attempt(LearningRecord& record, const char* mode, long now) {
    record.add(Verb::initialized, test_activity(), std::nullopt, Setting{.mode = mode}, now);
}

void TestRecording::visit(LearningRecord& record, const QuestionRecord& question, int result, long seconds, long now) {
    const int q = question.question_number;
    if (q < 1 || q > question_total) return;
    // A reference, so the writes below change the stored entry. Visits of 40 seconds without an
    // answer and then 25 with one record 65, and the entry returns to 0 for a later visit.
    long& carried = unanswered_seconds_[static_cast<std::size_t>(q)];
    if (result != skip_code && !is_choice(result)) {
        carried += seconds;
        return;
    }
    const long spent = carried + seconds;
    carried = 0;
    const Activity item = test_question_activity(q, question.answer_set, question.correct_choice);
    if (result == skip_code) {
        // Success is left unset, so the result of a skip has no "success" member at all rather
        // than a false one.
        record.add(Verb::attempted, item, Outcome{.choice = 0, .seconds = spent}, test_setting, now);
        return;
    }
    record.add(Verb::answered, item,
               Outcome{.choice = result, .success = result == question.correct_choice, .seconds = spent},
               test_setting, now);
}

void TestRecording::completion(LearningRecord& record, const ScoreRecord& scores, long now) {
    if (completion_recorded_) return;
    completion_recorded_ = true;
    Outcome outcome{.seconds = full_time - scores.time_left, .completion = true};
    AnalysisFile key = read_analysis_file();
    // A malformed key file is still scored with the data it gave. After any other problem the
    // score stays unset, and the statement carries only the duration and the completion.
    if (key.problem == AnalysisFileProblem::none || key.problem == AnalysisFileProblem::malformed) {
        outcome.score = compute_analysis(scores.answers, key.data).total_correct;
        outcome.score_max = question_total;
    }
    record.add(Verb::completed, test_activity(), outcome, test_setting, now);
}

}  // namespace zel
