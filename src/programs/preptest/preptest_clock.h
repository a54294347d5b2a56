// The test clock on the screen: "TIME LEFT:" with minutes and seconds in the
// corner (hidden or shown with F7). How the clock counts is the course's
// (test_clock.h).
#pragma once

#include <string>

#include "test_clock.h"

namespace zel {

// "TIME LEFT:" with minutes and seconds and a newline, e.g. "TIME LEFT:  5:05\n".
std::string clock_text(int time_left);
// Blanks as wide as the widest clock text (three-digit minutes above 99:59).
std::string clock_eraser();

}  // namespace zel
