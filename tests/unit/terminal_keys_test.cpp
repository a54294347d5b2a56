#include <gtest/gtest.h>

#include <curses.h>

#include "console.h"
#include "terminal_keys.h"

namespace zel {
namespace {

TEST(TerminalKeys, CursesKeyCodesBecomeBiosValues) {
    struct Case {
        int code;
        int bios;
    } cases[] = {
        {KEY_F(1), key::f1},      {KEY_F(2), key::f2},     {KEY_F(5), key::f5},      {KEY_F(9), key::f9},
        {KEY_F(10), key::f10},    {KEY_UP, key::up},       {KEY_DOWN, key::down},    {KEY_LEFT, key::left},
        {KEY_RIGHT, key::right},  {KEY_HOME, key::home},   {KEY_END, key::end},      {KEY_PPAGE, key::page_up},
        {KEY_NPAGE, key::page_down}, {KEY_IC, key::insert}, {KEY_DC, key::del},
        {KEY_BACKSPACE, key::backspace}, {KEY_ENTER, key::enter},
        {KEY_A1, key::home},      {KEY_C1, key::end},      {KEY_A3, key::page_up},   {KEY_C3, key::page_down},
        // Keys the programs have no use for are dropped.
        {KEY_F(13), 0},           {KEY_MOUSE, 0},          {KEY_RESIZE, 0},          {KEY_B2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(bios_key_from_curses(true, c.code), c.bios);
    }
}

TEST(TerminalKeys, CharactersBecomeBiosValues) {
    struct Case {
        int ch;
        int bios;
    } cases[] = {
        {'a', 0x1E61}, {'A', 0x1E41}, {'z', 0x2C7A}, {'0', 0x0B30}, {' ', key::space}, {'\t', key::tab},
        {27, key::esc}, {13, key::enter}, {10, key::enter}, {127, key::backspace}, {8, key::backspace},
        {1, 0x1E01},   {0, 0},
        {0xE9, 0x0082},   // é: its cp437 code, no scan code
        {0x20AC, 0},      // € has no cp437 code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ch);
        EXPECT_EQ(bios_key_from_curses(false, c.ch), c.bios);
    }
}

TEST(TerminalKeys, AltWithAKeyIsAnExtendedKeyWithItsAltScanCode) {
    struct Case {
        bool is_key_code;
        int code;
        int bios;
    } cases[] = {
        {false, 'x', 0x2D00}, {false, 'X', 0x2D00}, {false, 'a', 0x1E00}, {false, '1', 0x7800},
        {false, '0', 0x8100}, {false, '=', 0x8300}, {false, '!', 0x7800}, {false, '[', 0x1A00},
        {false, '/', 0x3500}, {false, ' ', 0x3900}, {false, 27, 0x0100},  {false, 13, 0x1C00},
        {false, 127, 0x0E00}, {false, 9, 0xA500},   {true, KEY_F(1), 0x6800}, {true, KEY_F(10), 0x7100},
        {true, KEY_UP, 0x9800}, {true, KEY_DC, 0xA300},
        // No Alt value: dropped.
        {false, 1, 0},        {false, 0xE9, 0},     {true, KEY_MOUSE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(alt_key_from_curses(c.is_key_code, c.code), c.bios);
        if (c.bios != 0) {
            EXPECT_EQ(key_char(c.bios), 0) << "an extended key: no character";
        }
    }
}

// What get_wch() hands over in one go, written as text: each character one
// event, "<UP>" the key code KEY_UP.
std::vector<CursesInput> events(const std::string& text) {
    std::vector<CursesInput> input;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 4, "<UP>") == 0) {
            input.push_back({true, KEY_UP});
            i += 3;
        } else {
            input.push_back({false, static_cast<unsigned char>(text[i])});
        }
    }
    return input;
}

TEST(TerminalKeys, EscapeSequencesNcursesDoesNotKnowBecomeOneExtendedKey) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<int> keys;
    } cases[] = {
        {"a lone Esc", "\x1b", {key::esc}},
        {"Esc then a key in a later batch is not here: Esc alone", "a\x1b", {0x1E61, key::esc}},
        {"Alt-x", "\x1bx", {0x2D00}},
        {"Alt-x then x", "\x1bxx", {0x2D00, 0x2D78}},
        {"Alt-Esc", "\x1b\x1b", {0x0100}},
        {"Alt-Up", "\x1b<UP>", {0x9800}},
        {"bracketed paste start", "\x1b[200~a", {0x1A00, 0x1E61}},
        {"a CSI with an intermediate byte", "\x1b[1 q", {0x1A00}},
        {"a CSI cut short", "\x1b[12", {0x1A00}},
        {"Alt-[", "\x1b[", {0x1A00}},
        {"an unknown SS3", "\x1bOz", {0x1800}},
        {"Alt-O", "\x1bO", {0x1800}},
        {"Alt with a key that has no Alt value", "\x1b\x01" "b", {0x3062}},
    };
    for (const Case& c : cases) EXPECT_EQ(bios_keys_from_curses(events(c.input)), c.keys) << c.name;
}

}  // namespace
}  // namespace zel
