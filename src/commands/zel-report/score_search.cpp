#include "score_search.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "score_file.h"

namespace zel::class_report {

namespace fs = std::filesystem;

namespace {

bool lies_in(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p)
        if (p == path.end() || *p != *f) return false;
    return true;
}

// A score file met on the way, as it was met.
struct Found {
    std::string path;               // absolute, as reached (a link stays a link)
    bool is_link = false;
    FileFacts file;                 // the file itself, through a link
};

// Which file a path leads to, whatever the path.
struct Identity {
    unsigned long long device, inode;
    bool operator==(const Identity&) const = default;
};
struct IdentityHash {
    std::size_t operator()(const Identity& id) const {
        return std::hash<unsigned long long>{}(id.inode * 0x9E3779B97F4A7C15ull ^ id.device);
    }
};

class Search {
public:
    explicit Search(int depth) : depth_(depth) {}

    void take(const std::string& argument) {
        std::error_code ec;
        const fs::path path = fs::absolute(argument, ec).lexically_normal();
        int error = 0;
        const std::optional<FileFacts> facts = file_facts(path.string(), true, &error);
        if (!facts) return problem(argument, std::generic_category().message(error));
        if (const fs::path given = fs::canonical(path, ec); !ec) given_.push_back(given);
        if (facts->is_regular) return add(path);
        if (!facts->is_folder) return problem(argument, "not a score file or a folder");
        const int before = reached_;
        if (!take_course_folder(path)) search(path, depth_);
        if (reached_ == before)
            problem(argument, "no " + std::string(score_file_name) + " in it or in its folders down to " +
                                  std::to_string(depth_) + " levels");
    }

    // The files themselves first, then the links: a link counts only when it
    // leads to a file inside the paths given that no other name brought in.
    SearchResult result() && {
        SearchResult r;
        std::unordered_map<Identity, std::string, IdentityHash> counted;   // the file, and the path it was counted by
        for (bool links : {false, true}) {
            for (const Found& f : found_) {
                if (f.is_link != links) continue;
                const Identity id{f.file.device, f.file.inode};
                if (const auto it = counted.find(id); it != counted.end()) {
                    // The same path named twice is simply the same; another name is told.
                    if (it->second != f.path) problem(f.path, "not counted: the same file as " + it->second);
                    continue;
                }
                if (const std::string why = reason_not_counted(f); !why.empty()) {
                    problem(f.path, "not counted: " + why);
                    continue;
                }
                counted.emplace(id, f.path);
                r.score_files.push_back(f.path);
                r.facts.push_back(f.file);
            }
        }
        r.problems = std::move(problems_);
        return r;
    }

private:
    void problem(const std::string& path, const std::string& reason) { problems_.push_back({path, reason}); }

    // One look at the name itself; a second, through it, only for a link.
    void add(const fs::path& file) {
        ++reached_;
        std::optional<FileFacts> own = file_facts(file.string(), false);
        if (!own) return;
        if (!own->is_link) {
            found_.push_back({file.string(), false, *own});
            return;
        }
        if (std::optional<FileFacts> through = file_facts(file.string(), true))
            found_.push_back({file.string(), true, *through});
        else
            problem(file.string(), "not counted: a link that leads nowhere");
    }

    std::string reason_not_counted(const Found& f) const {
        if (!f.is_link) return "";
        std::error_code ec;
        const fs::path target = fs::canonical(f.path, ec);
        if (ec) return "a link that leads nowhere";
        if (std::none_of(given_.begin(), given_.end(), [&](const fs::path& g) { return lies_in(target, g); }))
            return "a link to a file outside the paths given (" + target.string() + ")";
        return "";
    }

    // True when `folder` holds a score file (which is then taken).
    bool take_course_folder(const fs::path& folder) {
        const fs::path file = folder / score_file_name;
        const std::optional<FileFacts> facts = file_facts(file.string(), true);
        if (!facts) return false;
        if (facts->is_regular) {
            add(file);
        } else {
            ++reached_;
            problem(file.string(), "not a regular file");
        }
        return true;
    }

    void search(const fs::path& folder, int levels) {
        if (levels <= 0) return;
        std::vector<std::string> subfolders;   // names only: cheap to sort
        int error = 0;
        if (!list_subfolders(folder.string(), subfolders, error))
            return problem(folder.string(), "cannot read the folder: " + std::generic_category().message(error));
        std::sort(subfolders.begin(), subfolders.end());
        for (const std::string& name : subfolders) {
            const fs::path sub = folder / name;
            if (!take_course_folder(sub)) search(sub, levels - 1);
        }
    }

    int depth_;
    int reached_ = 0;   // score files met, each time it was met
    std::vector<Found> found_;
    std::vector<fs::path> given_;   // the paths given, links resolved
    std::vector<PathProblem> problems_;
};

}  // namespace

SearchResult find_score_files(const std::vector<std::string>& paths, int depth) {
    Search search(depth);
    for (const std::string& path : paths) search.take(path);
    return std::move(search).result();
}

}  // namespace zel::class_report
