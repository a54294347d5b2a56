/*
 * Builds a whole course on disk and runs the line mode against it with a scripted console. The 75
 * question records are kept in memory as the source of the five question files: the constructor
 * fills them before it writes any file, and replacing a record writes the one file that holds it
 * again. Scripts and changed records must be in place before the run starts.
 */
#include "line_course.h"

#include "drill_course_files.h"
#include "drill_rules.h"
#include "plain_course.h"
#include "question_course_files.h"
#include "question_file.h"
#include "score_fixture.h"

namespace zel::testing {

namespace {

// Question k (1..3) of the fixture with its choices one a row.
FixtureRecord laid_out_record(int k) {
    FixtureRecord r = standard_record(k);
    // Even questions are lettered F, G, H, J, with no I, and odd ones A to D.
    const char* letters = k % 2 == 0 ? "FGHJ" : "ABCD";
    r.stem = {std::string(1, letters[0]) + ". NO CHANGE", std::string(1, letters[1]) + ". the second choice",
              std::string(1, letters[2]) + ". the third choice, which runs on",
              "   over two lines", std::string(1, letters[3]) + ". the fourth choice"};
    r.rows = {0, 1, 2, 4};
    // Question 3 gets three lines ahead of its choices, so each row moves down by three: 0, 1, 2,
    // 4 become 3, 4, 5, 7. Change the stem and the rows together.
    if (k == 3) {
        r.stem.insert(r.stem.begin(), {"Which choice makes the sentence", "clearest?", ""});
        r.rows = {3, 4, 5, 7};
    }
    r.blocks[0] = {"The first choice keeps", "the words as they are."};
    r.hint = {"Read the whole", "sentence aloud."};
    return r;
}

}  // namespace

std::string line_passage_6() {
    // A number and braces mark the portion a question asks about. Portion 2 runs over a line end,
    // so a reader that handles one line at a time would lose part of it.
    return "11  PASSAGE I: THE FIXTURE BRIDGE\n"
           "The first paragraph has 1{the first portion} in\n"
           "its first line.\n"
           "\n"
           "The second paragraph runs over three lines and\n"
           "holds 2{the second portion, which runs on to\n"
           "the next line} and ends here.\n"
           "\n"
           "The third paragraph holds 3{the third portion}\n"
           "and a few more words\n"
           "to end the passage.\n";
}

LineCourse::LineCourse(const std::string& scores) {
    for (int k = 1; k <= 75; ++k) records_[static_cast<std::size_t>(k - 1)] = k <= 3 ? laid_out_record(k) : standard_record(k);
    for (int f = 1; f <= 5; ++f) write_question_file(f);
    folder.write_dos(test_passage_file(6), line_passage_6());
    for (int p = 7; p <= 10; ++p) folder.write_dos(test_passage_file(p), passage_file_text(p));
    for (const char* help : {"menu1.hlp", "zel_e.hlp", "zel_ex.hlp", "zel_et.hlp", "prepscor.hlp", "zel_ske.hlp"})
        folder.write_dos(help, test_help_text());
    folder.write_dos("ze_zel.dat", key_file());
    // The drills: prepsk1 on files 3..10, prepsk2 on 11 and 12, prepsk3 on 1 and 2.
    struct DrillFiles {
        DrillLayout layout;
        // The first of the drill's two file numbers, its topic, and how many questions the first
        // file holds.
        int first, topic, first_count;
    } drills[] = {
        {DrillLayout::strategy, 1, 4, 10},     {DrillLayout::hinted, 3, 1, 15}, {DrillLayout::hinted, 5, 2, 15},
        {DrillLayout::hinted, 7, 3, 15},       {DrillLayout::hinted, 9, 6, 15}, {DrillLayout::organization, 11, 5, 15},
    };
    // Numbering runs on from one file to the next: the strategy drill has questions 1 to 10 in
    // file 1 and 11 to 25 in file 2, the others 1 to 15 and 16 to 30.
    for (const DrillFiles& d : drills) {
        folder.write_dos(drill_question_file(d.first), drill_file_text(d.layout, 1, d.first_count, d.topic));
        folder.write_dos(drill_question_file(d.first + 1), drill_file_text(d.layout, d.first_count + 1, 15, d.topic));
    }
    for (int p = 1; p <= 9; ++p) folder.write_dos(drill_passage_file(p), drill_passage_text(p));
    // Written without changing line ends, since the tests compare the saved file with this same
    // string byte for byte.
    folder.write("se_zel.dat", scores);
}

int LineCourse::run() { return run_plain_course(con); }

void LineCourse::replace(const FixtureRecord& record) {
    records_[static_cast<std::size_t>(record.number - 1)] = record;
    write_question_file(file_of_question(record.number));
}

void LineCourse::write_question_file(int file) const {
    // Fifteen questions a file: file 2 takes indexes 15 to 29, which are questions 16 to 30.
    std::vector<FixtureRecord> records(records_.begin() + (file - 1) * 15, records_.begin() + file * 15);
    folder.write_dos(test_question_file(file), question_file_text(records));
}

}  // namespace zel::testing
