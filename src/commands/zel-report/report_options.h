// The command line of `zel-report`, and where it finds the course's key.
#pragma once

#include <string>
#include <vector>

namespace zel::class_report {

struct ReportOptions {
    std::vector<std::string> paths;   // course folders, score files, folders to search
    std::string course;               // --course DIR; empty: the installed course
    std::string csv_folder;           // --csv DIR
    std::string html_file;            // --html FILE
    std::string gradebook_file;       // --gradebook FILE
    std::string student;              // --student LABEL: that student's sheet instead of the class report
    std::string sort = "name";        // --sort name|score|time
    int depth = 4;                    // --depth N
    bool help = false, version = false;
};

struct ParsedReportOptions {
    ReportOptions options;
    std::string error;                // not empty: what is wrong with the command line
};

// Reads the arguments after the program name; "--" ends the options.
// --help and --version win over everything else on the line.
ParsedReportOptions parse_report_options(const std::vector<std::string>& args);

std::string report_usage_text();

// The course folders to take the key from when --course is not given, in
// order: the installed course beside an installed zel-report
// (PREFIX/bin -> PREFIX/share/zel-english/course), then the course compiled
// in a build tree (build/bin -> build/course-data).
std::vector<std::string> course_candidates(const std::string& program_folder);
// The first candidate that holds the key file, else the first candidate.
std::string default_course(const std::vector<std::string>& candidates);

// The student's folder that `output` (a file or folder to write) would lie
// in or be, where the writer would put it (links resolved as it resolves
// them), or the score file it would replace; "" when it is none of those of
// `score_files` (a score file's folder, and for a link the folder of the
// file it leads to, are the student's).
std::string student_folder_holding(const std::string& output, const std::vector<std::string>& score_files);
// The same for several outputs at once, each student's folder looked at once.
std::vector<std::string> student_folders_holding(const std::vector<std::string>& outputs,
                                                 const std::vector<std::string>& score_files);

}  // namespace zel::class_report
