#include "console.h"

namespace zel {

// Scan codes of the US keyboard for each printable key (shifted or not).
static int scan_for_char(unsigned char ch) {
    static const char* const rows[] = {
        // scan code of the first character, then the keys in order
        "\x02" "1234567890-=",  "\x10" "qwertyuiop[]", "\x1E" "asdfghjkl;'`",
        "\x2B" "\\zxcvbnm,./",   "\x02" "!@#$%^&*()_+",  "\x10" "QWERTYUIOP{}",
        "\x1E" "ASDFGHJKL:\"~", "\x2B" "|ZXCVBNM<>?",
    };
    for (const char* row : rows) {
        int first = static_cast<unsigned char>(row[0]);
        for (int i = 1; row[i]; ++i)
            if (static_cast<unsigned char>(row[i]) == ch) return first + i - 1;
    }
    return 0;
}

int key_for_char(unsigned char ch) {
    switch (ch) {
        case 8: return key::backspace;
        case 9: return key::tab;
        case 13: return key::enter;
        case 27: return key::esc;
        case 32: return key::space;
        default: break;
    }
    if (ch >= 1 && ch <= 26) return (scan_for_char(static_cast<unsigned char>('a' + ch - 1)) << 8) | ch;
    return (scan_for_char(ch) << 8) | ch;
}

}  // namespace zel
