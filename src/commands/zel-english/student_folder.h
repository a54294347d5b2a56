// A student's course folder: where it is, whether a folder is one, and
// setting it up from the installed course (course files brought up to date,
// a fresh score file when there is none; a score file is never replaced).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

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
    not_a_folder,   // a file, or something that cannot be read as a folder
};
FolderKind classify_folder(const fs::path& folder);

// Makes `folder` (and its missing parents, readable by their owner only)
// when it is missing; LauncherError when that fails or when it is there
// but is not a course folder.
void prepare_folder(const fs::path& folder);

// Copies every course file of `installed_course` into `folder` when the
// two stamps differ, the stamp last, so an interrupted copy is done again
// next time. True when it copied. The score file is never touched.
bool update_course_files(const fs::path& installed_course, const fs::path& folder);

// Writes a fresh score file (name "none", full time, status 0, no answers)
// when the folder has none. True when it wrote one.
bool ensure_score_file(const fs::path& folder);
// Replaces the score file with a fresh one.
void reset_score_file(const fs::path& folder);

}  // namespace zel::launcher
