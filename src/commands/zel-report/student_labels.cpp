/*
 * Gives students a label in two passes. The first asks for an account name from the file owner's
 * login or the home folder in the path; the second adds or substitutes a piece of the path where
 * the account is shared by different folders or is not known. The path pieces come from splitting
 * folders into names and cutting off what the compared folders have in common at both ends.
 */
#include "student_labels.h"

#include <algorithm>
#include <string_view>

#include "file_facts.h"

namespace zel::class_report {

namespace {

constexpr std::string_view home_course_tail = "/.local/share/zel-english";

// The names of a path's folders, as views into it ("/a//b/" gives a, b).
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < path.size();) {
        // Without a further slash find gives npos, which min turns into the path's size; the last
        // name is then taken whole and start moves past the end, which stops the loop.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string joined(const std::vector<std::string_view>& parts, std::size_t first, std::size_t end) {
    std::string path;
    for (std::size_t i = first; i < end; ++i) (path += path.empty() ? "" : "/") += parts[i];
    return path;
}

// The login of the score file's owner, when it tells the student: not root
// and not the account running the report (whose copies these would be).
std::string helpful_login(unsigned owner) {
    if (owner == 0 || owner == running_account()) return "";
    return login_of(owner);
}

}  // namespace

std::string account_name(const std::string& folder, const std::string& owner_login) {
    if (!owner_login.empty()) return owner_login;
    std::string_view path = folder;
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    // The "<=" also refuses a path that is nothing but the tail, as no home folder name would be
    // left. /home/ann/.local/share/zel-english/ loses its slash, then the tail, and gives "ann".
    if (path.size() <= home_course_tail.size() || path.substr(path.size() - home_course_tail.size()) != home_course_tail)
        return "";
    path.remove_suffix(home_course_tail.size());
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> distinguishing_labels(const std::vector<std::string>& folders) {
    if (folders.empty()) return {};
    std::vector<std::vector<std::string_view>> split;
    split.reserve(folders.size());
    // The parts are views into the strings of `folders`, so that list must stay unchanged while
    // `split` is in use.
    for (const std::string& folder : folders) split.push_back(components(folder));
    std::size_t shortest = SIZE_MAX;
    for (const auto& parts : split) shortest = std::min(shortest, parts.size());

    // Compares one position across all paths. index_of is asked for each path separately because a
    // position counted from the end has a different index in paths of different length.
    auto shared_at = [&split](auto index_of) {
        const std::string_view first = split[0][index_of(split[0])];
        return std::all_of(split.begin(), split.end(),
                           [&](const auto& parts) { return parts[index_of(parts)] == first; });
    };
    std::size_t lead = 0;
    while (lead < shortest && shared_at([lead](const auto&) { return lead; })) ++lead;
    // The trailing names shared are counted only within what the leading ones left.
    std::size_t tail = 0;
    // The bound keeps one name from being counted at both ends and the index from wrapping below
    // zero. For /a/x/a and /a/a, lead is 1 and tail stops at 1: the first gives "x", the second
    // has nothing left and keeps "/a/a".
    while (lead + tail < shortest && shared_at([tail](const auto& parts) { return parts.size() - 1 - tail; }))
        ++tail;

    std::vector<std::string> labels;
    labels.reserve(folders.size());
    for (std::size_t i = 0; i < split.size(); ++i) {
        const std::string middle = joined(split[i], lead, split[i].size() - tail);
        labels.push_back(middle.empty() ? folders[i] : middle);
    }
    return labels;
}

void label_students(std::vector<StudentScores>& students) {
    std::vector<std::size_t> named, unnamed;
    named.reserve(students.size());
    for (std::size_t s = 0; s < students.size(); ++s) {
        students[s].label = account_name(students[s].folder, helpful_login(students[s].owner));
        (students[s].label.empty() ? unnamed : named).push_back(s);
    }
    auto label_by_path = [&students](const std::vector<std::size_t>& which, const std::string& account) {
        std::vector<std::string> folders;
        folders.reserve(which.size());
        for (std::size_t s : which) folders.push_back(students[s].folder);
        const std::vector<std::string> parts = distinguishing_labels(folders);
        for (std::size_t i = 0; i < which.size(); ++i)
            students[which[i]].label = account.empty() ? parts[i] : account + " (" + parts[i] + ")";
    };
    // Students by account, sorted once: an account with two folders or more
    // has its folders told apart.
    std::sort(named.begin(), named.end(), [&students](std::size_t a, std::size_t b) {
        // Equal labels become neighbours, and within one label the folders are in order, which the
        // comparison of first and last folder below relies on.
        return students[a].label != students[b].label ? students[a].label < students[b].label
                                                      : students[a].folder < students[b].folder;
    });
    for (std::size_t first = 0; first < named.size();) {
        std::size_t end = first + 1;
        while (end < named.size() && students[named[end]].label == students[named[first]].label) ++end;
        // In a sorted run the first and last folder differ exactly when the run holds two
        // different folders. Entries with one and the same folder keep the plain account.
        if (students[named[first]].folder != students[named[end - 1]].folder) {
            // A copy is needed: label_by_path overwrites these labels while it is still reading
            // the account through a reference.
            const std::string account = students[named[first]].label;
            label_by_path(std::vector<std::size_t>(named.begin() + static_cast<std::ptrdiff_t>(first),
                                                   named.begin() + static_cast<std::ptrdiff_t>(end)),
                          account);
        }
        first = end;
    }
    // Students without an account are compared with one another only; a single one gets the whole
    // folder path.
    if (!unnamed.empty()) label_by_path(unnamed, "");
}

}  // namespace zel::class_report
