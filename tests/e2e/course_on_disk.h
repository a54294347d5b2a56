// Course folders for the end-to-end tests: the built programs copied in (a
// program starts its siblings from its own folder), the standard test
// course's files, a small menu help, and a look at the menu's options.
#pragma once

#include <string>
#include <vector>

#include "pty_screen.h"

namespace zel::e2e {

// Copies `programs` from `bin_dir` into `folder`.
void copy_programs(const TempFolder& folder, const std::string& bin_dir, const std::vector<std::string>& programs);
// The five question files and passages of the standard course, and the
// test help text under `help_file`.
void write_question_course(const TempFolder& folder, const std::string& help_file);
// A menu help file of one page.
void write_menu_help(const TempFolder& folder);
// The letters of the options the main menu marks as offered.
std::string offered_options(const PtyScreen& pty);
PtyOptions in_folder(const TempFolder& folder);

}  // namespace zel::e2e
