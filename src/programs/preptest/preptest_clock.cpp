/*
 * Turns the seconds left into the clock's text, 305 giving 5:05, and makes the blanks that cover
 * it, without the newline.
 */
#include "preptest_clock.h"

#include <cstdio>

namespace zel {

std::string clock_text(int time_left) {
    char text[40];
    std::snprintf(text, sizeof text, "%s %2d%s%02d\n", "TIME LEFT:", time_left / 60, ":",
                  time_left % 60);
    return text;
}

std::string clock_eraser() { return std::string(clock_text(time_left_max).size() - 1, ' '); }

}  // namespace zel
