// Telling students apart: two students may type the same name, so the report
// also shows where each one's course folder lies, shortened to the part that
// differs from folder to folder.
#pragma once

#include <string>
#include <vector>

namespace zel::class_report {

// For each folder, its path without the leading and the trailing folder
// names that every folder of the list shares: /home/ann/.local/share/zel-english
// and /home/bob/.local/share/zel-english give "ann" and "bob". A folder that
// would keep nothing (a list of one, or a folder that is the shared part
// itself) keeps its whole path.
std::vector<std::string> distinguishing_labels(const std::vector<std::string>& folders);

}  // namespace zel::class_report
