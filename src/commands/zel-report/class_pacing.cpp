/*
 * Turns the students' learning records into the pacing of a class. For each student the caller
 * runs start_student, then add for each statement, then end_student; finish comes once, after the
 * last student. Statements change only the current student's tally, and end_student folds that
 * tally into the class, so a student who is started but never ended leaves no trace. The medians
 * need every student's time, so those times are kept in a list for each question until finish.
 */
#include "class_pacing.h"

#include <algorithm>
#include <string>

#include "learning_record.h"

namespace zel::class_report {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool is_answer_or_skip(const std::string& verb) {
    return verb == verb_id(Verb::answered) || verb == verb_id(Verb::attempted);
}

}  // namespace

bool ClassPacing::any_time() const {
    return std::any_of(questions.begin(), questions.end(), [](const QuestionPacing& q) { return q.timed > 0; });
}

// The middle value is put in place without a full sort. For an even count the lower middle is then
// the largest value in front of it: 4, 1, 3, 2 has 3 at index 2 and 2 as the largest before it,
// giving 2.5.
std::optional<double> median(std::vector<float>& values) {
    if (values.empty()) return std::nullopt;
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

PacingTally::PacingTally(std::size_t records) {
    for (auto& v : seconds_) v.reserve(records);
    pacing_.students.reserve(records);
}

void PacingTally::start_student(const StudentScores& student) {
    current_ = Current{};
    // Only the address is kept, so the student must stay where it is for as long as the pacing is
    // read.
    current_.pacing.student = &student;
}

void PacingTally::add(const JsonValue& s) {
    ++current_.pacing.statements;
    // Taken before the filter below, since drill questions belong to the review too.
    if (const std::optional<ReviewEvent> event = review_event(s)) current_.review.take(*event);
    const std::optional<ItemRef> item = item_of(s["object"]["id"].text());
    if (!item || item->file != "test" || item->question < 1 || item->question > scored_questions) return;
    const std::string verb = s["verb"]["id"].text();
    if (!is_answer_or_skip(verb)) return;
    const JsonValue& extensions = s["context"]["extensions"];
    const std::string mode = extensions[record_extension::mode].text();
    const std::size_t q = at(item->question - 1);
    if (mode == "test") {
        if (const auto seconds = duration_seconds(s["result"]["duration"].text())) {
            // Summed, so a question skipped after 20 seconds and answered later in 30 counts as
            // 50.
            current_.seconds[q] += *seconds;
            current_.timed.set(q);
        }
    } else if (mode == "tutorial") {
        current_.tried.set(q);
        // A bit for each question, so a student who needs help on it several times still counts
        // once.
        if (extensions[record_extension::try_number].number() >= 2 || extensions[record_extension::hint].flag())
            current_.helped.set(q);
    }
}

void PacingTally::end_student() {
    StudentPacing& p = current_.pacing;
    for (int question = 1; question <= scored_questions; ++question) {
        const std::size_t q = at(question - 1);
        QuestionPacing& qp = pacing_.questions[q];
        if (current_.timed.test(q)) {
            const double seconds = current_.seconds[q];
            seconds_[q].push_back(static_cast<float>(seconds));
            auto& passage = p.passage_seconds[at(passage_of(question))];
            // The first time turns an unset passage into a number; one without any stays unset,
            // not 0.
            passage = passage.value_or(0) + seconds;
            p.total_seconds = p.total_seconds.value_or(0) + seconds;
        }
        if (current_.tried.test(q)) {
            ++qp.tutorial;
            if (current_.helped.test(q)) ++qp.needed_help;
        }
    }
    // The spaced review as the student's own `zel-english --review` sees it.
    p.in_review = static_cast<int>(current_.review.items().size());
    p.left_review = static_cast<int>(current_.review.left().size());
    // The student's own count includes the drills, but only test questions have a place in the
    // class table.
    for (const ReviewItem& item : current_.review.items())
        if (item.ref.file == "test" && item.ref.question >= 1 && item.ref.question <= scored_questions)
            ++pacing_.questions[at(item.ref.question - 1)].in_review;
    ++pacing_.records;
    pacing_.statements += p.statements;
    pacing_.students.push_back(p);
}

ClassPacing PacingTally::finish() {
    for (int question = 1; question <= scored_questions; ++question) {
        const std::size_t q = at(question - 1);
        QuestionPacing& qp = pacing_.questions[q];
        qp.question = question;
        qp.timed = static_cast<int>(seconds_[q].size());
        qp.median_seconds = median(seconds_[q]);
        // Swapping with an empty vector gives the memory back, which clear() would not.
        std::vector<float>().swap(seconds_[q]);
        if (qp.tutorial > 0) qp.help_percent = 100.0 * qp.needed_help / qp.tutorial;
    }
    // The result is moved out, so the tally cannot be used again after this.
    return std::move(pacing_);
}

}  // namespace zel::class_report
