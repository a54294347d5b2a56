// A course folder for the line mode, from the fixtures of tests/support: the
// test's five question files and passages, the help files, the key file,
// the drills' files and passages, and a score file. Passage 6 has
// paragraphs and marks the portions of questions 1 to 3, whose choices are
// laid out one a row as the compiler lays them out; the other questions
// keep the standard fixture's two choices a row.
#pragma once

#include <array>
#include <string>

#include "memory_line_console.h"
#include "question_course_files.h"
#include "temp_folder.h"

namespace zel::testing {

struct LineCourse {
    explicit LineCourse(const std::string& scores);

    CourseFolder folder;
    MemoryLineConsole con;

    // The whole line mode on the script; its exit status.
    int run();
    std::string scores() const { return folder.read("se_zel.dat"); }
    // Replaces question k's record.
    void replace(const FixtureRecord& record);

private:
    std::array<FixtureRecord, 75> records_;
    void write_question_file(int file) const;
};

// Passage 6 of the line mode's fixture: a title, three paragraphs, the
// portions of questions 1, 2 and 3.
std::string line_passage_6();

}  // namespace zel::testing
