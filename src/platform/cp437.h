// Code page 437, the character set of the PC text screen, and Unicode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// The Unicode character that shows the cp437 character `ch` on a text
// screen: the glyphs of the control range (faces, card suits, arrows),
// accented letters, box lines, blocks and Greek letters. 0 shows as a blank.
char32_t cp437_to_unicode(uint8_t ch);

// The cp437 character for `u`, or -1 when code page 437 has none. A blank
// gives 0x20 (not 0), so screen text reads back as it was written.
int unicode_to_cp437(char32_t u);

// True for the Latin letters of code page 437 beyond ASCII: the accented
// letters (0x80-0x9A, 0xA0-0xA5) and sharp s (0xE1). A name may hold them.
bool cp437_is_accented_letter(uint8_t ch);

// A plain ASCII stand-in for terminals without Unicode: box lines become
// '+', '-' and '|', blocks '#', arrows '^' 'v' '<' '>', accented letters
// their base letter; anything else without a likeness becomes '?'.
char cp437_to_ascii(uint8_t ch);

// The length of the UTF-8 character that starts at `i` of `text`, or 0 when
// the bytes there are not one (overlong forms and surrogates included).
std::size_t utf8_char_length(std::string_view text, std::size_t i);

// UTF-8 bytes of one character, and of a whole cp437 string.
std::string utf8_encode(char32_t u);
std::string cp437_to_utf8(std::string_view cp437_text);

// The cp437 bytes of UTF-8 text (a line typed on a UTF-8 terminal); nothing
// when it is not UTF-8 or holds a character code page 437 lacks.
std::optional<std::string> utf8_to_cp437(std::string_view utf8_text);

}  // namespace zel
