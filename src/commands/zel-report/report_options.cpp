/*
 * Turns the command line into options or a single error message, finds a course folder to take the
 * key from, and tells which outputs would land in a student's folder. Parsing keeps the first
 * error and reads on to the end, because a later --help or --version still clears it. Folders are
 * compared by device and inode rather than by spelling, so the last part needs score files that
 * have already been found and looks at the disk, while the parser works on the arguments alone.
 */
#include "report_options.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <utility>

#include "analysis.h"
#include "file_facts.h"
#include "write_target.h"

namespace zel::class_report {

namespace fs = std::filesystem;

namespace {

// The largest --depth accepted; the error message is built from it too, so the two cannot drift
// apart.
constexpr int deepest_search = 16;

// The value of an option given as "--name VALUE" or "--name=VALUE".
bool option_value(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
                  std::string& error) {
    // True means that the argument was this option, even when its value is missing; the outcome is
    // then in `error`. False leaves `i`, `value` and `error` as they were, so the caller can try
    // the next name.
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            // Returning true here ends the caller's chain of tries; with false the option would go
            // on to be tested as an unknown one. An earlier error is kept.
            if (error.empty()) error = name + " needs a value";
            return true;
        }
        // `i` is the caller's loop index, so this step also keeps the value from being read again
        // as a path. The next argument is taken as it is, even when it begins with a dash.
        value = args[++i];
    } else if (arg.rfind(name + "=", 0) == 0) {
        // For "--csv=out" the name has 5 characters, so the value starts at 6, after the equals
        // sign: "out".
        value = arg.substr(name.size() + 1);
    } else {
        return false;
    }
    // Catches "--csv=" as well as an empty argument after "--csv".
    if (value.empty() && error.empty()) error = name + " needs a value";
    return true;
}

// Digits only, so a sign or a space is refused, and at most three of them, so stoi cannot
// overflow. `value` changes only on success: "007" gives 7, "1000" leaves it alone.
bool whole_number(const std::string& text, int& value) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return true;
}

// weakly_canonical resolves the links in the part of the path that exists and keeps the rest,
// which an output not yet written needs. If that fails, the path is only made absolute and tidied
// as text.
fs::path resolved(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    return ec ? fs::absolute(path).lexically_normal() : p;
}

// Where the writer would write `output`: its links resolved by the
// writer's own rule (a link it would refuse is left to it to refuse).
fs::path written_place(const std::string& output) {
    std::error_code ec;
    const WriteTarget target = write_target(fs::absolute(output, ec).string());
    // When the target is refused, the output's own path stands in, so there is still a place to
    // compare.
    return resolved(target.error ? output : target.path);
}

}  // namespace

ParsedReportOptions parse_report_options(const std::vector<std::string>& args) {
    ParsedReportOptions parsed;
    ReportOptions& o = parsed.options;
    std::string& error = parsed.error;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Holds the text of --depth until it has been checked; the option itself is a number.
        std::string depth;
        // A lone "-" and an empty argument count as paths; testing for empty first keeps arg[0]
        // from being read on an empty string.
        if (options_end || arg.empty() || arg[0] != '-' || arg == "-") {
            o.paths.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (option_value(args, i, "--course", o.course, error) ||
                   option_value(args, i, "--csv", o.csv_folder, error) ||
                   option_value(args, i, "--html", o.html_file, error) ||
                   option_value(args, i, "--gradebook", o.gradebook_file, error) ||
                   option_value(args, i, "--student", o.student, error)) {
        } else if (option_value(args, i, "--sort", o.sort, error)) {
            // An empty value already has its error from option_value, so only a wrong word is
            // reported here.
            if (!o.sort.empty() && o.sort != "name" && o.sort != "score" && o.sort != "time" && error.empty())
                error = "--sort takes name, score or time";
        } else if (option_value(args, i, "--depth", depth, error)) {
            // whole_number stores the number before the limit is tested: "--depth 17" puts 17 in
            // o.depth and sets the error, so the options count only when `error` is empty.
            if (!depth.empty() && (!whole_number(depth, o.depth) || o.depth > deepest_search) && error.empty())
                error = "--depth takes a number from 0 to " + std::to_string(deepest_search);
        } else if (error.empty()) {
            error = "unknown option '" + arg + "'";
        }
    }
    // Asking for help or the version needs no path either, so the missing-path test is skipped
    // with them.
    if (o.help || o.version) error.clear();
    else if (error.empty() && o.paths.empty()) error = "no folder or score file named";
    return parsed;
}

