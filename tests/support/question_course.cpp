/*
 * Fills a folder with the standard course and lets a test swap one question. Question file f is
 * paired with passage 5 + f, the number its records carry.
 */
#include "question_course.h"

#include "question_file.h"

namespace zel::testing {

QuestionCourse::QuestionCourse(const char* help_file, const std::string& scores) {
    for (int f = 1; f <= 5; ++f) {
        folder.write_dos(test_question_file(f), question_file_text(f));
        folder.write_dos(test_passage_file(5 + f), passage_file_text(5 + f));
    }
    folder.write_dos(help_file, test_help_text());
    folder.write("se_zel.dat", scores);
}

// Rewrites the whole file, since a record of another length changes the index: replacing question
// 37 writes questions 31 to 45 again.
void QuestionCourse::replace(const FixtureRecord& record) const {
    int file = file_of_question(record.number);
    std::vector<FixtureRecord> records;
    for (int p = 0; p < 15; ++p) {
        int k = (file - 1) * 15 + p + 1;
        records.push_back(k == record.number ? record : standard_record(k));
    }
    folder.write_dos(test_question_file(file), question_file_text(records));
}

// Relies on no newline following the answer codes.
std::string QuestionCourse::saved_answers() const {
    std::string text = scores();
    return text.substr(text.rfind('\n') + 1);
}

}  // namespace zel::testing
