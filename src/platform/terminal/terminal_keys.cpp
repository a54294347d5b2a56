#include "terminal_keys.h"

#include <cstdlib>

#include "console.h"
#include "cp437.h"

namespace zel {

namespace {

constexpr char esc = 27;
constexpr int alt_bracket = 0x1A00;   // an unknown CSI sequence: Alt-[ for the whole of it
constexpr int alt_o = 0x1800;         // an unknown SS3 sequence: Alt-O
constexpr int shift_tab = 0x0F00;

// The extended keys and their BIOS values plain, with Shift, with Ctrl and
// with Alt (Shift leaves the cursor keys as they are).
enum KeyId { f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, home, up, page_up, left, right, end, down,
             page_down, insert, del, no_key };
struct KeyForms {
    int plain, shift, ctrl, alt;
};
constexpr KeyForms forms[] = {
    {0x3B00, 0x5400, 0x5E00, 0x6800}, {0x3C00, 0x5500, 0x5F00, 0x6900}, {0x3D00, 0x5600, 0x6000, 0x6A00},
    {0x3E00, 0x5700, 0x6100, 0x6B00}, {0x3F00, 0x5800, 0x6200, 0x6C00}, {0x4000, 0x5900, 0x6300, 0x6D00},
    {0x4100, 0x5A00, 0x6400, 0x6E00}, {0x4200, 0x5B00, 0x6500, 0x6F00}, {0x4300, 0x5C00, 0x6600, 0x7000},
    {0x4400, 0x5D00, 0x6700, 0x7100}, {0x8500, 0x8700, 0x8900, 0x8B00}, {0x8600, 0x8800, 0x8A00, 0x8C00},
    {0x4700, 0x4700, 0x7700, 0x9700}, {0x4800, 0x4800, 0x8D00, 0x9800}, {0x4900, 0x4900, 0x8400, 0x9900},
    {0x4B00, 0x4B00, 0x7300, 0x9B00}, {0x4D00, 0x4D00, 0x7400, 0x9D00}, {0x4F00, 0x4F00, 0x7500, 0x9F00},
    {0x5000, 0x5000, 0x9100, 0xA000}, {0x5100, 0x5100, 0x7600, 0xA100}, {0x5200, 0x5200, 0x9200, 0xA200},
    {0x5300, 0x5300, 0x9300, 0xA300},
};

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
int key_with(KeyId id, int modifier) {
    const KeyForms& f = forms[id];
    int bits = modifier > 1 ? modifier - 1 : 0;
    if (bits & (2 | 8)) return f.alt;
    if (bits & 4) return f.ctrl;
    if (bits & 1) return f.shift;
    return f.plain;
}

// CSI n ~ (VT220, xterm, the Linux console, screen, rxvt).
KeyId tilde_key(int n, bool& shifted) {
    shifted = false;
    switch (n) {
        case 1: case 7: return home;
        case 2: return insert;
        case 3: return del;
        case 4: case 8: return end;
        case 5: return page_up;
        case 6: return page_down;
        case 11: return f1;
        case 12: return f2;
        case 13: return f3;
        case 14: return f4;
        case 15: return f5;
        case 17: return f6;
        case 18: return f7;
        case 19: return f8;
        case 20: return f9;
        case 21: return f10;
        case 23: return f11;
        case 24: return f12;
        default: break;
    }
    // rxvt's shifted F3-F10 (a VT220's F13-F20).
    static const struct { int n; KeyId id; } shifted_keys[] = {
        {25, f3}, {26, f4}, {28, f5}, {29, f6}, {31, f7}, {32, f8}, {33, f9}, {34, f10},
    };
    for (auto k : shifted_keys)
        if (k.n == n) {
            shifted = true;
            return k.id;
        }
    return no_key;
}

// The final letter of CSI or SS3: arrows, Home, End and F1-F4.
KeyId letter_key(char c) {
    switch (c) {
        case 'A': return up;
        case 'B': return down;
        case 'C': return right;
        case 'D': return left;
        case 'H': return home;
        case 'F': return end;
        case 'P': return f1;
        case 'Q': return f2;
        case 'R': return f3;
        case 'S': return f4;
        default: return no_key;
    }
}

// rxvt's arrows with Shift (CSI a-d) and Ctrl (SS3 a-d).
KeyId rxvt_arrow(char c) {
    switch (c) {
        case 'a': return up;
        case 'b': return down;
        case 'c': return right;
        case 'd': return left;
        default: return no_key;
    }
}

std::vector<int> parameters(const std::string& text) {
    std::vector<int> p;
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t end = text.find(';', i);
        if (end == std::string::npos) end = text.size();
        p.push_back(std::atoi(text.substr(i, end - i).c_str()));
        i = end + 1;
    }
    return p;
}

struct TerminfoKey {
    const char* name;
    int bios;
};
constexpr TerminfoKey terminfo_key_values[] = {
    {"kf1", 0x3B00},   {"kf2", 0x3C00},  {"kf3", 0x3D00},  {"kf4", 0x3E00},   {"kf5", 0x3F00},
    {"kf6", 0x4000},   {"kf7", 0x4100},  {"kf8", 0x4200},  {"kf9", 0x4300},   {"kf10", 0x4400},
    {"kf11", 0x8500},  {"kf12", 0x8600}, {"kcuu1", 0x4800}, {"kcud1", 0x5000}, {"kcub1", 0x4B00},
    {"kcuf1", 0x4D00}, {"khome", 0x4700}, {"kend", 0x4F00}, {"kpp", 0x4900},   {"knp", 0x5100},
    {"kich1", 0x5200}, {"kdch1", 0x5300}, {"kent", key::enter}, {"kcbt", shift_tab},
    {"ka1", 0x4700},   {"ka3", 0x4900},  {"kb2", 0},       {"kc1", 0x4F00},   {"kc3", 0x5100},
};

}  // namespace