// The defaults named in this text (sort by name, depth 4) are written out by hand and must follow
// ReportOptions when those change.
std::string report_usage_text() {
    return "Usage: zel-report [--course DIR] [--csv DIR] [--html FILE] [--gradebook FILE]\n"
           "                  [--sort name|score|time] [--student LABEL] [--depth N] PATH...\n"
           "       zel-report --help | --version\n"
           "\n"
           "A class report over the ZEL ENGLISH score files of many students: the\n"
           "test's mean, spread and reliability (Cronbach's alpha), a histogram of the\n"
           "scores, each student's score by topic and item, and for each question its\n"
           "facility, discrimination, the work of each wrong choice and flags. Tests\n"
           "completed and tests in progress are reported apart. The text report goes\n"
           "to standard output; files that cannot be read are named on standard error\n"
           "and skipped. Nothing is ever written into a student's folder.\n"
           "\n"
           "Each PATH is a student's course folder (it holds se_zel.dat), a score file,\n"
           "or a folder searched for course folders, for example /home (each account\n"
           "keeps its own in ~/.local/share/zel-english).\n"
           "\n"
           "  --course DIR  take the answer key (ze_zel.dat) from the course folder DIR;\n"
           "                without it, from the installed course\n"
           "                (PREFIX/share/zel-english/course beside PREFIX/bin/zel-report),\n"
           "                or when run from a build tree, from build/course-data\n"
           "  --csv DIR     also write students.csv, questions.csv, summary.csv and\n"
           "                distribution.csv into DIR\n"
           "  --html FILE   also write the report as one HTML page with charts\n"
           "  --gradebook FILE  also write a CSV gradebook for a learning-management\n"
           "                system: account, name, total, percent, each topic and item\n"
           "  --sort KEY    list students by name (the default), score (most right\n"
           "                first) or time (the score file's last save, earliest first)\n"
           "  --student LABEL  print one student's sheet (each question, the answer, the\n"
           "                key) instead of the class report, and with --html write it\n"
           "                as a page; LABEL is the account, the folder or the name\n"
           "  --depth N     search folders N levels deep (default 4)\n"
           "  --help        show this help and leave\n"
           "  --version     show the version and leave\n"
           "\n"
           "Exit status: 0 report made, 1 no score file could be read (or the key or\n"
           "an output could not be), 2 a wrong command line. See zel-report(1).\n";
}

// The paths are joined and tidied as text only, so neither folder has to exist yet.
std::vector<std::string> course_candidates(const std::string& program_folder) {
    const fs::path bin = program_folder;
    return {(bin / ZEL_COURSE_FROM_BIN).lexically_normal().string(),
            (bin / ZEL_BUILD_COURSE_FROM_BIN).lexically_normal().string()};
}

std::string default_course(const std::vector<std::string>& candidates) {
    // With an error code, a folder that cannot be looked into counts as one without the key
    // instead of throwing.
    std::error_code ec;
    for (const std::string& folder : candidates)
        if (fs::is_regular_file(fs::path(folder) / analysis_file_name, ec)) return folder;
    // Without a key anywhere the answer is still a folder, so a result is no proof that the key
    // exists; it is empty only for an empty list.
    return candidates.empty() ? "" : candidates.front();
}

std::vector<std::string> student_folders_holding(const std::vector<std::string>& outputs,
                                                 const std::vector<std::string>& score_files) {
    // The folders each output would lie in, by device and inode: its own
    // (resolved) path and every folder above it. A student's folder holds
    // the output when it is one of them, by whatever path it was reached;
    // each student's folder is looked at once, for all the outputs.
    using Identity = std::pair<unsigned long long, unsigned long long>;
    std::vector<std::set<Identity>> around(outputs.size());
    int error = 0;
    for (std::size_t o = 0; o < outputs.size(); ++o) {
        // For /home/a/out.csv this looks at the file, /home/a, /home and /. The root is its own
        // parent, so the loop has to stop there after looking at it. A level that does not exist
        // yet gives no facts and is passed over.
        for (fs::path p = written_place(outputs[o]);; p = p.parent_path()) {
            if (const auto facts = file_facts(p.string(), true, &error)) around[o].insert({facts->device, facts->inode});
            if (p == p.root_path() || p.empty()) break;
        }
    }
    // One answer for each output, in the same order; an empty one means that no student's folder
    // holds it, and the first folder found is kept.
    std::vector<std::string> holding(outputs.size());
    auto look_at = [&](const std::string& folder) {
        const auto facts = file_facts(folder, true, &error);
        if (!facts) return;
        for (std::size_t o = 0; o < outputs.size(); ++o)
            if (holding[o].empty() && around[o].count({facts->device, facts->inode}))
                holding[o] = resolved(folder).string();
    };
    std::string last_folder;
    for (const std::string& file : score_files) {
        const std::string folder = fs::path(file).parent_path().string();
        // Skips only repeats in a row; a folder met again later is looked at again with the same
        // result.
        if (folder != last_folder) look_at(folder);
        last_folder = folder;
        // A score file that is a link: the folder of the file it leads to is a student's too.
        if (const auto own = file_facts(file, false); own && own->is_link) look_at(resolved(file).parent_path().string());
    }
    return holding;
}

std::string student_folder_holding(const std::string& output, const std::vector<std::string>& score_files) {
    return student_folders_holding({output}, score_files).front();
}

}  // namespace zel::class_report
