// Keys as ncurses reports them, turned into BIOS key values.
#pragma once

namespace zel {

// `code` is what get_wch() delivered: a curses key code (KEY_UP, KEY_F(1),
// ...) when `is_key_code`, else a character (Unicode). Returns the BIOS key
// value, or 0 for a key the PC keyboard has no value for (ignored).
int bios_key_from_curses(bool is_key_code, int code);

}  // namespace zel
