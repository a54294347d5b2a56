#include "student_labels.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "os_services.h"

namespace zel::class_report {

namespace {

constexpr std::string_view home_course_tail = "/.local/share/zel-english";

// The names of a path's folders, as views into it ("/a//b/" gives a, b).
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < path.size();) {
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
    if (owner == 0 || owner == running_user()) return "";
    return login_of(owner);
}

}  // namespace

std::string account_name(const std::string& folder, const std::string& owner_login) {
    if (!owner_login.empty()) return owner_login;
    std::string_view path = folder;
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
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
    for (const std::string& folder : folders) split.push_back(components(folder));
    std::size_t shortest = SIZE_MAX;
    for (const auto& parts : split) shortest = std::min(shortest, parts.size());

    auto shared_at = [&split](auto index_of) {
        const std::string_view first = split[0][index_of(split[0])];
        return std::all_of(split.begin(), split.end(),
                           [&](const auto& parts) { return parts[index_of(parts)] == first; });
    };
    std::size_t lead = 0;
    while (lead < shortest && shared_at([lead](const auto&) { return lead; })) ++lead;
    // The trailing names shared are counted only within what the leading ones left.
    std::size_t tail = 0;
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
    // Students by account; those of none are told apart by their paths.
    std::map<std::string, std::vector<std::size_t>> by_account;
    std::vector<std::size_t> unnamed;
    for (std::size_t s = 0; s < students.size(); ++s) {
        const std::string account = account_name(students[s].folder, helpful_login(students[s].owner));
        if (account.empty()) unnamed.push_back(s);
        else by_account[account].push_back(s);
        students[s].label = account;
    }
    auto label_by_path = [&students](const std::vector<std::size_t>& which, const std::string& account) {
        std::vector<std::string> folders;
        folders.reserve(which.size());
        for (std::size_t s : which) folders.push_back(students[s].folder);
        const std::vector<std::string> parts = distinguishing_labels(folders);
        for (std::size_t i = 0; i < which.size(); ++i)
            students[which[i]].label = account.empty() ? parts[i] : account + " (" + parts[i] + ")";
    };
    for (const auto& [account, which] : by_account) {
        const std::string& folder = students[which.front()].folder;
        const bool one_folder = std::all_of(which.begin(), which.end(),
                                            [&](std::size_t s) { return students[s].folder == folder; });
        if (!one_folder) label_by_path(which, account);
    }
    if (!unnamed.empty()) label_by_path(unnamed, "");
}

}  // namespace zel::class_report
