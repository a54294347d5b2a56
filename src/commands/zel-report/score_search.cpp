#include "score_search.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "file_facts.h"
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
    std::optional<FileFacts> file;  // the file itself, through a link
};

class Search {
public:
    explicit Search(int depth) : depth_(depth) {}

    void take(const std::string& argument) {
        std::error_code ec;
        const fs::path path = fs::absolute(argument, ec).lexically_normal();
        const fs::file_status status = fs::status(path, ec);
        if (ec) return problem(argument, ec.message());
        if (const fs::path given = fs::canonical(path, ec); !ec) given_.push_back(given);
        if (fs::is_regular_file(status)) return add(path);
        if (!fs::is_directory(status)) return problem(argument, "not a score file or a folder");
        const int before = reached_;
        if (!take_course_folder(path)) search(path, depth_);
        if (reached_ == before)
            problem(argument, "no " + std::string(score_file_name) + " in it or in its folders down to " +
                                  std::to_string(depth_) + " levels");
    }

    // The files themselves first, then the links: a link counts only when it
    // leads to a file inside the paths given that no other name brought in.
    SearchResult result() && {
        std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.path < b.path; });
        std::vector<std::string> files;
        std::vector<std::pair<FileFacts, std::string>> counted;
        for (bool links : {false, true}) {
            for (const Found& f : found_) {
                if (f.is_link != links) continue;
                if (const std::string why = reason_not_counted(f, counted); !why.empty()) {
                    problem(f.path, "not counted: " + why);
                    continue;
                }
                if (f.file) counted.emplace_back(*f.file, f.path);
                files.push_back(f.path);
            }
        }
        std::sort(files.begin(), files.end());
        return {std::move(files), std::move(problems_)};
    }

private:
    void problem(const std::string& path, const std::string& reason) { problems_.push_back({path, reason}); }

    void add(const fs::path& file) {
        ++reached_;
        if (!seen_.insert(file.string()).second) return;   // the same path named twice
        const auto facts = file_facts(file.string(), false);
        found_.push_back({file.string(), facts && facts->is_link, file_facts(file.string(), true)});
    }

    std::string reason_not_counted(const Found& f, const std::vector<std::pair<FileFacts, std::string>>& counted) const {
        if (f.is_link) {
            std::error_code ec;
            const fs::path target = fs::canonical(f.path, ec);
            if (ec) return "a link that leads nowhere";
            if (std::none_of(given_.begin(), given_.end(), [&](const fs::path& g) { return lies_in(target, g); }))
                return "a link to a file outside the paths given (" + target.string() + ")";
        }
        if (f.file)
            for (const auto& [facts, path] : counted)
                if (facts.same_file(*f.file)) return "the same file as " + path;
        return "";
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
    std::vector<Found> found_;
    std::set<std::string> seen_;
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
