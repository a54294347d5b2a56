// zel-report: the class report for a teacher over many students' score
// files, as text on standard output and, when asked, as CSV files and an
// HTML page. Reads the students' folders and never writes into them.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "csv_report.h"
#include "dos_file.h"
#include "html_report.h"
#include "launch.h"
#include "printable_text.h"
#include "record_search.h"
#include "report_options.h"
#include "sink_stream.h"
#include "standard_streams.h"
#include "student_sheet.h"
#include "text_report.h"
#include "xapi_export.h"

namespace zel::class_report {

namespace {

namespace fs = std::filesystem;

constexpr int exit_no_report = 1, exit_bad_options = 2;
// Progress is shown for this many score files or more, on a terminal.
constexpr int many_files = 200;
constexpr int progress_step = 50;

struct Failure {
    int status;
    std::string message;
};

const char* analysis_problem_text(AnalysisFileProblem problem) {
    switch (problem) {
    case AnalysisFileProblem::empty: return "the file is empty";
    case AnalysisFileProblem::malformed: return "it is not an answer key";
    default: return "";
    }
}

AnalysisData read_key(const std::string& key_file) {
    const AnalysisFile key = read_analysis_file(key_file);
    if (key.problem == AnalysisFileProblem::none) return key.data;
    std::string reason;
    if (key.problem == AnalysisFileProblem::cannot_open || key.problem == AnalysisFileProblem::read_error) {
        reason = std::generic_category().message(key.error);
    } else {
        reason = analysis_problem_text(key.problem);
        if (!key.detail.empty()) reason += " (" + key.detail + ")";
    }
    throw Failure{exit_no_report, "cannot read the answer key " + key_file + ": " + reason};
}

// Each file that may be written: the CSV folder and every file in it
// (checked after their links are resolved), the page, the gradebook, the
// export.
std::vector<std::string> outputs_of(const ReportOptions& o) {
    std::vector<std::string> outputs;
    if (!o.csv_folder.empty()) {
        outputs.push_back(o.csv_folder);
        for (const CsvFile& file : csv_files) outputs.push_back((fs::path(o.csv_folder) / file.name).string());
    }
    for (const std::string& output : {o.html_file, o.gradebook_file, o.xapi_file})
        if (!output.empty()) outputs.push_back(output);
    return outputs;
}

// No output goes into the folder of any of `read` (the score files, or the
// learning records, read in this run), nor replaces one of them.
void check_outputs(const std::vector<std::string>& outputs, const std::vector<std::string>& read) {
    if (outputs.empty() || read.empty()) return;
    const std::vector<std::string> folders = student_folders_holding(outputs, read);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        if (!folders[i].empty())
            throw Failure{exit_bad_options, "will not write " + outputs[i] + " into the student's folder " + folders[i]};
}

// Each output is written as it is made, never held whole.
void write_output(const std::string& path, const std::function<void(std::ostream&)>& write) {
    if (const std::error_code error = write_file_from_stream(path, write))
        throw Failure{exit_no_report, "cannot write " + path + ": " + error.message()};
}

void write_csv_files(const std::string& folder, const ClassReport& report) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw Failure{exit_no_report, "cannot make the folder " + folder + ": " + ec.message()};
    for (const CsvFile& file : csv_files)
        write_output((fs::path(folder) / file.name).string(),
                     [&](std::ostream& out) { file.write(out, report); });
}

StudentOrder order_of(const std::string& sort) {
    if (sort == "score") return StudentOrder::score;
    if (sort == "time") return StudentOrder::time;
    return StudentOrder::name;
}

// A line on standard error; paths and names in it are shown printable only.
void say(const std::string& line) { std::cerr << "zel-report: " << printable_text(line) << "\n"; }

ProgressCallback progress_on_terminal(int files) {
    if (files < many_files || !standard_error_is_terminal()) return {};
    return [](int done, int total) {
        if (done % progress_step != 0 && done != total) return;
        std::cerr << "\rzel-report: reading score files: " << done << " of " << total << (done == total ? "\n" : "")
                  << std::flush;
    };
}

// Every student's record, read into the report's pacing and, with
// --xapi, written as one array as they are read. What could not be read is
// named on standard error; a failure to write the export is returned.
std::error_code read_records(const ReportOptions& o, const std::vector<std::string>& given, ClassReport& report) {
    const RecordSearch search = find_learning_records(report_students(report), given);
    for (const PathProblem& p : search.problems) say(p.path + ": " + p.reason);
    for (const PathProblem& p : search.skipped) say("skipped " + p.path + ": " + p.reason);
    std::vector<std::string> read_from;
    read_from.reserve(search.records.size());
    for (const StudentRecord& r : search.records) read_from.push_back(r.read_from);
    check_outputs(outputs_of(o), read_from);
    std::vector<std::string>().swap(read_from);

    PacingTally tally(search.records.size());
    RecordsRead read;
    std::error_code export_error;
    long exported = 0, left_out = 0;
    bool done = false;
    if (!o.xapi_file.empty()) {
        export_error = write_file_from_stream(o.xapi_file, [&](std::ostream& out) {
            StatementArray array(out);
            read = read_learning_records(search.records, tally, [&](std::string_view line) { array.add(line); });
            array.close();
            exported = array.written();
            left_out = array.left_out();
            done = true;
        });
    }
    // Without an export, or when its file could not even be made.
    if (!done) read = read_learning_records(search.records, tally);
    for (const PathProblem& p : read.skipped) say("skipped " + p.path + ": " + p.reason);
    report.pacing = tally.finish();
    if (!o.xapi_file.empty() && !export_error) {
        std::string line = "learning records: " + std::to_string(read.records) + " read, " +
                           std::to_string(read.statements) + (read.statements == 1 ? " statement; " : " statements; ") +
                           std::to_string(exported) + " written to " + o.xapi_file;
        if (left_out > 0) line += " (" + std::to_string(left_out) + " left out: not UTF-8)";
        if (!read.skipped.empty() || !search.skipped.empty())
            line += "; " + std::to_string(read.skipped.size() + search.skipped.size()) + " could not be read";
        say(line);
    }
    return export_error;
}

int run(const ReportOptions& o) {
    const std::string course = o.course.empty() ? default_course(course_candidates(program_directory())) : o.course;
    const std::string key_file = (fs::path(course) / analysis_file_name).string();
    const AnalysisData key = read_key(key_file);

    SearchResult search = find_score_files(o.paths, o.depth);
    for (const PathProblem& p : search.problems) say(p.path + ": " + p.reason);
    check_outputs(outputs_of(o), search.score_files);
    const std::vector<std::string> given = search.given;

    const int files = static_cast<int>(search.score_files.size());
    ReadStudents read = read_students(std::move(search), progress_on_terminal(files));
    for (const PathProblem& p : read.skipped) say("skipped " + p.path + ": " + p.reason);
    if (read.students.empty()) throw Failure{exit_no_report, "no score file could be read"};

    const int files_read = static_cast<int>(read.students.size());
    ClassReport report = make_class_report(std::move(read.students), key, order_of(o.sort));
    report.key_file = key_file;
    report.files_read = files_read;
    report.files_skipped = static_cast<int>(read.skipped.size());

    const StudentSheet* sheet = nullptr;
    FoundStudent found;
    if (!o.student.empty()) {
        found = find_student(report, key, o.student);
        if (found.sheets.size() != 1) throw Failure{exit_no_report, found.problem};
        sheet = &found.sheets.front();
    }
    // A student's sheet alone shows no pacing: the records are read for the
    // class's outputs.
    const bool pacing_shown = !sheet || !o.csv_folder.empty() || !o.xapi_file.empty();
    const std::error_code export_error = pacing_shown ? read_records(o, given, report) : std::error_code{};

    // The text first, then the files: the export (made as the records were
    // read), CSV (its folder made when missing), the gradebook and the page.
    if (sheet) write_student_sheet_text(std::cout, *sheet);
    else write_text_report(std::cout, report);
    std::cout.flush();
    if (export_error) throw Failure{exit_no_report, "cannot write " + o.xapi_file + ": " + export_error.message()};
    if (!o.csv_folder.empty()) write_csv_files(o.csv_folder, report);
    if (!o.gradebook_file.empty())
        write_output(o.gradebook_file, [&](std::ostream& out) { write_gradebook_csv(out, report); });
    if (!o.html_file.empty())
        write_output(o.html_file, [&](std::ostream& out) {
            if (sheet) write_student_sheet_html(out, *sheet);
            else write_html_report(out, report);
        });
    if (!std::cout) throw Failure{exit_no_report, "cannot write the report to standard output"};
    return 0;
}

}  // namespace

}  // namespace zel::class_report

int main(int argc, char** argv) {
    using namespace zel::class_report;
    const ParsedReportOptions parsed = parse_report_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        say(parsed.error + " (see zel-report --help)");
        return exit_bad_options;
    }
    if (parsed.options.help) {
        std::cout << report_usage_text();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "zel-report " << ZEL_VERSION << "\n";
        return 0;
    }
    try {
        return run(parsed.options);
    } catch (const Failure& failure) {
        say(failure.message);
        return failure.status;
    }
}