int bios_key_for_char(char32_t ch) {
    switch (ch) {
        case 0: return 0;                         // Ctrl-@ has no character value
        case 8: case 127: return key::backspace;  // either Backspace convention
        case 10: case 13: return key::enter;      // Enter, sent as CR or LF
        default: break;
    }
    if (ch < 0x80) return key_for_char(static_cast<unsigned char>(ch));
    // A letter typed on a non-US keyboard: its cp437 character, as the PC's
    // Alt-number entry gives it (no scan code).
    int c = unicode_to_cp437(ch);
    return c >= 0x80 ? c : 0;
}

int alt_key_for_char(char32_t ch) {
    switch (ch) {
        case 27: return 0x0100;
        case 8: case 127: return 0x0E00;
        case 10: case 13: return 0x1C00;
        case 9: return 0xA500;
        case ' ': return 0x3900;
        default: break;
    }
    if (ch <= ' ' || ch >= 0x7F) return 0;   // control characters, letters of other keyboards
    // The digit row has Alt scan codes of its own (Alt-1 .. Alt-=, shifted or not).
    static const char* const digit_rows[] = {"1234567890-=", "!@#$%^&*()_+"};
    for (const char* row : digit_rows)
        for (int i = 0; row[i]; ++i)
            if (static_cast<char32_t>(row[i]) == ch) return (0x78 + i) << 8;
    return key_for_char(static_cast<unsigned char>(ch)) & 0xFF00;
}

int alt_key_for_key(int bios) {
    for (const KeyForms& f : forms)
        if (bios == f.plain || bios == f.shift || bios == f.ctrl || bios == f.alt) return f.alt;
    if (bios == key::backspace) return 0x0E00;
    if (bios == key::enter) return 0x1C00;
    return 0;
}

KeyDecoder::KeyDecoder(const std::vector<std::pair<std::string, std::string>>& key_strings, bool utf8)
    : utf8_(utf8) {
    for (const auto& [name, bytes] : key_strings) {
        if (bytes.size() < 2 || bytes[0] != esc) continue;   // single bytes are characters
        for (const TerminfoKey& k : terminfo_key_values)
            if (name == k.name) terminfo_keys_.emplace_back(bytes, k.bios);
    }
}

