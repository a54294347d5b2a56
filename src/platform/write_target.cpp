/*
 * Walks a path name by name and swaps each symbolic link it follows for the names in that link's
 * text. Names still to be looked at wait in a queue, and those settled gather in a ResolvedPath. A
 * link is checked against the folder it stands in before its text is read; the owners of other
 * accounts' links are collected and compared with the owner of the final place once the walk is
 * over.
 */
#include "write_target.h"

#include <climits>
#include <deque>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "file_errors.h"

namespace zel {

namespace {

constexpr int most_links = 40;

// Empty pieces are dropped, so "/a//b/" gives a, b; the leading slash is lost here, and the caller
// has to test for it separately.
std::deque<std::string> components(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// A path built one resolved name at a time: "/" or "" (the current folder)
// followed by names, none of them a link.
class ResolvedPath {
public:
    void restart(bool absolute) { names_.clear(), absolute_ = absolute; }
    void add(const std::string& name) { names_.push_back(name); }
    // At "/" there is nothing above, so ".." is dropped; a relative path keeps it, and "../.."
    // piles up because a ".." is not popped.
    void up() {
        if (!names_.empty() && names_.back() != "..") names_.pop_back();
        else if (!absolute_) names_.push_back("..");
    }
    std::string with(const std::string& name) const { return joined(names_.size()) + name; }
    std::string folder() const {
        std::string f = joined(names_.size());
        if (f.size() > 1 && f.back() == '/') f.pop_back();
        return f.empty() ? "." : f;
    }
    std::string path() const {
        if (names_.empty()) return absolute_ ? "/" : ".";
        std::string p = joined(names_.size() - 1) + names_.back();
        return p;
    }

private:
    std::string joined(std::size_t count) const {
        std::string p = absolute_ ? "/" : "";
        for (std::size_t i = 0; i < count; ++i) p += names_[i] + "/";
        return p;
    }
    std::deque<std::string> names_;
    bool absolute_ = false;
};

// The kernel's rule for following a link that stands in `folder`.
bool may_follow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 || (folder.st_mode & S_IWOTH) != 0;
    return link.st_uid == ::geteuid() || !shared || link.st_uid == folder.st_uid;
}

std::string link_text(const std::string& link) {
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
    if (n <= 0) return {};
    target.resize(static_cast<std::size_t>(n));
    return target;
}

// The owner of the file at `path`, or of the folder it would be made in.
bool owner_of_place(const std::string& path, uid_t& owner) {
    struct stat st {};
    // For a file not there yet the folder part counts: "." for a bare name, "/" for "/f".
    if (::stat(path.c_str(), &st) != 0) {
        const std::size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        if (::stat(folder.c_str(), &st) != 0) return false;
    }
    owner = st.st_uid;
    return true;
}

}  // namespace

WriteTarget write_target(const std::string& path, bool follow_last) {
    std::deque<std::string> pending = components(path);
    ResolvedPath resolved;
    resolved.restart(!path.empty() && path[0] == '/');
    std::set<uid_t> other_link_owners;
    int links = 0;
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            resolved.up();
            continue;
        }
        const std::string candidate = resolved.with(name);
        struct stat link {};
        // A name that lstat() cannot find is kept as it stands, so a file yet to be made passes
        // through.
        if ((pending.empty() && !follow_last) || ::lstat(candidate.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            resolved.add(name);
            continue;
        }
        // Links that lead round in a circle end here, at the 41st.
        if (++links > most_links) return {path, std::make_error_code(std::errc::too_many_symbolic_link_levels)};
        struct stat folder {};
        if (::stat(resolved.folder().c_str(), &folder) != 0 || !may_follow(link, folder))
            return {path, make_error_code(FileError::link_in_shared_folder)};
        if (link.st_uid != ::geteuid()) other_link_owners.insert(link.st_uid);
        const std::string target = link_text(candidate);
        if (target.empty()) return {path, std::make_error_code(std::errc::no_such_file_or_directory)};
        std::deque<std::string> hop = components(target);
        // The link's own name was never added, so a relative text starts from the link's folder:
        // for a/l/f with l holding ../b, the queue becomes .., b, f and the result b/f.
        pending.insert(pending.begin(), hop.begin(), hop.end());
        if (target[0] == '/') resolved.restart(true);
    }
    WriteTarget result{resolved.path(), {}};
    // Links of two different other accounts can never both pass, as the place has one owner.
    for (uid_t owner : other_link_owners) {
        uid_t place_owner = 0;
        if (!owner_of_place(result.path, place_owner) || place_owner != owner) {
            result.error = make_error_code(FileError::link_to_others_file);
            break;
        }
    }
    return result;
}

}  // namespace zel
