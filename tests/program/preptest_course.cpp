/*
 * Fills a course folder with question, passage, help and score files, and turns the exceptions
 * that end a scripted run into an Outcome the tests can check.
 */
#include "preptest_course.h"

#include <cstdlib>

namespace zel::testing {

TestCourse::TestCourse() {
    for (int f = 1; f <= 5; ++f) {
        folder.write_dos(test_question_file(f), question_file_text(f));
        folder.write_dos(test_passage_file(5 + f), passage_file_text(5 + f));
    }
    folder.write_dos("zel_e.hlp", test_help_text());
    folder.write("se_zel.dat", fresh_score_file("Ann"));
}

// If run_preptest simply returns, waiting stays false and status stays -1, which matches neither
// expected ending.
TestCourse::Outcome TestCourse::run(QuestionLoadHook on_load) {
    Outcome outcome;
    try {
        run_preptest(con, std::move(on_load));
    } catch (const ProgramExit& e) {
        outcome.status = e.status;
        outcome.exit_text = e.after_exit_text;
    } catch (const ScriptExhausted&) {
        outcome.waiting = true;
    }
    return outcome;
}

std::string TestCourse::saved_answers() const {
    std::string text = scores();
    return text.substr(text.rfind('\n') + 1);
}

// atoi skips the leading blank of " 1" and gives 0 when no number is there.
int TestCourse::question_on_screen() const { return std::atoi(con.text(10, 13, 2).c_str()); }

int TestCourse::mark_column() const {
    for (int c = 0; c < 80; ++c)
        if (con.char_at(23, c) == 'X') return c;
    return -1;
}

}  // namespace zel::testing
