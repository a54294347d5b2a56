// The one filter between text from outside (names, folder names, paths) and
// a terminal: nothing in it may act on the terminal.
#include <gtest/gtest.h>

#include "printable_text.h"

namespace zel {
namespace {

TEST(PrintableText, ControlCharactersAndBrokenBytesShowAsQuestionMarks) {
    struct Case {
        const char* what;
        std::string text, shown;
    } cases[] = {
        {"plain", "ann/.local", "ann/.local"},
        {"UTF-8 kept", "Jos\xC3\xA9 \xE2\x86\x90", "Jos\xC3\xA9 \xE2\x86\x90"},
        {"a title and a clear screen", "e\x1B]0;pwn\a\x1B[2J", "e?]0;pwn??[2J"},
        {"a line end in a name", "a\nb\rc\td", "a?b?c?d"},
        {"DEL", "a\x7F", "a?"},
        {"C1 controls in UTF-8 (CSI, OSC)", "a\xC2\x9B" "2J\xC2\x9D", "a?2J?"},
        {"NBSP after them is kept", "\xC2\xA0", "\xC2\xA0"},
        {"bytes that are no UTF-8", "a\xFF\x82z", "a??z"},
        {"an overlong form", "\xC0\xAF", "??"},
        {"a cut sequence at the end", "a\xE2\x86", "a??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable_text(c.text), c.shown) << c.what;
        EXPECT_EQ(is_printable_utf8(c.text), c.text == c.shown) << c.what;
    }
}

}  // namespace
}  // namespace zel
