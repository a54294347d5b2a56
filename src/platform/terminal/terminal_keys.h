// The bytes a terminal sends for its keys, turned into BIOS key values.
//
// Besides the key strings terminfo gives for the terminal type, the decoder
// knows what xterm, the VT220, the Linux console, screen and tmux, and rxvt
// send for F1-F12, the arrows, Home, End, Pg Up, Pg Dn, Ins and Del, in CSI
// and SS3 forms, with and without modifiers: a wrong or minimal TERM loses no
// key. Esc followed at once by a key is Alt with that key; an Esc that
// nothing follows is Esc.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zel {

// A character typed (Unicode): its BIOS value, or 0 for one the PC keyboard
// has none for (dropped).
int bios_key_for_char(char32_t ch);

// Alt held with that character, as the PC gives it: an extended key
// (character 0) with the key's Alt scan code; 0 for one that has none.
int alt_key_for_char(char32_t ch);

// The Alt form of an extended key (function and cursor keys); 0 for none.
int alt_key_for_key(int bios);

class KeyDecoder {
public:
    // `key_strings`: terminfo's key strings by name (TerminalCaps::key_strings);
    // `utf8`: the terminal sends UTF-8 (else each byte is a Latin-1 character).
    KeyDecoder(const std::vector<std::pair<std::string, std::string>>& key_strings, bool utf8);

    // Bytes as the terminal sent them.
    void feed(const char* bytes, std::size_t n);

    // The keys decoded from what was fed (keys without a BIOS value left
    // out). An incomplete sequence or character at the end waits for its
    // rest, unless `nothing_follows`: then it is decoded as it stands (a lone
    // Esc is Esc, the start of a sequence the Alt key of its first character).
    std::vector<int> take(bool nothing_follows);

    // True while the bytes fed end in an incomplete sequence.
    bool incomplete() const { return !buffer_.empty(); }

private:
    struct Match {
        std::size_t length = 0;   // 0: incomplete
        int key = 0;              // 0: no BIOS value, dropped
    };
    Match match_escape(std::size_t at, bool nothing_follows) const;
    Match match_control_sequence(std::size_t at, bool nothing_follows) const;
    Match match_ss3(std::size_t at, bool nothing_follows) const;
    Match match_character(std::size_t at, bool nothing_follows) const;

    std::vector<std::pair<std::string, int>> terminfo_keys_;
    bool utf8_;
    std::string buffer_;
};

}  // namespace zel
