#include <gtest/gtest.h>

#include <set>

#include "cp437.h"

namespace zel {
namespace {

// Bytes below 0x20 stand for pictures here, not control codes: 0x0D is a note, not a carriage
// return.
TEST(Cp437, CharactersShowAsTheirUnicodeGlyphs) {
    struct Case {
        uint8_t ch;
        char32_t u;
    } cases[] = {
        {0x00, U' '},  {0x01, U'☺'}, {0x07, U'•'}, {0x0D, U'♪'}, {0x10, U'►'}, {0x18, U'↑'},
        {0x19, U'↓'},  {0x1A, U'→'}, {0x1B, U'←'}, {0x1F, U'▼'}, {0x20, U' '}, {0x41, U'A'},
        {0x7E, U'~'},  {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0x9C, U'£'}, {0xA8, U'¿'},
        {0xB0, U'░'},  {0xB2, U'▓'}, {0xB3, U'│'}, {0xBA, U'║'}, {0xBB, U'╗'}, {0xBC, U'╝'},
        {0xC4, U'─'},  {0xC8, U'╚'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xCE, U'╬'}, {0xD9, U'┘'},
        {0xDA, U'┌'},  {0xDB, U'█'}, {0xDC, U'▄'}, {0xDF, U'▀'}, {0xE1, U'ß'}, {0xE3, U'π'},
        {0xF8, U'°'},  {0xFB, U'√'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(cp437_to_unicode(c.ch), c.u);
    }
}

TEST(Cp437, EveryCharacterReadsBackAsItself) {
    // 0 shows as a blank and so reads back as a blank; all others are distinct.
    std::set<char32_t> seen;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop. A
    // glyph used twice makes insert report false.
    for (int ch = 1; ch < 256; ++ch) {
        SCOPED_TRACE(ch);
        char32_t u = cp437_to_unicode(static_cast<uint8_t>(ch));
        EXPECT_TRUE(seen.insert(u).second);
        EXPECT_EQ(unicode_to_cp437(u), ch);
    }
    EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(0)), 0x20);
    EXPECT_EQ(unicode_to_cp437(U'€'), -1);
    // Byte 9 shows as a glyph, so the tab control character itself has no byte to go back to.
    EXPECT_EQ(unicode_to_cp437(U'\t'), -1);
}

TEST(Cp437, AsciiStandInsKeepBoxesAndTextReadable) {
    struct Case {
        uint8_t ch;
        char ascii;
    } cases[] = {
        {'A', 'A'}, {0xC9, '+'}, {0xCD, '-'}, {0xC4, '-'}, {0xBA, '|'}, {0xB3, '|'}, {0xDB, '#'},
        {0xB1, '#'}, {0x18, '^'}, {0x19, 'v'}, {0x1A, '>'}, {0x1B, '<'}, {0x82, 'e'}, {0x81, 'u'},
        {0x00, ' '}, {0xFF, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(cp437_to_ascii(c.ch), c.ascii);
    }
    for (int ch = 0; ch < 256; ++ch) {
        char a = cp437_to_ascii(static_cast<uint8_t>(ch));
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << ch;
    }
}

// One sample for each UTF-8 length from one to four bytes. For é, 0xE9 splits into 3 and 0x29,
// giving 0xC0+3 and 0x80+0x29, that is C3 A9.
TEST(Cp437, Utf8Encoding) {
    EXPECT_EQ(utf8_encode(U'A'), "A");
    EXPECT_EQ(utf8_encode(U'é'), "\xC3\xA9");
    EXPECT_EQ(utf8_encode(U'═'), "\xE2\x95\x90");
    EXPECT_EQ(utf8_encode(U'\U0001F600'), "\xF0\x9F\x98\x80");
    EXPECT_EQ(cp437_to_utf8("\xC9\xCD\xBB ok"), "╔═╗ ok");
}

}  // namespace
}  // namespace zel
