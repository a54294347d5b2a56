// prepmain's opening: the logo picture (where the display can show it) for
// five to six seconds, then the title screen until Space.
#pragma once

#include <vector>

#include "screen.h"

namespace zel {

constexpr const char* logo_file_name = "zellogo.pic";

// Reads the logo as the display takes it: exactly 16384 bytes, a short file
// filled with 255, a longer one cut. Ends the program with DISPLAY when the
// file is missing.
std::vector<uint8_t> read_logo(Screen& screen);

// The graphics probe, the logo and the title screen. Esc on the title screen
// ends the program with status 168.
void show_title(Screen& screen);

}  // namespace zel
