// Keys as ncurses reports them, turned into BIOS key values.
#pragma once

#include <vector>

namespace zel {

// `code` is what get_wch() delivered: a curses key code (KEY_UP, KEY_F(1),
// ...) when `is_key_code`, else a character (Unicode). Returns the BIOS key
// value, or 0 for a key the PC keyboard has no value for (ignored).
int bios_key_from_curses(bool is_key_code, int code);

// Alt held with that key, as the PC gives it: an extended key (character 0)
// with the key's Alt scan code; 0 for a key that has none.
int alt_key_from_curses(bool is_key_code, int code);

struct CursesInput {
    bool is_key_code;
    int code;
};

// The BIOS keys of what get_wch() delivered in one go, without waiting.
// ncurses hands over an Esc and the bytes after it one by one when together
// they make no key it knows: Esc followed at once by a key is Alt with that
// key, and Esc [ or Esc O with the rest of a control sequence is one extended
// key (Alt-[ or Alt-O) for the whole sequence. An Esc that nothing follows is
// Esc. Keys without a BIOS value are left out.
std::vector<int> bios_keys_from_curses(const std::vector<CursesInput>& input);

}  // namespace zel
