#include "score_search.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <system_error>
#include <utility>

#include "score_file.h"

namespace zel::class_report {

namespace fs = std::filesystem;

namespace {

class Search {
public:
    explicit Search(int depth) : depth_(depth) {}

    void take(const std::string& argument) {
        std::error_code ec;
        const fs::path path = fs::absolute(argument, ec).lexically_normal();
        int error = 0;
        const std::optional<FileFacts> facts = file_facts(path.string(), error);
        if (!facts) return problem(argument, std::generic_category().message(error));
        if (facts->kind == FileKind::regular) return add(path, *facts);
        if (facts->kind != FileKind::folder) return problem(argument, "not a score file or a folder");
        const int before = reached_;
        if (!take_course_folder(path)) search(path, depth_);
        if (reached_ == before)
            problem(argument, "no " + std::string(score_file_name) + " in it or in its folders down to " +
                                  std::to_string(depth_) + " levels");
    }

    SearchResult result() && { return {std::move(found_), std::move(facts_), std::move(problems_)}; }

private:
    void problem(const std::string& path, const std::string& reason) { problems_.push_back({path, reason}); }

    // The same file reached by another path (a link, a folder named twice)
    // has the same device and inode.
    void add(const fs::path& file, const FileFacts& facts) {
        ++reached_;
        if (!seen_.insert({facts.device, facts.inode}).second) return;
        found_.push_back(file.string());
        facts_.push_back(facts);
    }

    // True when `folder` holds a score file (which is then taken).
    bool take_course_folder(const fs::path& folder) {
        const fs::path file = folder / score_file_name;
        int error = 0;
        const std::optional<FileFacts> facts = file_facts(file.string(), error);
        if (!facts) return false;
        if (facts->kind == FileKind::regular) add(file, *facts);
        else {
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
    std::vector<std::string> found_;
    std::vector<FileFacts> facts_;
    struct IdentityHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& id) const {
            return std::hash<std::uint64_t>{}(id.second * 0x9E3779B97F4A7C15ull ^ id.first);
        }
    };
    std::unordered_set<std::pair<std::uint64_t, std::uint64_t>, IdentityHash> seen_;   // (device, inode)
    std::vector<PathProblem> problems_;
};

}  // namespace

SearchResult find_score_files(const std::vector<std::string>& paths, int depth) {
    Search search(depth);
    for (const std::string& path : paths) search.take(path);
    return std::move(search).result();
}

}  // namespace zel::class_report
