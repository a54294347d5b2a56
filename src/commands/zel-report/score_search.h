// Finding the students' score files from the paths a teacher names: a
// course folder, a score file, or a folder to search (to a bounded depth)
// for course folders, such as /home, whose accounts each keep theirs in
// .local/share/zel-english.
#pragma once

#include <string>
#include <vector>

#include "file_facts.h"

namespace zel::class_report {

// /home/NAME/.local/share/zel-english is four levels below /home.
constexpr int default_search_depth = 4;

struct PathProblem {
    std::string path;
    std::string reason;
};

struct SearchResult {
    std::vector<std::string> score_files;    // absolute, each once, in the order found (links last)
    std::vector<FileFacts> facts;            // the status of each (through a link), in the same order
    std::vector<PathProblem> problems;       // paths missing, unreadable, holding no score file, or not counted
};

// For each path: a regular file is taken as a score file; a folder that
// holds "se_zel.dat" is a course folder; any other folder is searched, up to
// `depth` levels below it, for course folders (a course folder's own
// subfolders are not searched, and links to folders are not followed, so a
// link cannot lead the search in a circle or out of the tree). A file
// reached twice, by any path, is taken once (the same device and inode).
// A score file that is a link counts only when the file it leads to lies
// inside the paths given and is not counted already under another name (the
// files themselves are taken before the links); otherwise it is named among
// the problems as "not counted: " and the reason, and never read. Each
// path's folders are searched in the order of their names.
SearchResult find_score_files(const std::vector<std::string>& paths, int depth = default_search_depth);

}  // namespace zel::class_report
