#include "student_folder.h"

#include <system_error>
#include <vector>

#include "dos_file.h"
#include "score_file.h"

namespace zel::launcher {

namespace {

std::string read_stamp(const fs::path& folder) {
    auto bytes = read_binary_file((folder / stamp_file_name).string(), 4096);
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

void copy_course_file(const fs::path& from, const fs::path& to) {
    auto bytes = read_binary_file(from.string());
    if (!bytes) throw LauncherError("cannot read the installed course file " + from.string());
    std::error_code error = write_file_atomic(to.string(), std::string(bytes->begin(), bytes->end()));
    if (error) throw LauncherError("cannot write " + to.string() + ": " + error.message());
}

}  // namespace

fs::path default_course_folder(const char* xdg_data_home, const char* home) {
    if (xdg_data_home && xdg_data_home[0] == '/') return fs::path(xdg_data_home) / "zel-english";
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "zel-english";
    throw LauncherError("no home folder: neither XDG_DATA_HOME nor HOME is set");
}

FolderKind classify_folder(const fs::path& folder) {
    std::error_code ec;
    fs::file_status status = fs::status(folder, ec);
    if (status.type() == fs::file_type::not_found) return FolderKind::missing;
    if (ec || status.type() != fs::file_type::directory) return FolderKind::not_a_folder;
    for (const char* marker : {stamp_file_name, score_file_name, lock_file_name})
        if (fs::exists(folder / marker, ec)) return FolderKind::course;
    fs::directory_iterator entries(folder, ec);
    if (ec) return FolderKind::not_a_folder;
    return entries == fs::directory_iterator() ? FolderKind::empty : FolderKind::other;
}

void prepare_folder(const fs::path& folder) {
    switch (classify_folder(folder)) {
    case FolderKind::empty:
    case FolderKind::course:
        return;
    case FolderKind::other:
        throw LauncherError(folder.string() +
                            " is not a course folder: it holds other files and no score file");
    case FolderKind::not_a_folder:
        throw LauncherError(folder.string() + " is not a course folder: it is not a folder");
    case FolderKind::missing:
        break;
    }
    // Each missing folder from the top down, private to the student (as the
    // base folders for user data are meant to be).
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!fs::create_directory(*it, ec) && ec)
            throw LauncherError("cannot make the course folder " + folder.string() + ": " +
                                ec.message());
        fs::permissions(*it, fs::perms::owner_all, ec);
    }
}

bool update_course_files(const fs::path& installed_course, const fs::path& folder) {
    std::string installed_stamp = read_stamp(installed_course);
    if (!installed_stamp.empty() && read_stamp(folder) == installed_stamp) return false;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(installed_course, ec)) {
        std::string name = entry.path().filename().string();
        if (name == stamp_file_name || name == score_file_name || !entry.is_regular_file()) continue;
        copy_course_file(entry.path(), folder / name);
    }
    if (ec)
        throw LauncherError("cannot read the installed course " + installed_course.string() + ": " +
                            ec.message());
    copy_course_file(installed_course / stamp_file_name, folder / stamp_file_name);
    return true;
}

bool ensure_score_file(const fs::path& folder) {
    std::error_code ec;
    if (fs::exists(folder / score_file_name, ec) || ec) return false;
    reset_score_file(folder);
    return true;
}

void reset_score_file(const fs::path& folder) {
    fs::path file = folder / score_file_name;
    std::error_code error = write_text_file_atomic(file.string(),
                                                   format_scores(reset_record("none"), question_total));
    if (error) throw LauncherError("cannot write " + file.string() + ": " + error.message());
}

}  // namespace zel::launcher
