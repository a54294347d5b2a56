/*
 * Chooses, checks and fills a student's course folder. prepare_folder has to come first: it
 * classifies the folder, refuses or creates it, and checks its owner and mode, which the later
 * steps do not repeat. The course files are then copied with the stamp as the mark of a finished
 * copy, while the score file is handled apart and written only when missing or reset. A refused
 * folder or a failed write of these files ends in a LauncherError; a learning record that cannot
 * be written is only noted on standard error.
 */
#include "student_folder.h"

#include <cstdio>
#include <ctime>
#include <iostream>
#include <vector>

#include "dos_file.h"
#include "file_facts.h"
#include "learning_record.h"
#include "printable_text.h"
#include "score_file.h"

namespace zel::launcher {

namespace {

// What the launcher writes into a student's folder: private to the student,
// and the student's even when root sets the folder up.
constexpr WriteOptions course_file_options = {
    .link = LinkAtPath::replace,
    .new_file_owned_like_folder = true,
};
// Unlike a course file, a score file that is a link keeps its link, and the file behind it is
// written.
constexpr WriteOptions score_file_options = {
    .link = LinkAtPath::follow,
    .new_file_permissions = 0600,
    .new_file_owned_like_folder = true,
};

// An unreadable stamp gives an empty string, which update_course_files must not take for a match.
std::string read_stamp(const fs::path& folder) {
    auto bytes = read_binary_file((folder / stamp_file_name).string(), 4096);
    if (!bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

void copy_course_file(const fs::path& from, const fs::path& to) {
    auto bytes = read_binary_file(from.string());
    if (!bytes) throw LauncherError("cannot read the installed course file " + from.string());
    std::error_code error = write_file_atomic(to.string(), std::string(bytes->begin(), bytes->end()), course_file_options);
    if (error) throw LauncherError("cannot write " + to.string() + ": " + error.message());
}

// A course file of the folder that is the installed one's as far as a cheap
// look tells: a regular file (not a link) of the same size.
bool looks_current(const fs::path& installed, const fs::path& copy) {
    const auto original = file_facts(installed.string(), true);
    const auto present = file_facts(copy.string(), false);
    std::error_code ec;
    // Only sizes are compared, so an edited copy of the same length passes. A failed file_size
    // gives the largest value, which matches no real size; testing ec last covers the case where
    // both fail.
    return original && present && present->is_regular &&
           fs::file_size(installed, ec) == fs::file_size(copy, ec) && !ec;
}

std::string octal(unsigned permissions) {
    char text[16];
    std::snprintf(text, sizeof text, "%04o", permissions);
    return text;
}

// Refuses a folder that another account could read or change the
// student's files in.
void check_private(const fs::path& folder) {
    int error = 0;
    const auto facts = file_facts(folder.string(), true, &error);
    if (!facts) throw LauncherError("cannot use the course folder " + folder.string() + ": " +
                                    std::generic_category().message(error));
    const std::string refusal = "will not use the course folder " + folder.string() + ": ";
    if (facts->owner != running_account() && !running_as_root())
        throw LauncherError(refusal + "it belongs to another account (" + account_name(facts->owner) +
                            "); a course folder must be the student's own");
    // 022 covers the write bits of group and others: 0775 is refused for "its group", 0777 for
    // "others", and 0755 passes. Root is excused from the owner check above but not from this one.
    if ((facts->permissions & 022) != 0)
        throw LauncherError(refusal + std::string((facts->permissions & 002) ? "others" : "its group") +
                            " may write in it (mode " + octal(facts->permissions) +
                            "); a course folder must be writable by its owner only (chmod go-w)");
}

// A statement that something starts anew, as the launcher adds it.
bool record_start(const fs::path& folder, const Activity& what, const char* mode) {
    LearningRecord record(this_learner("none"), (folder / learning_record_file_name).string(),
                          (folder / score_file_name).string());
    // Must be set before add, or a failure there would go unreported.
    record.on_failure = [](const std::string& note) { std::cerr << printable_text(note) << "\n"; };
    record.add(Verb::initialized, what, std::nullopt, Setting{.mode = mode}, std::time(nullptr));
    return record.failure_note().empty();
}

}  // namespace

fs::path default_course_folder(const char* xdg_data_home, const char* home) {
    // A relative value is passed over, not refused: "data" with HOME "/home/a" gives
    // /home/a/.local/share/zel-english.
    if (xdg_data_home && xdg_data_home[0] == '/') return fs::path(xdg_data_home) / "zel-english";
    if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "zel-english";
    throw LauncherError("no home folder: neither XDG_DATA_HOME nor HOME is set");
}

FolderKind classify_folder(const fs::path& folder, std::error_code* why) {
    std::error_code ec;
    fs::file_status status = fs::status(folder, ec);
    // Tested before ec, because a missing path may set ec as well. status follows links, so a link
    // to nothing also counts as missing.
    if (status.type() == fs::file_type::not_found) return FolderKind::missing;
    if (ec || status.type() != fs::file_type::directory) return FolderKind::not_a_folder;
    fs::directory_iterator entries(folder, ec);
    if (ec) {
        if (why) *why = ec;
        return FolderKind::unreadable;
    }
    // One marker is enough, even a dangling link, so a folder that got no further than its lock
    // file is still accepted on the next run.
    for (const char* marker : {stamp_file_name, score_file_name, lock_file_name})
        if (fs::exists(fs::symlink_status(folder / marker, ec))) return FolderKind::course;
    return entries == fs::directory_iterator() ? FolderKind::empty : FolderKind::other;
}

void prepare_folder(const fs::path& folder) {
    std::error_code why;
    switch (classify_folder(folder, &why)) {
    case FolderKind::empty:
    case FolderKind::course:
        // An existing folder is only checked; its mode is never changed here.
        return check_private(folder);
    case FolderKind::unreadable: {
        std::string line = "cannot read the course folder " + folder.string() + ": " + why.message();
        const auto facts = file_facts(folder.string(), true);
        if (facts && facts->owner != running_account())
            line += " (it belongs to another account, " + account_name(facts->owner) + ")";
        throw LauncherError(line);
    }
    case FolderKind::other:
        check_private(folder);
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
    // Walks up to the first thing that exists: with only /home/a present, it collects zel-english,
    // share and .local, which are then made in reverse. A dangling link counts as existing, so
    // nothing is made in its place. A relative path ends at the empty parent, and the root, being
    // its own parent, at the break.
    for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // False without an error means the folder is already there, which is fine: "/tmp/a/" is
        // collected as both "/tmp/a/" and "/tmp/a", and the second call finds it made.
        if (!fs::create_directory(*it, ec) && ec)
            throw LauncherError("cannot make the course folder " + folder.string() + ": " +
                                ec.message());
        // Sets mode 0700 whatever the umask left.
        fs::permissions(*it, fs::perms::owner_all, ec);
    }
    check_private(folder);
}

bool update_course_files(const fs::path& installed_course, const fs::path& folder) {
    std::string installed_stamp = read_stamp(installed_course);
    // An installed course with an empty stamp never counts as the same, so everything is copied.
    const bool same_course = !installed_stamp.empty() && read_stamp(folder) == installed_stamp;
    bool copied = false;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(installed_course, ec)) {
        std::string name = entry.path().filename().string();
        // The stamp is held back for the end, and a score file among the installed files must not
        // reach the student's. Subfolders are not copied.
        if (name == stamp_file_name || name == score_file_name || !entry.is_regular_file()) continue;
        if (same_course && looks_current(entry.path(), folder / name)) continue;
        copy_course_file(entry.path(), folder / name);
        copied = true;
    }
    // Has to stay ahead of the stamp: a course folder that cannot be opened gives a loop of no
    // rounds, and stamping after it would mark an empty copy as finished.
    if (ec)
        throw LauncherError("cannot read the installed course " + installed_course.string() + ": " +
                            ec.message());
    if (!same_course || !looks_current(installed_course / stamp_file_name, folder / stamp_file_name)) {
        copy_course_file(installed_course / stamp_file_name, folder / stamp_file_name);
        copied = true;
    }
    return copied;
}

bool ensure_score_file(const fs::path& folder) {
    std::error_code ec;
    // When the look itself fails, the file is taken as present, so a score file that cannot be
    // checked is not overwritten.
    if (fs::exists(folder / score_file_name, ec) || ec) return false;
    reset_score_file(folder);
    return true;
}

// The result is dropped: a failure has already been printed, and the score file does not depend on
// the record.
void record_new_attempt(const fs::path& folder) { record_start(folder, test_activity(), "reset"); }

bool record_forgotten_review(const fs::path& folder) { return record_start(folder, review_activity(), "review"); }

// Leaves the learning record alone; a caller that clears an old score calls record_new_attempt as
// well, whereas ensure_score_file makes a first score file without that entry.
void reset_score_file(const fs::path& folder) {
    fs::path file = folder / score_file_name;
    std::error_code error = write_text_file_atomic(file.string(), format_scores(reset_record("none"), question_total),
                                                   score_file_options);
    if (error) throw LauncherError("cannot write " + file.string() + ": " + error.message());
}

}  // namespace zel::launcher
