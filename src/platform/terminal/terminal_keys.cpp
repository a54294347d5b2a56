#include "terminal_keys.h"

#include <curses.h>

#include "console.h"
#include "cp437.h"

namespace zel {

namespace {

constexpr int esc = 27;

// Alt scan codes where they differ from the plain key's: the digit row
// (Alt-1 .. Alt-=, shifted or not) and the keys ncurses reports as codes.
struct AltCode {
    const char* characters;
    int first_scan;
};
constexpr AltCode digit_row[] = {{"1234567890-=", 0x78}, {"!@#$%^&*()_+", 0x78}};

struct AltKeyCode {
    int code;
    int bios;
};
const AltKeyCode alt_key_codes[] = {
    {KEY_F(11), 0x8B00}, {KEY_F(12), 0x8C00}, {KEY_UP, 0x9800},    {KEY_DOWN, 0xA000},
    {KEY_LEFT, 0x9B00},  {KEY_RIGHT, 0x9D00}, {KEY_HOME, 0x9700},  {KEY_END, 0x9F00},
    {KEY_PPAGE, 0x9900}, {KEY_NPAGE, 0xA100}, {KEY_IC, 0xA200},    {KEY_DC, 0xA300},
    {KEY_BACKSPACE, 0x0E00}, {KEY_ENTER, 0x1C00},
};

bool is_char(const CursesInput& in, int lo, int hi) { return !in.is_key_code && in.code >= lo && in.code <= hi; }

}  // namespace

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

int alt_key_from_curses(bool is_key_code, int code) {
    if (is_key_code) {
        if (code >= KEY_F(1) && code <= KEY_F(10)) return 0x6800 + ((code - KEY_F(1)) << 8);
        for (const AltKeyCode& k : alt_key_codes)
            if (k.code == code) return k.bios;
        return 0;
    }
    switch (code) {
        case esc: return 0x0100;
        case 8: case 127: return 0x0E00;
        case 10: case 13: return 0x1C00;
        case 9: return 0xA500;
        case ' ': return 0x3900;
        default: break;
    }
    if (code <= ' ' || code >= 0x7F) return 0;   // control characters, letters of other keyboards
    for (const AltCode& row : digit_row)
        for (int i = 0; row.characters[i]; ++i)
            if (row.characters[i] == code) return (row.first_scan + i) << 8;
    return key_for_char(static_cast<unsigned char>(code)) & 0xFF00;
}

std::vector<int> bios_keys_from_curses(const std::vector<CursesInput>& input) {
    std::vector<int> keys;
    auto add = [&](int k) {
        if (k != 0) keys.push_back(k);
    };
    for (std::size_t i = 0; i < input.size(); ++i) {
        const CursesInput& in = input[i];
        if (in.is_key_code || in.code != esc || i + 1 == input.size()) {
            add(bios_key_from_curses(in.is_key_code, in.code));
            continue;
        }
        const CursesInput& next = input[++i];
        if (is_char(next, '[', '[')) {
            // CSI: parameter bytes, intermediate bytes, one final byte.
            while (i + 1 < input.size() && is_char(input[i + 1], 0x30, 0x3F)) ++i;
            while (i + 1 < input.size() && is_char(input[i + 1], 0x20, 0x2F)) ++i;
            if (i + 1 < input.size() && is_char(input[i + 1], 0x40, 0x7E)) ++i;
        } else if (is_char(next, 'O', 'O')) {
            // SS3: one final byte.
            if (i + 1 < input.size() && is_char(input[i + 1], 0x40, 0x7E)) ++i;
        }
        add(alt_key_from_curses(next.is_key_code, next.code));
    }
    return keys;
}

}  // namespace zel
