// A course folder for the programs that show the test's questions, on the
// memory console: the standard five question files and passages, a help
// file under the program's name, a score file, and a way to replace one
// question's record.
#pragma once

#include <functional>
#include <string>

#include "course_folder.h"
#include "memory_console.h"
#include "program_run.h"
#include "question_course_files.h"

namespace zel::testing {

struct QuestionCourse {
    QuestionCourse(const char* help_file, const std::string& scores);

    CourseFolder folder;
    MemoryConsole con;

    // Replaces question k's record of the standard course.
    void replace(const FixtureRecord& record) const;
    std::string at(int row, int col, int length) const { return con.text(row, col, length); }
    std::string scores() const { return folder.read("se_zel.dat"); }
    // The answer characters of the score file (after its fifth line).
    std::string saved_answers() const;
};

}  // namespace zel::testing
