// What a terminal can do, read once from the terminfo database: the strings
// that move the cursor, set colours and attributes, erase, scroll, repeat a
// character and switch to the line-drawing set, and the strings its keys
// send. Everything else in the terminal console works from this copy, so
// several terminal types can be loaded side by side (the tests do).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace zel {

struct TerminalCaps {
    std::string name;

    bool back_colour_erase = false;   // bce: erasing fills with the current background
    bool auto_margins = false;        // am: writing the last column wraps
    bool late_wrap = false;           // xenl: ... only on the next character
    bool move_in_standout = false;    // msgr: motions are safe with attributes on
    int colours = 0;                  // max_colors (0 without colours)
    int lines = 24, columns = 80;     // the size terminfo gives, for when the terminal tells none

    // Plain strings (padding "$<..>" removed); "" when the terminal lacks one.
    std::string clear, home, carriage_return, cursor_right, cursor_left, cursor_up, cursor_down;
    std::string clear_to_eol, attributes_off, colours_off, bold, reverse, underline;
    std::string enter_line_drawing, exit_line_drawing, enable_line_drawing;
    std::string enter_full_screen, exit_full_screen, keypad_on, keypad_off;
    std::string cursor_normal, cursor_hidden, scroll_forward, scroll_reverse;
    std::string margins_off, margins_on;

    // Parametrised strings, for format().
    std::string cursor_address, column_address, row_address;
    std::string cursor_right_n, cursor_left_n, cursor_up_n, cursor_down_n;
    std::string erase_chars, scroll_region, foreground, background, repeat_char;
    std::string scroll_forward_n, scroll_reverse_n;

    // The line-drawing set: for each VT100 graphic character ('q' for a
    // horizontal line, ...) the byte that shows it in that set; 0 where the
    // terminal maps none or maps it to something other than plain ASCII.
    std::array<char, 128> line_drawing{};

    // The strings the terminal's keys send, by terminfo name ("kf1", "kcuu1").
    std::vector<std::pair<std::string, std::string>> key_strings;

    // `cap` with its parameters filled in and padding removed ("" for "").
    std::string format(const std::string& cap, int p1, int p2 = 0) const;

    // The bytes that repeat the character just written `more` more times
    // (REP without its leading character), or "" when the terminal has no REP.
    std::string repeat_previous(int more) const;

    // Loads terminal type `term` (TERM when null). Throws std::runtime_error
    // for a type the database does not know and for one that cannot place
    // the cursor.
    static TerminalCaps load(const char* term);
};

}  // namespace zel