void KeyDecoder::feed(const char* bytes, std::size_t n) { buffer_.append(bytes, n); }

std::vector<int> KeyDecoder::take(bool nothing_follows) {
    std::vector<int> keys;
    std::size_t at = 0;
    while (at < buffer_.size()) {
        Match m = buffer_[at] == esc ? match_escape(at, nothing_follows) : match_character(at, nothing_follows);
        if (m.length == 0) break;   // the rest has not come yet
        if (m.key != 0) keys.push_back(m.key);
        at += m.length;
    }
    buffer_.erase(0, at);
    return keys;
}

KeyDecoder::Match KeyDecoder::match_character(std::size_t at, bool nothing_follows) const {
    unsigned char b = static_cast<unsigned char>(buffer_[at]);
    if (b < 0x80 || !utf8_) return {1, bios_key_for_char(b)};
    int need = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (need < 0) return {1, 0};   // a stray continuation byte
    char32_t ch = b & (0x3F >> need);
    for (int i = 1; i <= need; ++i) {
        if (at + i >= buffer_.size()) return nothing_follows ? Match{buffer_.size() - at, 0} : Match{};
        unsigned char c = static_cast<unsigned char>(buffer_[at + i]);
        if ((c & 0xC0) != 0x80) return {static_cast<std::size_t>(i), 0};   // broken: dropped
        ch = (ch << 6) | (c & 0x3F);
    }
    return {static_cast<std::size_t>(need + 1), bios_key_for_char(ch)};
}

KeyDecoder::Match KeyDecoder::match_escape(std::size_t at, bool nothing_follows) const {
    const std::size_t left = buffer_.size() - at;
    if (left == 1) return nothing_follows ? Match{1, key::esc} : Match{};

    // The terminal type's own strings first, the longest that matches.
    Match best;
    bool may_grow = false;
    for (const auto& [bytes, bios] : terminfo_keys_) {
        if (bytes.size() <= left && buffer_.compare(at, bytes.size(), bytes) == 0) {
            if (bytes.size() > best.length) best = {bytes.size(), bios};
        } else if (bytes.size() > left && bytes.compare(0, left, buffer_, at, left) == 0) {
            may_grow = true;
        }
    }
    if (best.length > 0) return best;
    if (may_grow && !nothing_follows) return {};

    char next = buffer_[at + 1];
    if (next == '[') return match_control_sequence(at, nothing_follows);
    if (next == 'O') return match_ss3(at, nothing_follows);
    if (next == esc) {
        // Esc and a key sequence: Alt with that key; Esc Esc alone: Alt-Esc.
        if (left == 2 && !nothing_follows) return {};
        if (left > 2 && (buffer_[at + 2] == '[' || buffer_[at + 2] == 'O')) {
            Match inner = match_escape(at + 1, nothing_follows);
            if (inner.length == 0) return {};
            int alt = alt_key_for_key(inner.key);
            return {inner.length + 1, alt ? alt : inner.key};
        }
        return {2, 0x0100};
    }
    // Esc and a character: Alt with it.
    Match c = match_character(at + 1, nothing_follows);
    if (c.length == 0) return {};
    unsigned char b = static_cast<unsigned char>(next);
    return {c.length + 1, b < 0x80 ? alt_key_for_char(b) : 0};
}

