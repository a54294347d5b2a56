#include "score_search.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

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
        const fs::file_status status = fs::status(path, ec);
        if (ec) return problem(argument, ec.message());
        if (fs::is_regular_file(status)) return add(path);
        if (!fs::is_directory(status)) return problem(argument, "not a score file or a folder");
        const int before = reached_;
        if (!take_course_folder(path)) search(path, depth_);
        if (reached_ == before)
            problem(argument, "no " + std::string(score_file_name) + " in it or in its folders down to " +
                                  std::to_string(depth_) + " levels");
    }

    SearchResult result() && {
        std::sort(found_.begin(), found_.end());
        return {std::move(found_), std::move(problems_)};
    }

private:
    void problem(const std::string& path, const std::string& reason) { problems_.push_back({path, reason}); }

    void add(const fs::path& file) {
        ++reached_;
        std::error_code ec;
        const fs::path canonical = fs::weakly_canonical(file, ec);
        if (seen_.insert(ec ? file.string() : canonical.string()).second) found_.push_back(file.string());
    }

    // True when `folder` holds a score file (which is then taken).
    bool take_course_folder(const fs::path& folder) {
        std::error_code ec;
        const fs::path file = folder / score_file_name;
        const fs::file_status status = fs::status(file, ec);
        if (ec || !fs::exists(status)) return false;
        if (fs::is_regular_file(status)) add(file);
        else {
            ++reached_;
            problem(file.string(), "not a regular file");
        }
        return true;
    }

    void search(const fs::path& folder, int levels) {
        if (levels <= 0) return;
        std::error_code ec;
        std::vector<fs::path> subfolders;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code entry_ec;
            if (it->is_directory(entry_ec) && !it->is_symlink(entry_ec)) subfolders.push_back(it->path());
        }
        if (ec) return problem(folder.string(), "cannot read the folder: " + ec.message());
        std::sort(subfolders.begin(), subfolders.end());
        for (const fs::path& sub : subfolders)
            if (!take_course_folder(sub)) search(sub, levels - 1);
    }

    int depth_;
    int reached_ = 0;   // score files met, each time it was met
    std::vector<std::string> found_;
    std::set<std::string> seen_;
    std::vector<PathProblem> problems_;
};

}  // namespace

SearchResult find_score_files(const std::vector<std::string>& paths, int depth) {
    Search search(depth);
    for (const std::string& path : paths) search.take(path);
    return std::move(search).result();
}

}  // namespace zel::class_report
