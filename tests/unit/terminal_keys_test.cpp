/*
 * Checks how bytes from a terminal become PC BIOS key values, with the scan code in the high byte
 * and the character in the low byte. The first tests cover the mapping functions for single
 * characters and keys; the rest feed bytes to a KeyDecoder and collect the keys with take. The
 * argument of take tells whether the input has ended: with true, a lone Esc or a cut sequence is
 * settled at once, and with false it stays in the decoder until more bytes arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console.h"
#include "terminal_keys.h"

namespace zel {
namespace {

// Everything fed at once, and nothing after it.
std::vector<int> decode(const std::string& bytes, const std::vector<std::pair<std::string, std::string>>& terminfo = {}) {
    // The second argument turns on UTF-8 decoding; the last test passes false.
    KeyDecoder d(terminfo, true);
    d.feed(bytes.data(), bytes.size());
    return d.take(true);
}

// 'a' and 'A' share scan code 0x1E and differ in the low byte, 0x61 against 0x41. Character 1,
// Ctrl-A, keeps the same scan code with low byte 1. A result of 0 means no key.
TEST(TerminalKeys, CharactersBecomeBiosValues) {
    struct Case {
        char32_t ch;
        int bios;
    } cases[] = {
        {'a', 0x1E61}, {'A', 0x1E41}, {'z', 0x2C7A}, {'0', 0x0B30}, {' ', key::space}, {'\t', key::tab},
        {27, key::esc}, {13, key::enter}, {10, key::enter}, {127, key::backspace}, {8, key::backspace},
        {1, 0x1E01},   {0, 0},
        {0xE9, 0x0082},   // é: its cp437 code, no scan code
        {0x20AC, 0},      // € has no cp437 code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(bios_key_for_char(c.ch), c.bios);
    }
}

// Characters on the same key give the same value, so '1' and '!' are both 0x7800. The low byte
// must be 0, or callers would take the key for typed text.
TEST(TerminalKeys, AltWithAKeyIsAnExtendedKeyWithItsAltScanCode) {
    struct Case {
        char32_t ch;
        int bios;
    } cases[] = {
        {'x', 0x2D00}, {'X', 0x2D00}, {'a', 0x1E00}, {'1', 0x7800}, {'0', 0x8100}, {'=', 0x8300},
        {'!', 0x7800}, {'[', 0x1A00}, {'/', 0x3500}, {' ', 0x3900}, {27, 0x0100},  {13, 0x1C00},
        {127, 0x0E00}, {9, 0xA500},
        // No Alt value: dropped.
        {1, 0},        {0xE9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(alt_key_for_char(c.ch), c.bios);
        if (c.bios != 0) {
            EXPECT_EQ(key_char(c.bios), 0) << "an extended key: no character";
        }
    }
    EXPECT_EQ(alt_key_for_key(key::f1), 0x6800);
    EXPECT_EQ(alt_key_for_key(key::f10), 0x7100);
    EXPECT_EQ(alt_key_for_key(key::up), 0x9800);
    EXPECT_EQ(alt_key_for_key(key::del), 0xA300);
}

// An unknown sequence is swallowed whole and gives one key, Alt-[ for CSI or Alt-O for SS3, so its
// parameters never turn up as typed digits: "\x1b[200~a" gives 0x1A00 and then a. Some literals
// are split, as in "\x01" "b", because a hex escape would otherwise take the b as another digit.
TEST(TerminalKeys, EscapeSequencesAndAltKeys) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<int> keys;
    } cases[] = {
        {"a lone Esc", "\x1b", {key::esc}},
        {"a key, then Esc with nothing after it", "a\x1b", {0x1E61, key::esc}},
        {"Alt-x", "\x1bx", {0x2D00}},
        {"Alt-x then x", "\x1bxx", {0x2D00, 0x2D78}},
        {"Alt-Esc", "\x1b\x1b", {0x0100}},
        {"Alt-Esc, then a key", "\x1b\x1b" "a", {0x0100, 0x1E61}},
        {"Alt-Up", "\x1b\x1b[A", {0x9800}},
        {"Alt-F1", "\x1b\x1bOP", {0x6800}},
        {"bracketed paste start", "\x1b[200~a", {0x1A00, 0x1E61}},
        {"a CSI with an intermediate byte", "\x1b[1 q", {0x1A00}},
        {"a CSI with private parameters", "\x1b[?1h", {0x1A00}},
        {"a CSI cut short", "\x1b[12", {0x1A00}},
        {"Alt-[", "\x1b[", {0x1A00}},
        {"an unknown SS3", "\x1bOz", {0x1800}},
        {"Alt-O", "\x1bO", {0x1800}},
        {"Alt with a key that has no Alt value", "\x1b\x01" "b", {0x3062}},
        {"Alt with a letter of another keyboard", "\x1b\xc3\xa9" "b", {0x3062}},
        {"a cursor position report is no key", "\x1b[12;40Rz", {0x2C7A}},
        {"the keypad's middle key has no value", "\x1b[E\x1bOE", {}},
        {"Shift-Tab", "\x1b[Z", {0x0F00}},
        {"UTF-8 letters", "\xc3\xa9\xc3\xbc", {0x0082, 0x0081}},
        {"a stray continuation byte", "\x80" "a", {0x1E61}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.input), c.keys) << c.name;
}

// In the CSI forms the modifier number is 1 plus a bit sum of Shift 1, Alt 2, Ctrl 4 and Meta 8.
// So 5 is Ctrl, 9 is Meta and counts as Alt, and 6 is Ctrl with Shift, where Ctrl decides. Shift
// with an arrow or Insert gives the plain key.
TEST(TerminalKeys, ModifiersGiveThePcsShiftCtrlAndAltKeys) {
    struct Case {
        std::string input;
        int bios;
    } cases[] = {
        {"\x1b[1;2P", 0x5400},  {"\x1b[1;5P", 0x5E00},  {"\x1b[1;3P", 0x6800},  {"\x1b[1;9P", 0x6800},
        {"\x1b[15;2~", 0x5800}, {"\x1b[15;5~", 0x6200}, {"\x1b[15;3~", 0x6C00}, {"\x1b[20;2~", 0x5C00},
        {"\x1b[23;2~", 0x8700}, {"\x1b[24;5~", 0x8A00}, {"\x1b[24;3~", 0x8C00},
        {"\x1b[1;2A", key::up}, {"\x1b[1;5A", 0x8D00}, {"\x1b[1;3A", 0x9800}, {"\x1b[1;5D", 0x7300},
        {"\x1b[1;6C", 0x7400},  {"\x1b[5;5~", 0x8400},  {"\x1b[6;3~", 0xA100},  {"\x1b[3;5~", 0x9300},
        {"\x1bO2P", 0x5400},    {"\x1bO5A", 0x8D00},
        // rxvt: $ Shift, ^ Ctrl, @ Ctrl and Shift, CSI a-d and SS3 a-d.
        {"\x1b[11^", 0x5E00},   {"\x1b[2$", key::insert}, {"\x1b[13@", 0x6000}, {"\x1b[25~", 0x5600},
        {"\x1b[34~", 0x5D00},   {"\x1b[a", key::up},      {"\x1bOd", 0x7300},
    };
    for (const Case& c : cases) {
        // Leaves out the Esc byte, so a failure message does not send a live escape sequence to
        // the terminal.
        SCOPED_TRACE(c.input.substr(1));
        EXPECT_EQ(decode(c.input), std::vector<int>{c.bios});
    }
}

TEST(TerminalKeys, TheTerminalTypesOwnStringsComeFirst) {
    // A VT100's keypad stands in for F5-F10 in its terminfo entry; without
    // it the same bytes are the keypad's digits.
    std::vector<std::pair<std::string, std::string>> vt100 = {{"kf5", "\x1bOt"}, {"kf9", "\x1bOw"}};
    EXPECT_EQ(decode("\x1bOt\x1bOw", vt100), (std::vector<int>{key::f5, key::f9}));
    EXPECT_EQ(decode("\x1bOt\x1bOw"), (std::vector<int>{0x0534, 0x0837}));
    // A string of the entry that is not one of the known forms.
    std::vector<std::pair<std::string, std::string>> odd = {{"kf2", "\x1b!x"}};
    // Without the entry, the general rules would read these bytes as Alt-! followed by x.
    EXPECT_EQ(decode("\x1b!x", odd), std::vector<int>{key::f2});
}

TEST(TerminalKeys, ASequenceSplitAcrossReadsWaitsForItsRest) {
    struct Case {
        std::vector<std::string> parts;
        std::vector<int> keys;
    } cases[] = {
        {{"\x1b", "[15~"}, {key::f5}},
        {{"\x1b[1", "5", "~"}, {key::f5}},
        {{"\x1bO", "P"}, {key::f1}},
        {{"\x1b\x1b", "[B"}, {0xA000}},
        {{"\xc3", "\xa9"}, {0x0082}},
        {{"ab\x1b[", "Cc"}, {0x1E61, 0x3062, key::right, 0x2E63}},
    };
    for (const Case& c : cases) {
        KeyDecoder d({}, true);
        std::vector<int> keys;
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            d.feed(c.parts[i].data(), c.parts[i].size());
            // Keys that are already whole must come out before the rest arrives: in "ab\x1b[" a
            // and b are delivered while Esc [ waits. The final comparison covers the keys of all
            // parts together.
            for (int k : d.take(false)) keys.push_back(k);
            if (i + 1 < c.parts.size()) {
                EXPECT_TRUE(d.incomplete()) << i;
            }
        }
        EXPECT_FALSE(d.incomplete());
        EXPECT_EQ(keys, c.keys);
    }
}

// The byte 0xE9 is taken as é directly. With UTF-8 on, it would be the first byte of a longer
// character and would wait for more.
TEST(TerminalKeys, WithoutUtf8EachByteIsACharacter) {
    KeyDecoder d({}, false);
    d.feed("\xe9", 1);
    EXPECT_EQ(d.take(false), std::vector<int>{0x0082});
}

}  // namespace
}  // namespace zel
