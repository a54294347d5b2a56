/*
 * Checks or cleans text by stepping through it one UTF-8 character at a time. A length of 0 from
 * utf8_char_length marks a byte where no valid character starts.
 */
#include "printable_text.h"

#include "cp437.h"

namespace zel {

namespace {

// C0 controls, DEL, and the C1 controls U+0080-U+009F (0xC2 0x80-0x9F in
// UTF-8), which some terminals obey as well.
bool is_control(std::string_view s, std::size_t i, std::size_t length) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    if (length == 1) return lead < 0x20 || lead == 0x7F;
    // U+0085 is 0xC2 0x85 and counts as a control; U+00A0, 0xC2 0xA0, is the first one past the
    // range.
    return length == 2 && lead == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
}

}  // namespace

bool is_printable_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_char_length(text, i);
        if (length == 0 || is_control(text, i, length)) return false;
        i += length;
    }
    return true;
}

bool is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_char_length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string printable_text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_char_length(text, i);
        if (length == 0 || is_control(text, i, length)) {
            shown += '?';
            i += length == 0 ? 1 : length;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
    }
    return shown;
}

}  // namespace zel
