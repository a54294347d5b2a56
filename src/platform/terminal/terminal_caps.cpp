/*
 * Fills a TerminalCaps from the terminfo database and later expands its parametrised strings.
 * load() opens the entry, looks up flags, numbers and strings through curses, copies them into the
 * struct and closes the entry, so the lookups belong between open and close. Plain strings lose
 * their padding while loading; parametrised ones keep it until format() has filled them in, and
 * repeat_previous() builds on format(). A capability the terminal lacks ends up as false, 0 or "",
 * or keeps the struct's default.
 */
#include "terminal_caps.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <curses.h>

#include "terminfo_entry.h"

namespace zel {

namespace {

// Padding ("$<50>") means something to tputs only; written as it stands it
// would show as text.
std::string without_padding(const char* s) {
    std::string text;
    for (const char* p = s; *p; ++p) {
        // A "$<" with no closing '>' is not padding and is copied as text.
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                // Stops on the '>' itself; the loop's ++p then steps past it, so "ab$<5>c" gives
                // "abc".
                p = end;
                continue;
            }
        }
        text += *p;
    }
    return text;
}

std::string string_cap(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    // tigetstr has two failure results: null for a capability that is absent, and (char*)-1 for a
    // name that is not a string capability.
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return without_padding(s);
}

// The raw string, padding and all: tparm needs it whole, and format()
// takes the padding out of its result.
std::string raw_cap(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return s;
}

// tigetflag gives -1 for a name that is not a boolean capability, so a plain test for non-zero
// would take that as true.
bool flag_cap(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

int number_cap(const char* name) {
    int n = tigetnum(const_cast<char*>(name));
    // Negative results mean absent or not numeric; they become 0 like a real 0.
    return n > 0 ? n : 0;
}

const char* const key_names[] = {
    "kf1",   "kf2",   "kf3",  "kf4",  "kf5",   "kf6",   "kf7",  "kf8",  "kf9", "kf10", "kf11",
    "kf12",  "kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kpp",  "knp", "kich1", "kdch1",
    "kbs",   "kent",  "kcbt", "ka1",  "ka3",   "kb2",   "kc1",  "kc3",
};

}  // namespace

std::string TerminalCaps::format(const std::string& cap, int p1, int p2) const {
    if (cap.empty()) return {};
    // The result lies in a buffer that curses reuses, so it is copied into a string of its own
    // before another call can overwrite it.
    const char* s = tiparm(cap.c_str(), p1, p2);
    return s ? without_padding(s) : std::string();
}

std::string TerminalCaps::repeat_previous(int more) const {
    if (repeat_char.empty() || more <= 0) return {};
    // REP writes the character itself first; what follows it repeats it.
    std::string whole = format(repeat_char, 'X', more + 1);
    // 'X' is only a probe. For more = 3 the count is 4, and a result such as "X\x1b[3b" leaves
    // "\x1b[3b", which serves after whatever character was written. A second 'X' would tie the
    // rest to the probe character, so such a form counts as no REP.
    if (whole.size() < 2 || whole[0] != 'X' || whole.find('X', 1) != std::string::npos) return {};
    return whole.substr(1);
}

TerminalCaps TerminalCaps::load(const char* term) {
    const char* name = term ? term : std::getenv("TERM");
    std::string shown = name ? name : "";
    if (name == nullptr || *name == '\0' || !terminfo_entry::open(name))
        throw std::runtime_error("cannot use the terminal type \"" + shown + "\"");

    TerminalCaps c;
    c.name = shown;
    c.back_colour_erase = flag_cap("bce");
    c.auto_margins = flag_cap("am");
    c.late_wrap = flag_cap("xenl");
    c.move_in_standout = flag_cap("msgr");
    c.colours = number_cap("colors");
    // Without a positive size in the entry, the default of 24 by 80 stays.
    if (number_cap("lines") > 0) c.lines = number_cap("lines");
    if (number_cap("cols") > 0) c.columns = number_cap("cols");

    c.clear = string_cap("clear");
    c.home = string_cap("home");
    c.carriage_return = string_cap("cr");
    c.cursor_right = string_cap("cuf1");
    c.cursor_left = string_cap("cub1");
    c.cursor_up = string_cap("cuu1");
    c.cursor_down = string_cap("cud1");
    c.clear_to_eol = string_cap("el");
    c.attributes_off = string_cap("sgr0");
    c.colours_off = string_cap("op");
    c.bold = string_cap("bold");
    c.reverse = string_cap("rev");
    c.underline = string_cap("smul");
    c.enter_line_drawing = string_cap("smacs");
    c.exit_line_drawing = string_cap("rmacs");
    c.enable_line_drawing = string_cap("enacs");
    c.enter_full_screen = string_cap("smcup");
    c.exit_full_screen = string_cap("rmcup");
    c.keypad_on = string_cap("smkx");
    c.keypad_off = string_cap("rmkx");
    c.cursor_normal = string_cap("cnorm");
    c.cursor_hidden = string_cap("civis");
    c.scroll_forward = string_cap("ind");
    c.scroll_reverse = string_cap("ri");
    c.margins_off = string_cap("rmam");
    c.margins_on = string_cap("smam");

    c.cursor_address = raw_cap("cup");
    c.column_address = raw_cap("hpa");
    c.row_address = raw_cap("vpa");
    c.cursor_right_n = raw_cap("cuf");
    c.cursor_left_n = raw_cap("cub");
    c.cursor_up_n = raw_cap("cuu");
    c.cursor_down_n = raw_cap("cud");
    c.erase_chars = raw_cap("ech");
    c.scroll_region = raw_cap("csr");
    c.foreground = raw_cap("setaf");
    c.background = raw_cap("setab");
    c.repeat_char = raw_cap("rep");
    c.scroll_forward_n = raw_cap("indn");
    c.scroll_reverse_n = raw_cap("rin");

    std::string acsc = string_cap("acsc");
    // The string is a list of byte pairs, VT100 character first; an odd byte at the end is
    // ignored.
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
        unsigned char vt100 = static_cast<unsigned char>(acsc[i]);
        unsigned char shown_as = static_cast<unsigned char>(acsc[i + 1]);
        // The test on vt100 also keeps the index inside the 128 entries.
        if (vt100 < 128 && shown_as >= 0x20 && shown_as < 0x7F) c.line_drawing[vt100] = static_cast<char>(shown_as);
    }

    for (const char* key : key_names) {
        std::string s = string_cap(key);
        if (!s.empty()) c.key_strings.emplace_back(key, s);
    }

    // Closed before the check below, so that its throw cannot skip the close.
    terminfo_entry::close();
    if (c.cursor_address.empty()) {
        // A terminal that cannot place the cursor cannot show a screen.
        throw std::runtime_error("the terminal type \"" + shown + "\" cannot place the cursor");
    }
    return c;
}

}  // namespace zel
