#include "terminal_keys.h"

#include <curses.h>

#include "console.h"
#include "cp437.h"

namespace zel {

int bios_key_from_curses(bool is_key_code, int code) {
    if (!is_key_code) {
        switch (code) {
            case 0: return 0;                         // Ctrl-@ has no character value
            case 8: case 127: return key::backspace;  // either Backspace convention
            case 10: case 13: return key::enter;      // Enter, in nl or nonl mode
            default: break;
        }
        if (code < 0x80) return key_for_char(static_cast<unsigned char>(code));
        // A letter typed on a non-US keyboard: its cp437 character, as the
        // PC's Alt-number entry gives it (no scan code).
        int ch = unicode_to_cp437(static_cast<char32_t>(code));
        return ch >= 0x80 ? ch : 0;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) return key::f1 + ((code - KEY_F(1)) << 8);
    switch (code) {
        case KEY_F(11): return 0x8500;
        case KEY_F(12): return 0x8600;
        case KEY_UP: return key::up;
        case KEY_DOWN: return key::down;
        case KEY_LEFT: return key::left;
        case KEY_RIGHT: return key::right;
        case KEY_HOME: case KEY_A1: return key::home;
        case KEY_END: case KEY_C1: return key::end;
        case KEY_PPAGE: case KEY_A3: return key::page_up;
        case KEY_NPAGE: case KEY_C3: return key::page_down;
        case KEY_IC: return key::insert;
        case KEY_DC: return key::del;
        case KEY_BACKSPACE: return key::backspace;
        case KEY_ENTER: return key::enter;
        case KEY_BTAB: return 0x0F00;                 // Shift-Tab
        default: return 0;
    }
}

}  // namespace zel
