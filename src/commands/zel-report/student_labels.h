// Telling students apart: two students may type the same name, so the report
// also says whose each course folder is: the account it belongs to, or where
// it lies when no account says it.
#pragma once

#include <string>
#include <vector>

#include "student_scores.h"

namespace zel::class_report {

// The account a course folder belongs to: the owner's login (`owner_login`,
// "" when the owner is no help: root, or the teacher who made copies), else
// the name of the home folder it lies in (NAME in
// .../NAME/.local/share/zel-english), else "".
std::string account_name(const std::string& folder, const std::string& owner_login);

// For each folder, its path without the leading and the trailing folder
// names that every folder of the list shares: /srv/a/x and /srv/b/x give
// "a" and "b". A folder that would keep nothing (a list of one, or a folder
// that is the shared part itself) keeps its whole path.
std::vector<std::string> distinguishing_labels(const std::vector<std::string>& folders);

// Sets each student's label: the account name; where two different folders
// have the same account, the account with the part of the path that tells
// them apart; where there is no account, the part of the path that differs
// from the other students' folders.
void label_students(std::vector<StudentScores>& students);

}  // namespace zel::class_report
