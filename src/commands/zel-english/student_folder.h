// A student's course folder: where it is, whether a folder is one, and
// setting it up from the installed course (course files brought up to date,
// a fresh score file when there is none; a score file is never replaced).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zel::launcher {

namespace fs = std::filesystem;

// The stamp that says which course a folder's files come from, and the
// lock file of the runs in that folder.
constexpr const char* stamp_file_name = "course.version";
constexpr const char* lock_file_name = "zel-english.lock";

// A fault the launcher reports in one line and ends with status 1.
struct LauncherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// $XDG_DATA_HOME/zel-english (only an absolute XDG_DATA_HOME counts), else
// HOME/.local/share/zel-english. Either argument may be null or empty;
// with neither, LauncherError.
fs::path default_course_folder(const char* xdg_data_home, const char* home);

enum class FolderKind {
    missing,        // nothing there yet
    empty,          // an empty folder
    course,         // holds a stamp, a score file or a lock file
    other,          // a folder of other files: not to be filled with the course
    not_a_folder,   // a file, or something else that is no folder
    unreadable,     // a folder that may not be read (the reason in `why`)
};
FolderKind classify_folder(const fs::path& folder, std::error_code* why = nullptr);

// Makes `folder` (and its missing parents, readable by their owner only)
// when it is missing; LauncherError when that fails, when it is there but is
// not a course folder, or when it is not private to the student: it must
// belong to the account that runs the course (root may use any account's)
// and be writable by its owner only, else another account could read or
// replace the student's files.
void prepare_folder(const fs::path& folder);

// Brings the course files of `folder` up to date with `installed_course`:
// all of them when the two stamps differ, the stamp last, so an
// interrupted copy is done again next time; otherwise each one that is
// missing, not a regular file or of another size. Each is replaced as a
// file (a link in its place is replaced, never written through). True when
// it copied. The score file is never touched.
bool update_course_files(const fs::path& installed_course, const fs::path& folder);

// Writes a fresh score file (name "none", full time, status 0, no answers,
// readable by the student only) when the folder has none. True when it
// wrote one.
bool ensure_score_file(const fs::path& folder);
// Replaces the score file with a fresh one.
void reset_score_file(const fs::path& folder);
// A cleared score file starts a new attempt: the learning record says so (a
// record that cannot be written costs one line on standard error).
void record_new_attempt(const fs::path& folder);
// --review --forget: the learning record starts an empty review queue. False
// (with a line on standard error) when the record could not be written.
bool record_forgotten_review(const fs::path& folder);

}  // namespace zel::launcher
