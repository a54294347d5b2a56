// Whether the terminal on standard output can show the full-screen course:
// asked of its terminal type (TERM) through terminfo, without taking the
// terminal over. The launcher asks before it chooses the course's program.
#pragma once

namespace zel {

// True when standard input and output are a terminal whose type is known
// and can place the cursor. False for TERM unset, empty or unknown, for a
// type such as "dumb", and for a pipe or a file.
bool terminal_places_cursor();

}  // namespace zel
