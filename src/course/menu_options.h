// The main menu's six study options and which of them the progress status
// of the score file offers, whichever front end shows the menu.
#pragma once

namespace zel {

// The options, by program number (option A is program 0, ... F is 5).
namespace menu_option {
constexpr int test = 0, explanation = 1, tutorial = 2, score_report = 3, name_entry = 4, skill_builder = 5;
constexpr int count = 6;
}  // namespace menu_option

// The letter of option `option` in lower case ('a' .. 'f'), and back (-1
// for a character that names no option).
inline char option_letter(int option) { return static_cast<char>('a' + option); }
inline int option_of_letter(int ch) { return ch >= 'a' && ch < 'a' + menu_option::count ? ch - 'a' : -1; }

// The options `status` offers, as their letters in menu order: a fresh file
// "acef", a test under way "aef", a finished test or tutorial "bdef", a
// tutorial under way "cef". A status the programs never write (2, 3, 6, 7,
// above 8) offers the two options that are always there, "ef".
const char* offered_options(int status);

}  // namespace zel
