// One student's score file as the class report sees it: who it is (the name
// line and where the file lies), the progress status and the 75 answers.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "analysis.h"

namespace zel::class_report {

struct StudentScores {
    std::string name;     // the name line as text to show (UTF-8, no line end)
    std::string file;     // the score file, an absolute path
    std::string folder;   // the folder it lies in: the student's course folder
    std::string label;    // who it is: the account, or the part of `folder` that differs (student_labels.h)
    unsigned owner = 0;   // the user id that owns the score file
    std::time_t saved = 0;   // when the score file was last saved
    int status = 0;
    std::array<std::uint8_t, scored_questions> answers{};   // codes 0-4 and 9
};

// Which tests count where: a finished test, one under way, and the rest (no
// test yet, or the tutorial's answers, which are not a test's).
enum class Group { completed, in_progress, not_counted };
Group group_of(int status);

struct ReadOutcome {
    std::optional<StudentScores> scores;   // set when the file is sound
    std::string problem;                   // otherwise why not, in a few words
};

// Reads a score file's text as the programs' reader does (text mode already
// applied), refusing what no program of the course writes: no line end
// after a name of 1 to 22 characters, a missing number line, fewer than 75
// answers or an answer that is not 0-4 or 9. The name is made showable by
// display_name; the paths are left empty.
ReadOutcome scores_from_text(const std::string& text);

// Reads the score file `path` (never writing anything); a file that cannot
// be read gives the system's reason.
ReadOutcome read_student_scores(const std::string& path);

// The name line as text to show: kept as it is when it is printable UTF-8
// (printable_text.h), else read byte by byte as the course's screen shows it
// (code page 437), so a name can neither garble a terminal nor a page.
std::string display_name(const std::string& name_line);

}  // namespace zel::class_report
