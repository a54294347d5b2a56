// Finding the students' score files from the paths a teacher names: a
// course folder, a score file, or a folder to search (to a bounded depth)
// for course folders, such as /home, whose accounts each keep theirs in
// .local/share/zel-english.
#pragma once

#include <string>
#include <vector>

namespace zel::class_report {

// /home/NAME/.local/share/zel-english is four levels below /home.
constexpr int default_search_depth = 4;

struct PathProblem {
    std::string path;
    std::string reason;
};

struct SearchResult {
    std::vector<std::string> score_files;    // absolute, each once, sorted
    std::vector<PathProblem> problems;       // paths missing, unreadable, holding no score file, or not counted
};

// For each path: a regular file is taken as a score file; a folder that
// holds "se_zel.dat" is a course folder; any other folder is searched, up to
// `depth` levels below it, for course folders (a course folder's own
// subfolders are not searched, and links to folders are not followed, so a
// link cannot lead the search in a circle or out of the tree). A file
// reached twice is taken once. A score file that is a link counts only when
// the file it leads to lies inside the paths given and is not counted
// already under another name (the same device and inode; the files
// themselves are taken before the links); otherwise it is named among the
// problems as "not counted: " and the reason, and never read.
SearchResult find_score_files(const std::vector<std::string>& paths, int depth = default_search_depth);

}  // namespace zel::class_report
