/*
 * Translates single characters and whole strings between code page 437, Unicode, UTF-8 and plain
 * ASCII. Printable ASCII maps to itself; the other codes go through tables indexed by the cp437
 * code, and the way back searches the same glyph tables, so the two directions cannot drift apart.
 * The string functions are built on these: cp437_to_utf8() looks up and encodes each byte, while
 * utf8_to_cp437() has utf8_char_length() check each sequence before it decodes and looks it up.
 */
#include "cp437.h"

#include <array>

namespace zel {

namespace {

// The upper half (0x80-0xFF) and the control range (0x00-0x1F); 0x20-0x7E
// are ASCII and 0x7F is the house sign.
constexpr std::array<char16_t, 32> low_glyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// Entry i belongs to code 0x80 + i, so the order is the mapping: 0xE1 reads entry 0x61, which is
// U+00DF.
constexpr std::array<char16_t, 128> high_glyphs = {
    // 0x80
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 0x90
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    // 0xA0
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // 0xB0
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // 0xC0
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    // 0xD0
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    // 0xF0
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// ASCII likenesses of the upper half, in the same order.
constexpr char high_ascii[129] =
    "CueaaaaceeeiiiAA"   // 0x80
    "EaAooouuyOUcLYPf"   // 0x90
    "aiounNao?--24!<>"   // 0xA0
    "###|++++++|+++++"   // 0xB0
    "++++-++++++++-++"   // 0xC0
    "+++++++++++#####"   // 0xD0
    "aBgpSsmtFTOd8pen"   // 0xE0
    "=+><||/~o..Vn2# ";  // 0xF0

constexpr char low_ascii[33] = " @@****o#o#mf##*><|!PS_|^v><L-^v";

}  // namespace

char32_t cp437_to_unicode(uint8_t ch) {
    if (ch < 0x20) return low_glyphs[ch];
    if (ch < 0x7F) return ch;
    if (ch == 0x7F) return 0x2302;
    return high_glyphs[ch - 0x80];
}

int unicode_to_cp437(char32_t u) {
    if (u >= 0x20 && u < 0x7F) return static_cast<int>(u);
    if (u == 0x2302) return 0x7F;
    // Entry 0 is a second blank, already answered above as 0x20, so the search starts at 1.
    for (int i = 1; i < 32; ++i)
        if (low_glyphs[i] == u) return i;
    for (int i = 0; i < 128; ++i)
        if (high_glyphs[i] == u) return 0x80 + i;
    return -1;
}

bool cp437_is_accented_letter(uint8_t ch) {
    struct Range {
        uint8_t first, last;
    };
    // The gap 0x9B-0x9F holds currency signs, and 0xE1 stands alone among Greek letters.
    constexpr Range letters[] = {{0x80, 0x9A}, {0xA0, 0xA5}, {0xE1, 0xE1}};
    for (const Range& r : letters)
        if (ch >= r.first && ch <= r.last) return true;
    return false;
}

char cp437_to_ascii(uint8_t ch) {
    if (ch < 0x20) return low_ascii[ch];
    if (ch < 0x7F) return static_cast<char>(ch);
    if (ch == 0x7F) return '^';
    return high_ascii[ch - 0x80];
}

// The branches hold 7, 11, 16 and 21 bits, with six in each byte after the first: U+2551 becomes
// E2 95 91. The value itself is not checked.
std::string utf8_encode(char32_t u) {
    std::string s;
    if (u < 0x80) {
        s += static_cast<char>(u);
    } else if (u < 0x800) {
        s += static_cast<char>(0xC0 | (u >> 6));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += static_cast<char>(0xE0 | (u >> 12));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (u >> 18));
        s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (u & 0x3F));
    }
    return s;
}

std::string cp437_to_utf8(std::string_view cp437_text) {
    std::string s;
    for (char c : cp437_text) s += utf8_encode(cp437_to_unicode(static_cast<uint8_t>(c)));
    return s;
}

// `i` must be below s.size(), since the lead byte is read before any bound is tested. Leads 0xC0
// and 0xC1 could only start overlong forms, and those from 0xF5 up lie beyond U+10FFFF.
std::size_t utf8_char_length(std::string_view s, std::size_t i) {
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                        : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // After 0xE0 a second byte below 0xA0 would encode less than U+0800, which fits two bytes;
    // after 0xED one from 0xA0 up would be a surrogate.
    if (length == 3 && ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0))) return 0;
    if (length == 4 && ((lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))) return 0;
    return length;
}

std::optional<std::string> utf8_to_cp437(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_char_length(text, i);
        if (length == 0) return std::nullopt;
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The mask strips the length marker from the lead: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. C3 A9 gives 3, then 0xE9, which is cp437 0x82.
        char32_t u = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Control codes keep their value here, because unicode_to_cp437() knows that range only by
        // its glyphs and would give -1 for a tab or newline.
        const int ch = u < 0x20 ? static_cast<int>(u) : unicode_to_cp437(u);
        if (ch < 0) return std::nullopt;
        out += static_cast<char>(ch);
        i += length;
    }
    return out;
}

}  // namespace zel
