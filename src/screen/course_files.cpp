#include "course_files.h"

namespace zel {

void load_question_file(Screen& screen, QuestionFile& file, const char* name) {
    fail_on(screen, load_question_file(file, name), "READ_FILE");
}

void load_passage_file(Screen& screen, PassageBuffer& buffer, const char* name) {
    fail_on(screen, load_passage_file(buffer, name), "PAR_FILE");
}

void load_help_file(Screen& screen, HelpBuffer& help, const char* file_name) {
    fail_on(screen, load_help_file(help, file_name), "HELP_FILE");
}

ScoreRecord read_scores(Screen& screen, ScoreRecord record) {
    fail_on(screen, read_scores(record), "READ_SCORES");
    return record;
}

void write_scores(Screen& screen, const ScoreRecord& record, int answer_count) {
    fail_on(screen, write_scores(record, answer_count), "WRITE_SCORES");
}

}  // namespace zel
