// The course's help files in the line mode: a page said as plain
// paragraphs, and the pages of instructions that the student goes on from
// with Enter.
#pragma once

#include <string>
#include <vector>

#include "help_file.h"
#include "plain_io.h"

namespace zel {

// Loads a help file; one that cannot be read ends the part (HELP_FILE).
void load_help(HelpBuffer& help, const char* file_name);

// The rows of `page` as paragraphs.
std::vector<std::string> help_page_text(const HelpBuffer& help, int page, TextRenderer renderer);

// `commands` (the line mode's own words on what to type), then the page.
void say_help(PlainIo& io, const HelpBuffer& help, int page, const std::vector<std::string>& commands);

// The page, then "Press Enter to go on, or q to go back." True when the
// student goes on (any line but q), false for q.
bool say_instructions(PlainIo& io, const HelpBuffer& help, int page,
                      const std::string& go_on = "Press Enter to go on, or q to go back.");

}  // namespace zel
