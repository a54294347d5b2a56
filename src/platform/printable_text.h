// Text that came from outside (a name typed into a file, a folder's name, a
// path) shown on a terminal: control characters would move the cursor, set
// the window title or clear the screen, so they never reach it.
#pragma once

#include <string>
#include <string_view>

namespace zel {

// True when `text` is UTF-8 with no control character in it (C0, DEL, C1).
bool is_printable_utf8(std::string_view text);

// `text` with each control character, and each byte that is not part of a
// UTF-8 character, shown as '?'; everything else is kept as it is.
std::string printable_text(std::string_view text);

}  // namespace zel
