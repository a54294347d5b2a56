// The line mode's pieces: course text made printable, paragraphs, the
// commands typed, passages read by line and paragraph, a stem's choices,
// and the clock's notices.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "cp437.h"
#include "passage_reading.h"
#include "plain_text.h"
#include "question_course_files.h"
#include "question_text.h"
#include "temp_folder.h"
#include "test_time.h"

namespace zel::testing {
namespace {

// Calls the text, command, passage, question and clock functions directly, without running a
// program, and compares the results with tables of expected values. Passage and question texts are
// written in the layout of the course files, then put into a buffer by hand or loaded from a
// temporary file. Some objects remember earlier calls: a TextRenderer carries open reverse video
// to the next line, and a TimeNotices knows which marks have passed. The order of calls on one
// such object is therefore part of what is checked, and a new case starts with a new or reset
// object.
bool printable(const std::string& text) {
    // Read as unsigned, so that bytes from 0x80 up count as printable; as negative chars they
    // would fall below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

TEST(PlainText, EveryCodePage437CharacterComesOutPrintable) {
    for (bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "UTF-8" : "ASCII");
        TextRenderer text(unicode);
        for (int ch = 0; ch < 256; ++ch) {
            // Between two letters, where no line end can be taken for one.
            const std::string raw = std::string("a") + static_cast<char>(ch) + "b";
            // Both ways of showing text are held to the same rule: no control codes, and in ASCII
            // mode no byte from 0x80 up.
            for (const std::string& shown : {text.data(raw), text.course_line(raw)}) {
                EXPECT_TRUE(printable(shown)) << ch;
                if (!unicode) {
                    for (unsigned char c : shown) EXPECT_LT(c, 0x80) << ch;
                }
            }
            // More than two bytes means the middle character left something visible between a and
            // b. The newline is exempt because it ends the line.
            if (ch != '\n') {
                EXPECT_GT(text.data(raw).size(), 2u) << ch;
            }
            // One renderer serves all 256 characters, so the reverse video left open by "a{b" has
            // to be dropped before the next one.
            text.reset();
        }
    }
}

// In course_line, { and } become brackets and @ also ends reverse video: "{a@b}c" gives "[a]bc",
// where the } finds nothing open and vanishes. A @ or } with nothing open leaves no bracket. The
// data call leaves all three as they stand. In both, a tab becomes one space and the line end is
// dropped.
TEST(PlainText, MarkupBoxLinesAndData) {
    struct Case {
        const char* raw;
        bool unicode;
        std::string line;         // course_line
        std::string data;         // data
    } cases[] = {
        {"has 1{carried} them\n", true, "has 1[carried] them", "has 1{carried} them"},
        {"@TITLE} text", true, "TITLE text", "@TITLE} text"},
        {"{a@b}c", true, "[a]bc", "{a@b}c"},
        {"caf\x82 \x18 \xB3\xC4\xDB", true, "caf\xC3\xA9 \xE2\x86\x91 |-#", "caf\xC3\xA9 \xE2\x86\x91 |-#"},
        {"caf\x82 \x18 \xB3\xC4\xDB", false, "cafe ^ |-#", "cafe ^ |-#"},
        {"tab\there\r\n", true, "tab here", "tab here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        TextRenderer renderer(c.unicode);
        EXPECT_EQ(renderer.course_line(c.raw), c.line);
        EXPECT_EQ(renderer.data(c.raw), c.data);
    }
    // Reverse video carries on to the next line, as on the screen.
    TextRenderer renderer(true);
    EXPECT_EQ(renderer.course_line("a {portion that"), "a [portion that");
    // No second [ is written at the start of this line, though it begins in reverse video; only
    // the closing bracket appears.
    EXPECT_EQ(renderer.course_line("runs on} here"), "runs on] here");
}

TEST(PlainText, TypedUtf8BecomesCodePage437OrNothing) {
    struct Case {
        const char* typed;
        std::optional<std::string> bytes;
    } cases[] = {
        {"Ann Lee", "Ann Lee"},
        {"Zo\u00EB M\u00FCller", "Zo\x89 M\x81ller"},
        {"\u2502\u2191", "\xB3\x18"},
        {"\xC3", std::nullopt},                 // cut short
        {"\xC0\xAF", std::nullopt},             // an overlong "/"
        {"\xED\xA0\x80", std::nullopt},         // a surrogate
        {"\u20AC", std::nullopt},               // the euro sign: no such character in code page 437
    };
    for (const Case& c : cases) EXPECT_EQ(utf8_to_cp437(c.typed), c.bytes) << c.typed;
}

// Ten lines become six. Blank lines end a paragraph and are not passed on. Prose and list items
// take in their continuation lines with a single space, while the wide gap in the KEY row marks a
// table: its rows stay apart, and the second loses only the one-space margin.
TEST(PlainText, ProseBecomesParagraphsTablesAndListsStay) {
    const std::vector<std::string> lines = {
        "  TITLE",          "",      " Prose that runs", " over two lines.", "",
        " KEY   what it does", "   more of it",  " - an item", "   that runs on", " - another item",
    };
    const std::vector<std::string> expected = {
        "TITLE", "Prose that runs over two lines.", "KEY   what it does", "  more of it", "- an item that runs on",
        "- another item",
    };
    EXPECT_EQ(paragraphs(lines), expected);
    EXPECT_EQ(title_case(" SENTENCE STRUCTURE "), "Sentence Structure");
    EXPECT_EQ(spoken_list({"A", "C", "E", "F"}), "A, C, E or F");
}

// The choices of the question decide first: "h" answers when they are fghj and asks for help when
// they are abcd. A letter from the other set, such as "g" with abcd, gets its own verb so that it
// can be told from an unknown command. Whole words are commands with either set, but extra words,
// as in "help me", make them unknown.
TEST(PlainCommands, LettersAnswerBeforeCommandsOfTheSameLetter) {
    struct Case {
        const char* typed;
        const char* choices;
        Typed verb;
        int number;
    } cases[] = {
        {"h", "fghj", Typed::choice, 0},    {"H", "fghj", Typed::choice, 0},   {"h", "abcd", Typed::help, 0},
        {"help", "fghj", Typed::help, 0},   {"b", "abcd", Typed::choice, 0},   {"b", "fghj", Typed::back, 0},
        {" Back ", "abcd", Typed::back, 0}, {"g", "abcd", Typed::other_letter, 0}, {"", "abcd", Typed::nothing, 0},
        {"   ", "abcd", Typed::nothing, 0}, {"p", "abcd", Typed::passage, 0}, {"p 3", "abcd", Typed::passage, 3},
        {"p3", "abcd", Typed::passage, 3},  {"passage 12", "", Typed::passage, 12}, {"p x", "", Typed::unknown, 0},
        {"16", "", Typed::number, 16},      {"next", "", Typed::next, 0},      {"n", "", Typed::next, 0},
        {"s", "", Typed::skip, 0},          {"t", "", Typed::time, 0},         {"x", "", Typed::explain, 0},
        {"q", "", Typed::leave, 0},         {"hint", "fghj", Typed::hint, 0},  {"help me", "", Typed::unknown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "' with " + c.choices);
        const Command command = read_command(c.typed, c.choices);
        EXPECT_EQ(command.verb, c.verb);
        // Compared for all verbs, so a command typed without a number must report 0.
        EXPECT_EQ(command.number, c.number);
    }
}

// Fills slots from 1, leaving slot 0 unused, and sets `loaded` to the last slot filled. The text
// has to end in a newline, since the next line is looked for just after the one found.
PassageText passage_of(const std::string& text) {
    PassageBuffer buffer;
    std::size_t at = 0;
    for (int slot = 1; at < text.size() && slot < passage_slots; ++slot) {
        std::size_t end = text.find('\n', at);
        // The + 1 keeps the newline in the slot.
        buffer.lines[static_cast<std::size_t>(slot)] = text.substr(at, end - at + 1);
        buffer.loaded = slot;
        at = end + 1;
    }
    return passage_text(buffer);
}

TEST(PlainPassage, PortionsParagraphsAndTheTitle) {
    const PassageText text = passage_of(
        "7 PASSAGE II: A TITLE\nline one with 16{a part\nthat runs on} here\n\nthird 6{six} and\n6 more\n\n"
        "last 26{x}\n");
    EXPECT_EQ(text.title, "PASSAGE II: A TITLE");
    EXPECT_EQ(text.count(), 7);
    struct Case {
        int number;
        int first, last;
    } portions[] = {{16, 1, 2}, {6, 4, 4}, {26, 7, 7}, {2, 0, 0}, {1, 0, 0}};
    for (const Case& c : portions) {
        SCOPED_TRACE(c.number);
        const LineSpan span = portion_of(text, c.number);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
    EXPECT_EQ(paragraph_from(text, 1).last, 2);
    EXPECT_EQ(paragraph_from(text, 3).first, 4);     // a blank line: the next paragraph
    EXPECT_EQ(paragraph_from(text, 5).first, 5);
    EXPECT_EQ(paragraph_from(text, 5).last, 5);
    EXPECT_TRUE(paragraph_from(text, 8).empty());
    EXPECT_EQ(line_words({4, 4}), "line 4");
    EXPECT_EQ(line_words({4, 6}), "lines 4 to 6");
}

// Loads question file text through a file, as the programs read it.
FileProblem load_question_file_text(QuestionFile& file, const std::string& text) {
    // The folder lasts only until the return, so later reads rely on what the load put into
    // `file`.
    TempFolder folder;
    folder.write_dos("q.dat", text);
    return load_question_file(file, folder.file("q.dat").c_str());
}

TEST(PlainQuestion, ChoicesOneALineWhenTheStemIsLaidOutSo) {
    FixtureRecord r = standard_record(2);     // F G H J
    r.stem = {"Which choice?", "", "F. one", "G. two", "H. three that", "   runs on", "J. four"};
    // Stem rows, counted from 0, where the four choices begin. The third runs from row 4 up to row
    // 6, where the fourth starts, so it takes in the continuation on row 5.
    r.rows = {2, 3, 4, 6};
    QuestionFile file;
    ASSERT_FALSE(load_question_file_text(file, question_file_text({r})));
    QuestionText text = question_text(file, read_record(file, 3, test_header_layout));
    // Stops the test here if there was no split, because the choices are indexed below.
    ASSERT_TRUE(text.split);
    EXPECT_EQ(text.prompt, (std::vector<std::string>{"Which choice?", ""}));
    EXPECT_EQ(text.choices[2], (std::vector<std::string>{"three that", "   runs on"}));
    EXPECT_EQ(text.choices[3], (std::vector<std::string>{"four"}));

    // Two choices on a row, or a letter the row does not begin with: the stem as it stands.
    for (auto change : {+[](FixtureRecord& f) { f.rows = {2, 2, 4, 6}; }, +[](FixtureRecord& f) { f.stem[3] = "B. two"; }}) {
        // A copy, so that the second change is tried on the good record and not on top of the
        // first.
        FixtureRecord odd = r;
        change(odd);
        ASSERT_FALSE(load_question_file_text(file, question_file_text({odd})));
        text = question_text(file, read_record(file, 3, test_header_layout));
        EXPECT_FALSE(text.split);
        // Without a split the prompt holds all seven stem rows, choices included.
        EXPECT_EQ(text.prompt.size(), odd.stem.size());
    }
}

// A part that is zero is left out (2700 is just "45 minutes"), and a negative time reads as 0
// seconds. A notice comes once, on reaching or passing its mark: 600 gives one and 599 does not.
// Marks above the starting time are never announced.
TEST(PlainClock, TimeInWordsAndTheNoticesAtTenFiveAndOneMinutes) {
    EXPECT_EQ(time_words(2700), "45 minutes");
    EXPECT_EQ(time_words(2699), "44 minutes 59 seconds");
    EXPECT_EQ(time_words(61), "1 minute 1 second");
    EXPECT_EQ(time_words(59), "59 seconds");
    EXPECT_EQ(time_words(-5), "0 seconds");
    struct Case {
        int start;
        std::vector<int> times;
        std::vector<std::string> notices;
    } cases[] = {
        {2700, {601, 600, 599, 301, 300, 61, 60, 1}, {"", "10 minutes left.", "", "", "5 minutes left.", "", "1 minute left.", ""}},
        {2700, {250}, {"5 minutes left."}},                 // two marks at once: the lower one
        {400, {599, 300, 59}, {"", "5 minutes left.", "1 minute left."}},   // started below 10 minutes
        {30, {20}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        TimeNotices notices;
        notices.start(c.start);
        // The times must go to the same object in order, since each answer depends on the marks
        // already passed.
        for (std::size_t i = 0; i < c.times.size(); ++i) EXPECT_EQ(notices.due(c.times[i]), c.notices[i]) << c.times[i];
    }
}

}  // namespace
}  // namespace zel::testing
