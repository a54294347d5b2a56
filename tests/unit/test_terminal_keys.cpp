/*
 * Two tables pin down what bios_key_from_curses returns for both values of its first argument:
 * true marks the second as a curses key code, false marks it as a character. A result of 0 stands
 * for input that yields no key.
 */
#include <gtest/gtest.h>

#include <curses.h>

#include "console.h"
#include "terminal_keys.h"

namespace zel {
namespace {

TEST(TerminalKeys, CursesKeyCodesBecomeBiosValues) {
    // Several curses codes may share one result: KEY_HOME and KEY_A1 both give key::home,
    // KEY_NPAGE and KEY_C3 both give key::page_down.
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
    // The scan code sits in the high byte and the character in the low byte: 'a' is 0x1E61 and 'A'
    // is 0x1E41, the same key with another character.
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

}  // namespace
}  // namespace zel
