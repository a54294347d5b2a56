/*
 * Finds the learning record beside each score file and feeds the records, one after another, to a
 * pacing tally. find_learning_records turns each student into at most one candidate, then drops a
 * candidate whose device and inode were already taken by another. read_learning_records works
 * through that result and puts the statements of a record between the tally's start and end calls.
 * A record that fails stops neither step; its path and the reason are gathered beside the results.
 */
#include "record_search.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "file_facts.h"
#include "learning_record.h"

namespace zel::class_report {

namespace fs = std::filesystem;

namespace {

std::string system_reason(int error) { return std::generic_category().message(error); }

// A record met beside a score file, before the second names are sorted out.
struct Candidate {
    StudentRecord record;
    bool is_link = false;
    // For a link this becomes the identity of the file it leads to, so a link and its target
    // compare equal.
    FileIdentity identity{};
};

// The record beside `s`, or nothing: and why not, when something is there,
// in `problems` (not counted) or `skipped` (no file to read).
std::optional<Candidate> candidate_of(const StudentScores* s, const std::vector<std::string>& given,
                                      std::vector<PathProblem>& problems, std::vector<PathProblem>& skipped) {
    const std::string path = s->folder + "/" + learning_record_file_name;   // the folder is absolute
    int error = 0;
    const std::optional<FileFacts> own = file_facts(path, false, &error);
    if (!own) {
        // A student without a record is ordinary and goes unreported; other errors are listed with
        // their reason.
        if (error != ENOENT) skipped.push_back({path, system_reason(error)});
        return std::nullopt;
    }
    Candidate c{{s, path, path}, own->is_link, {own->device, own->inode}};
    FileFacts facts = *own;
    if (own->is_link) {
        // An empty answer lets the link through; otherwise the text is the reason shown.
        if (const std::string why = link_not_counted(path, given); !why.empty()) {
            problems.push_back({path, "not counted: " + why});
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path target = fs::canonical(path, ec);
        const std::optional<FileFacts> through = ec ? std::nullopt : file_facts(target.string(), false);
        if (!through) {
            problems.push_back({path, "not counted: a link that leads nowhere"});
            return std::nullopt;
        }
        facts = *through;
        // Reading later uses the resolved name, while `path` stays the name shown in messages.
        c.record.read_from = target.string();
        c.identity = {facts.device, facts.inode};
    }
    // For a link, `facts` now describes the target, so a link to a folder is skipped as a folder.
    if (!facts.is_regular) {
        skipped.push_back({path, facts.is_folder ? system_reason(EISDIR) : std::string("not a regular file")});
        return std::nullopt;
    }
    return c;
}

}  // namespace

std::vector<const StudentScores*> report_students(const ClassReport& report) {
    std::vector<const StudentScores*> students;
    students.reserve(static_cast<std::size_t>(report.students()));
    for_each_student(report, [&](const StudentScores& s, Group) { students.push_back(&s); });
    return students;
}

RecordSearch find_learning_records(const std::vector<const StudentScores*>& students,
                                   const std::vector<std::string>& given) {
    RecordSearch search;
    std::vector<Candidate> candidates;
    for (const StudentScores* s : students)
        if (auto c = candidate_of(s, given, search.problems, search.skipped)) candidates.push_back(std::move(*c));
    // The files themselves first, then the links, as with the score files:
    // a file that two names lead to counts once, under its own name.
    std::unordered_map<FileIdentity, std::string, FileIdentityHash> counted;
    std::vector<bool> taken(candidates.size());
    // Two passes give plain files first claim on an identity. If candidate 0 is a link to
    // candidate 1's file, the first pass takes 1 and the second reports 0 as the same file.
    for (bool links : {false, true}) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            if (c.is_link != links) continue;
            if (const auto it = counted.find(c.identity); it != counted.end()) {
                search.problems.push_back({c.record.path, "not counted: the same file as " + it->second});
                continue;
            }
            counted.emplace(c.identity, c.record.path);
            taken[i] = true;
        }
    }
    // Walking by index restores the order of the students, which the two passes do not follow.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (taken[i]) search.records.push_back(std::move(candidates[i].record));
    return search;
}

RecordsRead read_learning_records(const std::vector<StudentRecord>& records, PacingTally& tally,
                                  const StatementSink& sink) {
    RecordsRead read;
    std::string bytes;
    for (const StudentRecord& r : records) {
        int error = 0;
        // Never through a link put in the file's place since it was looked at.
        if (!read_small_file(r.read_from, learning_record_read_limit, bytes, error, false)) {
            read.skipped.push_back({r.path, system_reason(error)});
            continue;
        }
        // Started only after a successful read, so an unreadable record leaves no empty student in
        // the tally.
        tally.start_student(*r.student);
        for_each_statement(bytes, [&](std::string_view line, const JsonValue& statement) {
            tally.add(statement);
            if (sink) sink(line);
            ++read.statements;
        });
        tally.end_student();
        ++read.records;
    }
    std::string().swap(bytes);
    return read;
}

}  // namespace zel::class_report