KeyDecoder::Match KeyDecoder::match_control_sequence(std::size_t at, bool nothing_follows) const {
    std::size_t i = at + 2;
    auto cut_short = [&](std::size_t end) { return nothing_follows ? Match{end - at, alt_bracket} : Match{}; };
    if (i >= buffer_.size()) return cut_short(buffer_.size());
    if (buffer_[i] == '[') {
        // The Linux console's F1-F5: CSI [ A .. CSI [ E.
        if (i + 1 >= buffer_.size()) return cut_short(buffer_.size());
        char c = buffer_[i + 1];
        if (c >= 'A' && c <= 'E') return {4, forms[f1 + (c - 'A')].plain};
        return {3, alt_bracket};
    }
    std::size_t p = i;
    while (p < buffer_.size() && buffer_[p] >= 0x30 && buffer_[p] <= 0x3F) ++p;
    std::string params = buffer_.substr(i, p - i);
    char final = 0;
    if (p < buffer_.size() && buffer_[p] == '$' && !params.empty()) {
        final = '$';   // rxvt's Shift form ends in '$', an intermediate byte elsewhere
    } else {
        while (p < buffer_.size() && buffer_[p] >= 0x20 && buffer_[p] <= 0x2F) ++p;
        if (p >= buffer_.size()) return cut_short(buffer_.size());
        if (buffer_[p] < 0x40 || buffer_[p] > 0x7E) return {p - at, alt_bracket};
        final = buffer_[p];
    }
    Match m{p + 1 - at, alt_bracket};
    if (params.find_first_not_of("0123456789;") != std::string::npos || p > i + params.size())
        return m;   // private parameters or intermediates: no key of ours
    std::vector<int> n = params.empty() ? std::vector<int>{} : parameters(params);
    int modifier = n.size() >= 2 ? n[1] : 1;
    bool shifted = false;
    switch (final) {
        case '~': case '$': case '^': case '@': {
            KeyId id = n.empty() ? no_key : tilde_key(n[0], shifted);
            if (id == no_key) return m;
            // rxvt: '$' Shift, '^' Ctrl, '@' Ctrl and Shift.
            if (final == '$') modifier = 2;
            if (final == '^') modifier = 5;
            if (final == '@') modifier = 6;
            if (shifted && modifier == 1) modifier = 2;
            m.key = key_with(id, modifier);
            return m;
        }
        case 'Z': m.key = shift_tab; return m;
        case 'E': m.key = 0; return m;   // the keypad's middle key
        case 'R':
            // CSI row;col R is also the terminal's cursor position report (and
            // Shift-F3 reads the same): not a key.
            if (n.size() == 2) {
                m.key = 0;
                return m;
            }
            break;
        default: break;
    }
    KeyId id = letter_key(final);
    if (id == no_key && (id = rxvt_arrow(final)) != no_key) modifier = 2;
    if (id != no_key) m.key = key_with(id, modifier);
    return m;
}

KeyDecoder::Match KeyDecoder::match_ss3(std::size_t at, bool nothing_follows) const {
    std::size_t p = at + 2;
    while (p < buffer_.size() && buffer_[p] >= '0' && buffer_[p] <= '9') ++p;   // old xterm: SS3 2 P
    if (p >= buffer_.size()) return nothing_follows ? Match{buffer_.size() - at, alt_o} : Match{};
    char final = buffer_[p];
    if (final < 0x40 || final > 0x7E) return {p - at, alt_o};
    int modifier = p > at + 2 ? std::atoi(buffer_.substr(at + 2, p - at - 2).c_str()) : 1;
    Match m{p + 1 - at, alt_o};
    KeyId id = letter_key(final);
    if (id == no_key && (id = rxvt_arrow(final)) != no_key) modifier = 5;   // rxvt's Ctrl arrows
    if (id != no_key) {
        m.key = key_with(id, modifier);
        return m;
    }
    // The numeric keypad in application mode.
    static const char keypad[] = "pqrstuvwxyjklmnoX";
    static const char typed[] = "0123456789*+,-./=";
    if (final == 'M') {
        m.key = key::enter;
    } else if (final == 'E') {
        m.key = 0;   // the keypad's middle key
    } else if (const char* k = std::char_traits<char>::find(keypad, sizeof keypad - 1, final)) {
        m.key = bios_key_for_char(static_cast<unsigned char>(typed[k - keypad]));
    }
    return m;
}

}  // namespace zel
