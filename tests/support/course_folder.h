// What the course tests put in a course folder.
#pragma once

#include <string>

#include "temp_folder.h"

namespace zel::testing {

// The score file a fresh course holds: name "none", full time, status 0.
std::string fresh_score_file(const std::string& name = "none");

}  // namespace zel::testing
