// Word wrapping, markup widths and the three-character fields.
#include <gtest/gtest.h>

#include "text.h"

namespace zel::tools {
namespace {

// The prefix counts towards the width: "A. aaa bbb" is exactly 10 characters, so "ccc" goes to the
// next line behind the indent.
TEST(Wrap, GreedyLinesWithinWidthAndPrefixes) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        const char* first;
        const char* rest;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"fits on one line", "one two three", 20, "", "", {"one two three"}},
        {"breaks before the word that passes the width", "aaaa bbbb cccc", 9, "", "",
         {"aaaa bbbb", "cccc"}},
        {"exact width stays on the line", "aaaa bbbb", 9, "", "", {"aaaa bbbb"}},
        {"runs of blanks and line ends are one blank", "a  b\n\tc", 10, "", "", {"a b c"}},
        {"hanging indent", "aaa bbb ccc ddd", 10, "A. ", "   ", {"A. aaa bbb", "   ccc ddd"}},
        {"empty text keeps the prefix", "", 10, "B. ", "   ", {"B. "}},
    };
    for (const Case& c : cases) {
        // The limit of 100 characters is far above every width in the table, so only the width
        // decides the breaks.
        WrapResult r = wrap_words(split_words(c.text), c.width, 100, c.first, c.rest);
        EXPECT_EQ(r.lines, c.lines) << c.name;
        EXPECT_TRUE(r.too_long.empty()) << c.name;
    }
}

// The word has 21 letters against a width of 10. It is reported whole, and wrapping goes on after
// it, so "end" still gets its own line.
TEST(Wrap, WordLongerThanALineIsReported) {
    WrapResult r = wrap_words(split_words("short incomprehensibilities end"), 10, 100);
    ASSERT_EQ(r.too_long.size(), 1u);
    EXPECT_EQ(r.too_long[0], "incomprehensibilities");
    EXPECT_EQ(r.lines.back(), "end");
}

TEST(Wrap, MarkupTakesNoCellsButCountsForTheLoaderLimit) {
    // The cells are 3, a, b, c, the blank, d and e; the braces and the "@" add none, though the
    // string has 11 characters.
    EXPECT_EQ(visible_width("3{abc} d@e}"), 7);
    // A portion word: visible "1abc" = 4 cells, 6 characters with "{" and "}".
    std::vector<Word> words = split_words("xx yy");
    // split_words makes plain words only here, so the portion is put in by hand, between "xx" and
    // "yy".
    words.insert(words.begin() + 1, Word{{Piece{"abc", 1, true}}});
    // Width 10 by cells would take "xx 1{abc} yy" (10 cells, 12 chars);
    // a loader limit of 11 characters forces a break.
    WrapResult loose = wrap_words(words, 10, 100);
    EXPECT_EQ(loose.lines, (std::vector<std::string>{"xx 1{abc} yy"}));
    WrapResult tight = wrap_words(words, 10, 11);
    EXPECT_EQ(tight.lines, (std::vector<std::string>{"xx 1{abc}", "yy"}));
}

// At width 18 the first case is tight: "[1] Aaaa bbbb." takes 14 cells and " [2]" brings it to
// exactly 18. Plain wrapping would leave the number at the end of the line, away from its
// sentence.
TEST(Wrap, SentenceNumbersStayWithTheirSentences) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"[1] Aaaa bbbb. [2] Cccc.", {"[1] Aaaa bbbb.", "[2] Cccc."}},  // "[2]" fits line 1
        {"[1] Aa. [2]", {"[1] Aa. [2]"}},                              // a last one stays
        {"[x] Aaaa bbbb. [] Cccc.", {"[x] Aaaa bbbb. []", "Cccc."}},    // not numbers
    };
    for (const Case& c : cases) {
        std::vector<Word> words = split_words(c.text);
        // Changes the word list in place, so it must run before wrap_words.
        keep_numbers_with_sentences(words);
        EXPECT_EQ(wrap_words(words, 18, 100).lines, c.lines) << c.text;
    }
}

// Both "{" and "@" open a run and "}" closes either. The reported line counts from 0 and is the
// one with the unclosed opening or the stray closing mark.
TEST(Markup, BalanceProblemsAreFound) {
    struct Case {
        std::vector<std::string> lines;
        bool ok;
        int line;
    };
    const Case cases[] = {
        {{"plain", "1{x} and @y}"}, true, 0},
        {{"a {b", "c} d"}, true, 0},  // one run may close on a later line
        {{"fine", "open {here"}, false, 1},
        {{"stray } close"}, false, 0},
        {{"@yellow never closed"}, false, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        MarkupProblem m = check_markup(cases[i].lines);
        EXPECT_EQ(m.ok, cases[i].ok) << i;
        // The line means something only for a problem; the 0 in the passing cases is filler.
        if (!cases[i].ok) {
            EXPECT_EQ(m.line, cases[i].line) << i;
        }
    }
}

// Each read starts at a given offset and skips leading blanks. `digits` tells a field that holds
// 0, at offset 6, from one with no number, at offset 9, and `end` shows that reading does not stop
// after three characters.
TEST(Fields, ReadLikeTheStandardConversion) {
    EXPECT_EQ(field3(7), "  7");
    EXPECT_EQ(field3(42), " 42");
    const std::string line = "  7 12  0abc";
    EXPECT_EQ(read_field(line, 0).value, 7);
    EXPECT_EQ(read_field(line, 3).value, 12);
    EXPECT_EQ(read_field(line, 6).value, 0);
    EXPECT_TRUE(read_field(line, 6).digits);
    EXPECT_FALSE(read_field(line, 9).digits);
    EXPECT_EQ(read_field("12345", 0).end, 5u);  // digits run on into the next field
}

}  // namespace
}  // namespace zel::tools
