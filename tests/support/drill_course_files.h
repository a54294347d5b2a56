// Small skill-drill files in the three header layouts: the hinted drill's
// (the test's layout, four blocks and a hint), the organization drill's (one
// block and a counted block after it) and the strategy drill's (one block and
// a passage number).
#pragma once

#include <string>
#include <vector>

#include "question_course_files.h"

namespace zel::testing {

enum class DrillLayout { hinted, organization, strategy };

// Question k of a drill fixture: stem "Drill question k." and the four
// choices on rows 1..4, right answer 1 + k % 4, letters by parity, topic
// `topic`; blocks "Why choice c." (one block "Explained k." in the one-block
// layouts); strategy questions on passage 1 + (k - 1) / 3.
FixtureRecord drill_record(int k, int topic);
// A drill question file of `records` in `layout`; the one-block layouts take
// blocks[0] as their block.
std::string drill_file_text(DrillLayout layout, const std::vector<FixtureRecord>& records);
// Questions first..first+count-1 of topic `topic`.
std::string drill_file_text(DrillLayout layout, int first, int count, int topic);
// A drill passage: `lines` lines after line 1, line i reading "S<n> line <i>".
std::string drill_passage_text(int number, int lines = 20);

}  // namespace zel::testing
