/*
 * Passes the result of each course file reader or writer to fail_on, which ends the program on a
 * problem, so callers need no check of their own.
 */
#include "course_files.h"

namespace zel {

void load_question_file(Screen& screen, QuestionFile& file, const char* name) {
    fail_on(screen, load_question_file(file, name), file_label::questions);
}

void load_passage_file(Screen& screen, PassageBuffer& buffer, const char* name) {
    fail_on(screen, load_passage_file(buffer, name), file_label::passage);
}

void load_help_file(Screen& screen, HelpBuffer& help, const char* file_name) {
    fail_on(screen, load_help_file(help, file_name), file_label::help);
}

// `record` is a copy, so the caller's starting values stay as they were.
ScoreRecord read_scores(Screen& screen, ScoreRecord record) {
    fail_on(screen, read_scores(record), file_label::read_scores);
    return record;
}

void write_scores(Screen& screen, const ScoreRecord& record, int answer_count) {
    fail_on(screen, write_scores(record, answer_count), file_label::write_scores);
}

}  // namespace zel
