// What Test Mode adds to the learning record: each answer or skip with the
// seconds the question took, and the end of the test with its score.
#include "analysis.h"
#include "preptest_session.h"

namespace zel {

namespace {

const Setting test_setting{.mode = "test"};

}  // namespace

// A visit that ends with an answer or a skip is recorded with the time of the
// earlier visits that ended without one; F3, Esc and the end of the time
// keep the time for the next answer.
void TestSession::record_visit(const QuestionRecord& record, int result, long seconds) {
    const int q = record.question_number;
    if (q < 1 || q > question_total) return;
    long& carried = unanswered_seconds[static_cast<std::size_t>(q)];
    if (result != answer::skip && (result < 1 || result > 4)) {
        carried += seconds;
        return;
    }
    const long spent = carried + seconds;
    carried = 0;
    const Activity item = test_question_activity(q, record.answer_set, record.correct_choice);
    if (result == answer::skip) {
        stage.record.add(Verb::attempted, item, Outcome{.choice = 0, .seconds = spent}, test_setting, console.now());
        return;
    }
    stage.record.add(Verb::answered, item,
                     Outcome{.choice = result, .success = result == record.correct_choice, .seconds = spent},
                     test_setting, console.now());
}

// Once, when a save first marks the test completed. The score is counted
// against the key file when it can be read.
void TestSession::record_completion() {
    if (completion_recorded) return;
    completion_recorded = true;
    Outcome outcome{.seconds = full_time - scores.time_left, .completion = true};
    AnalysisFile key = read_analysis_file();
    if (key.problem == AnalysisFileProblem::none || key.problem == AnalysisFileProblem::malformed) {
        outcome.score = compute_analysis(scores.answers, key.data).total_correct;
        outcome.score_max = question_total;
    }
    stage.record.add(Verb::completed, test_activity(), outcome, test_setting, console.now());
}

}  // namespace zel
