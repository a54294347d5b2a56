// The compiler: passages with portions, question records and files, the key
// file, help files, and the whole course.
#include <gtest/gtest.h>

#include <filesystem>

#include "check.h"
#include "compile.h"
#include "course_fixture.h"
#include "text.h"

namespace zel::tools {
namespace {

namespace fs = std::filesystem;

// Warnings do not count, and the part is matched anywhere in the message, so a test pins only a
// fragment of the wording. Other errors reported beside the expected one do not disturb it.
bool has_error(const Findings& f, const std::string& part) {
    for (const Finding& x : f.items())
        if (!x.warning && x.message.find(part) != std::string::npos) return true;
    return false;
}

// Appended to the assertions, so that a failure shows every finding and not just a wrong count.
std::string dump(const Findings& f) {
    std::ostringstream s;
    f.print(s);
    return s.str();
}

// ---------------------------------------------------------------- passages

RenderedPassage passage_of(const std::string& yaml, Findings& f) {
    auto src = parse_passage(yaml, "p.yaml", f);
    // A source that yields no value fails here without ending the test. This binds the mistake
    // cases too: parse_passage must still return a value for them, and the fault shows only in the
    // findings.
    EXPECT_TRUE(src.has_value());
    // Index 7 is the second passage, 6 being the first, so portion n appears in the text as
    // question 15 + n.
    return src ? render_passage(*src, 7, "p.yaml", f) : RenderedPassage{};
}

TEST(Passage, FirstLineCountsTheLinesAndNamesThePassage) {
    Findings f;
    RenderedPassage p = passage_of(
        "title: \"A TITLE\"\nparagraphs:\n  - >-\n    One short paragraph.\n  - >-\n    Another.\n",
        f);
    EXPECT_EQ(f.errors(), 0) << dump(f);
    // The 3 counts the two paragraphs and the blank row between them, but not the first line
    // itself.
    EXPECT_EQ(p.lines, (std::vector<std::string>{"3  PASSAGE II: A TITLE", "One short paragraph.",
                                                 "", "Another."}));
}

TEST(Passage, PortionsAreNumberedReverseRunsBalancedOnEveryLine) {
    Findings f;
    // Portion 2 is long enough to wrap over three lines.
    std::string long_portion;
    // The thirty words and their spaces come to 200 characters, far more than two 70-character
    // lines hold, so at least one line lies wholly inside portion 2.
    for (int i = 0; i < 30; ++i) long_portion += "word" + std::to_string(i) + " ";
    RenderedPassage p = passage_of("title: \"T\"\nparagraphs:\n  - >-\n    Start <1|small part>, then "
                                   "(<2|" + long_portion + "end>) and the rest.\n",
                                   f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    // The portions list keeps the numbers as the source writes them, 1 and 2, while the rendered
    // text shows 16 and 17.
    EXPECT_EQ(p.portions, (std::vector<int>{1, 2}));
    ASSERT_GE(p.lines.size(), 4u);
    // Passage II: its portions carry the numbers of questions 16 to 30.
    EXPECT_EQ(p.lines[1].rfind("Start 16{small part}, then (17{word0", 0), 0u) << p.lines[1];
    // The loop starts at 1 to leave out the line with the count and title. Each line goes to
    // check_markup by itself, so a brace opened on one line and closed on the next would fail even
    // though the passage balances as a whole.
    for (std::size_t i = 1; i < p.lines.size(); ++i) {
        EXPECT_TRUE(check_markup({p.lines[i]}).ok) << p.lines[i];
        EXPECT_LE(p.lines[i].size(), 70u) << p.lines[i];
    }
    // A line inside the portion reopens it at its start and closes it at its end.
    EXPECT_EQ(p.lines[2].front(), '{');
    EXPECT_EQ(p.lines[2].back(), '}');
    EXPECT_NE(p.lines.back().find("end}) and the rest."), std::string::npos) << p.lines.back();
}

// The 60 a's, a space and "16{bbbbbbbbbb" make 60 + 1 + 13 = 74 characters. The "16{" alone would
// end at column 64 and fit, so a wrapper that treated the number as a word of its own would leave
// it behind on the first line.
TEST(Passage, NumberStaysWithTheFirstWordOfItsPortion) {
    Findings f;
    // "16{bbbbbbbbbb" cannot follow the a's on a 70-character line; number and
    // word move down together.
    std::string a(60, 'a');
    RenderedPassage p = passage_of("title: \"T\"\nparagraphs:\n  - >-\n    " + a +
                                       " <1|bbbbbbbbbb cc>\n",
                                   f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    EXPECT_EQ(p.lines[1], a);
    EXPECT_EQ(p.lines[2], "16{bbbbbbbbbb cc}");
}

TEST(Passage, SourceMistakesAreErrors) {
    struct Case {
        const char* name;
        std::string paragraphs;
        const char* message;
    };
    // Eighty one-line paragraphs exceed the 78 lines even before the blank rows between them are
    // counted.
    std::string too_long;
    for (int i = 0; i < 80; ++i) too_long += "  - >-\n    Line " + std::to_string(i) + ".\n";
    const Case cases[] = {
        {"nested portion", "  - \"<1|a <2|b> c>\"\n", "starts inside portion"},
        {"portion crosses a paragraph", "  - \"<1|a b\"\n  - \"c>\"\n", "not closed"},
        {"portions out of order", "  - \"<2|a> <1|b>\"\n", "reading order"},
        {"portion number too big", "  - \"<16|a>\"\n", "out of range"},
        {"empty portion", "  - \"<3|>\"\n", "is empty"},
        {"bar missing", "  - \"<3 a>\"\n", "\"|\" missing"},
        {"markup in the text", "  - \"a {b} c\"\n", "colour switch"},
        {"not ASCII", "  - \"caf\xc3\xa9\"\n", "not plain ASCII"},
        {"too many lines", too_long, "at most 78"},
    };
    for (const Case& c : cases) {
        Findings f;
        // The case text is pasted directly under the "paragraphs:" key, so each one has to bring
        // its own list dash and two-space indent.
        passage_of("title: \"T\"\nparagraphs:\n" + c.paragraphs, f);
        EXPECT_TRUE(has_error(f, c.message)) << c.name << "\n" << dump(f);
    }
    // The title is tried apart from the table because the cases vary only the paragraphs under a
    // fixed short title.
    Findings f;
    passage_of("title: \"" + std::string(60, 'X') + "\"\nparagraphs:\n  - a\n", f);
    EXPECT_TRUE(has_error(f, "shorten the title")) << dump(f);
}

// ---------------------------------------------------------------- questions

QuestionSource question(int number) {
    // A question that renders without errors, which each test then changes in one respect. Its
    // second explanation is 59 characters, so it takes two rows in the 42-column window while the
    // others take one; that gives the block counts 1 2 1 1.
    QuestionSource q;
    q.line = 1;
    q.number = number;
    q.topic = 2;
    q.portion = 1;
    q.choices = {"NO CHANGE", "was built", "had been built,", "building"};
    q.answer = 3;
    q.explanations = {"One.", "Two lines of explanation text that wrap once in the window.",
                      "Three.", "Four."};
    q.hint = "A hint.";
    return q;
}

// Even-numbered questions are lettered F, G, H, J and carry answer set 1; odd ones, as in the next
// test, start at A with answer set 0.
TEST(Question, HeaderFieldsAndStemRows) {
    Findings f;
    Record r = render_question(question(16), 7, "q.yaml", f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    EXPECT_EQ(r.stem, (std::vector<std::string>{"F. NO CHANGE", "G. was built", "H. had been built,",
                                                "J. building"}));
    EXPECT_EQ(r.blocks[1].size(), 2u);
    // stem 4, blocks 1 2 1 1, hint 1, question 16, answer 3, rows 0..3,
    // passage 7, answer set 1 (even), topic 2.
    EXPECT_EQ(header_line(test_layout(), r), "  4  1  2  1  1  1 16  3  0  1  2  3  7  1  2");
    // The length is one header line, four stem lines, five explanation lines and one hint line, 11
    // in all. The index line of a question file is built from such lengths.
    EXPECT_EQ(record_length(r), 1 + 4 + 5 + 1);
}

TEST(Question, PromptLongChoicesAndLetters) {
    Findings f;
    QuestionSource q = question(5);
    q.prompt = "Which choice best introduces the paragraph?";
    q.choices[1] = "a choice so long that it has to be wrapped onto a second line of the "
                   "question window, with a hanging indent";
    Record r = render_question(q, 6, "q.yaml", f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    EXPECT_EQ(r.answer_set, 0);
    EXPECT_EQ(r.stem[0], "Which choice best introduces the paragraph?");
    EXPECT_EQ(r.stem[1], "");
    // The prompt is row 0 and the blank row 1, so the choices start at row 2. The second choice
    // fills rows 3 and 4, which pushes the third to row 5. Each entry is the first row of its
    // choice.
    EXPECT_EQ(r.choice_rows, (std::array<int, 4>{2, 3, 5, 6}));
    EXPECT_EQ(r.stem[3].substr(0, 3), "B. ");
    // The wrapped part is indented by three spaces, the width of "B. ", so it lines up under the
    // text of the choice.
    EXPECT_EQ(r.stem[4].substr(0, 3), "   ");
    // The two windows differ in width: 73 columns for the stem and 42 for the explanations.
    for (const std::string& l : r.stem) EXPECT_LE(l.size(), 73u);
    for (const auto& b : r.blocks)
        for (const std::string& l : b) EXPECT_LE(l.size(), 42u);
}

TEST(Question, TheBlankAfterAPromptGoesWhenItWouldPutAChoiceUnderTheChoiceBox) {
    struct Case {
        int prompt_lines;
        std::array<int, 4> rows;
    } cases[] = {
        {3, {4, 5, 6, 7}},   // with the blank line the last choice is on row 7
        {4, {4, 5, 6, 7}},   // with it the last choice would be on row 8
    };
    for (const Case& c : cases) {
        Findings f;
        QuestionSource q = question(5);
        q.prompt.clear();
        // The phrase is 63 characters, and the copies are joined by spaces and wrapped as one
        // text. Three copies make 191 characters and four make 255, which is three and four rows
        // at 73 columns.
        for (int i = 0; i < c.prompt_lines; ++i)
            q.prompt += std::string(i ? " " : "") + "a prompt line of words that fills most of the row of the window";
        Record r = render_question(q, 6, "q.yaml", f);
        ASSERT_EQ(f.errors(), 0) << dump(f);
        // Taking away the four one-row choices leaves the rows above them. That is 4 in both
        // cases: three prompt rows and a blank, or four prompt rows without one. A prompt that
        // wrapped differently would stop the test here, before the row check could mislead.
        ASSERT_EQ(static_cast<int>(r.stem.size()) - 4, c.rows[0]) << c.prompt_lines;
        EXPECT_EQ(r.choice_rows, c.rows) << c.prompt_lines;
    }
}

TEST(Question, LimitsAndMistakesAreErrors) {
    struct Case {
        const char* name;
        void (*edit)(QuestionSource&);
        const char* message;
    };
    const Case cases[] = {
        {"three choices", [](QuestionSource& q) { q.choices.pop_back(); q.explanations.pop_back(); },
         "exactly four choices"},
        {"explanation missing", [](QuestionSource& q) { q.explanations.pop_back(); },
         "one explanation per choice"},
        {"answer out of range", [](QuestionSource& q) { q.answer = 5; }, "answer must be 1..4"},
        {"topic out of range", [](QuestionSource& q) { q.topic = 7; }, "topic must be 1..6"},
        {"hint missing", [](QuestionSource& q) { q.hint.clear(); }, "hint is missing"},
        {"stem too tall",
         [](QuestionSource& q) {
             // The prompt becomes 440 characters, seven rows at 73 columns, and each choice 140,
             // too long for one row. Together they need far more rows than a stem that keeps its
             // last choice on row 7.
             q.prompt.clear();
             for (int i = 0; i < 40; ++i) q.prompt += "many words ";
             for (auto& c : q.choices) c = q.prompt.substr(0, 140);
         },
         "lines of the question window"},
        {"markup in an explanation", [](QuestionSource& q) { q.explanations[2] = "use @this"; },
         "colour switch"},
    };
    for (const Case& c : cases) {
        // Each case edits a fresh copy, so no mistake carries over into the next one.
        QuestionSource q = question(3);
        c.edit(q);
        Findings f;
        render_question(q, 6, "q.yaml", f);
        EXPECT_TRUE(has_error(f, c.message)) << c.name << "\n" << dump(f);
    }
    // Ninety times "word " fits eight to a 42-column row, which makes twelve rows. The message
    // counts explanations from 1, so index 0 is reported as explanation 1.
    QuestionSource q = question(3);
    q.explanations[0].clear();
    for (int i = 0; i < 90; ++i) q.explanations[0] += "word ";
    Findings f;
    render_question(q, 6, "q.yaml", f);
    EXPECT_TRUE(has_error(f, "explanation 1 takes")) << dump(f);
}

TEST(QuestionFile, IndexLineGivesEveryLengthButTheLast) {
    Findings f;
    std::vector<Record> records;
    for (int n = 1; n <= 3; ++n) records.push_back(render_question(question(n), 6, "q.yaml", f));
    // The extra hint line makes the second record 12 lines long against 11 for its neighbours, so
    // a length written in the wrong slot would show.
    records[1].hint.push_back("one more hint line");
    auto lines = question_file_lines(test_layout(), 6, "FREE LINE", records);
    // The first field is the passage, then come the lengths of records 1 and 2. Record 3 is also
    // 11 lines long, but its slot stays 0 because nothing follows it that would have to be
    // located.
    EXPECT_EQ(lines[0], "  6 11 12  0  0  0  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(lines[1], "FREE LINE");
    EXPECT_EQ(lines.size(), 2u + 11 + 12 + 11);
    // Two leading lines and the 11 of the first record put the second header at index 13, just
    // where the index line says.
    EXPECT_EQ(lines[2 + 11], header_line(test_layout(), records[1]));
}

TEST(KeyFile, TitleThenKeyDigitsThenItemDigits) {
    Findings f;
    std::vector<Record> records;
    for (int n = 1; n <= 75; ++n) {
        // The cycles have different lengths, 4 for answers and 6 for topics, so the two halves of
        // the digits cannot be taken for each other. Questions 1 to 4 get answers 2, 3, 4, 1.
        QuestionSource q = question(n);
        q.answer = (n % 4) + 1;
        q.topic = (n % 6) + 1;
        records.push_back(render_question(q, 6, "q.yaml", f));
    }
    std::string text = key_file_text(records);
    std::size_t nl = text.find('\n');
    ASSERT_NE(nl, std::string::npos);
    EXPECT_LE(nl, 22u);
    std::string digits = text.substr(nl + 1);
    // Exactly 75 answers and 75 topics, with no separator between them and no newline at the end.
    ASSERT_EQ(digits.size(), 150u);
    EXPECT_EQ(digits.substr(0, 4), "2341");
    EXPECT_EQ(digits.substr(75, 6), "234561");
}

// ---------------------------------------------------------------- help

TEST(Help, IndexLineLocatesEachPage) {
    // The input mixes what parse_help drops with what it keeps: the notes before the first page,
    // the words after a page number, trailing blank rows and trailing spaces go, but the blank row
    // inside page 0 stays.
    Findings f;
    auto pages = parse_help("notes\n=== page 0\nline a\n\nline c\n\n\n=== page 1: keys\nx   \ny\n",
                            "h.txt", f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    auto lines = help_file_lines(pages, help_files()[1], "h.txt", f);
    ASSERT_EQ(f.errors(), 0) << dump(f);
    // Page 0 = lines 2..4, page 1 = lines 5..6: first numbers at columns 0, 3,
    // last numbers at columns 27, 30.
    EXPECT_EQ(read_field(lines[0], 0).value, 2);
    EXPECT_EQ(read_field(lines[0], 3).value, 5);
    EXPECT_EQ(read_field(lines[0], 27).value, 4);
    EXPECT_EQ(read_field(lines[0], 30).value, 6);
    EXPECT_EQ(read_field(lines[0], 6).value, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{lines[0], "line a", "", "line c", "x", "y"}));
}

TEST(Help, PagesMustFitEveryWindowThatShowsThem) {
    const HelpFile& menu = help_files()[0];  // 19 x 65
    const HelpFile& test = help_files()[1];  // 20 x 72, pages 0 and 1
    std::string tall = "=== page 0\n";
    for (int i = 0; i < 20; ++i) tall += "row\n";
    // Each of the three pages has 17 rows and so fits the 20-row window, but together they make 51
    // lines, over the limit of 49 for the file.
    std::string huge;
    for (int p = 0; p < 3; ++p) {
        huge += "=== page " + std::to_string(p) + "\n";
        for (int i = 0; i < 17; ++i) huge += "row\n";
    }
    struct Case {
        const char* name;
        std::string text;
        const HelpFile* help;
        const char* message;
    };
    const Case cases[] = {
        {"too many rows for the menu", tall, &menu, "help window shows 19"},
        {"too wide for the menu", "=== page 0\n" + std::string(65, 'w') + "\n", &menu, "64 wide"},
        {"markup left open", "=== page 0\n{open\n=== page 1\nx\n", &test, "left open"},
        {"page 1 missing", "=== page 0\nonly one page\n", &test, "page 1 is shown"},
        {"more than 49 lines", huge, &test, "at most 49"},
        {"pages out of order", "=== page 1\nx\n", &test, "expected \"=== page 0\""},
    };
    for (const Case& c : cases) {
        Findings f;
        auto pages = parse_help(c.text, "h.txt", f);
        // Both steps report into the same findings, so a case may be caught while the pages are
        // parsed or when they are fitted to the window.
        help_file_lines(pages, *c.help, "h.txt", f);
        EXPECT_TRUE(has_error(f, c.message)) << c.name << "\n" << dump(f);
    }
}

// ---------------------------------------------------------------- whole course

TEST(Course, FixtureCompilesAndPassesTheChecker) {
    fs::path root = testing::temp_folder("compile");
    testing::write_course_source(root / "src");
    Findings f;
    compile_course((root / "src").string(), (root / "out").string(), f);
    EXPECT_EQ(f.errors(), 0) << dump(f);
    for (const char* name : {"zelv06.p1", "zelv10.dat", "ze_zel.dat", "menu1.hlp", "zel_ske.hlp",
                             "se_zel.dat"})
        EXPECT_TRUE(fs::exists(root / "out" / name)) << name;
    // This file is passed through byte for byte, line ends included.
    EXPECT_EQ(testing::read_bytes(root / "out" / "se_zel.dat"),
              testing::read_bytes(root / "src" / "se_zel.dat"));
    std::string dat = testing::read_bytes(root / "out" / "zelv06.dat");
    EXPECT_NE(dat.find("\r\n"), std::string::npos);
    fs::remove_all(root);
}

TEST(Course, MissingAndMisnumberedSourcesFailLoudly) {
    fs::path root = testing::temp_folder("missing");
    testing::write_course_source(root / "src");
    fs::remove(root / "src" / "passages" / "zelv08.yaml");
    fs::remove(root / "src" / "help" / "zel_ex.hlp.txt");
    std::string q = testing::read_bytes(root / "src" / "questions" / "zelv07.yaml");
    // File zelv07 holds questions 16 to 30, so 17 is its second. The new text is as long as the
    // old, and should the fixture stop writing "number: 17", replace would throw instead of
    // leaving the source intact.
    q.replace(q.find("number: 17"), 10, "number: 18");
    testing::write_bytes(root / "src" / "questions" / "zelv07.yaml", q);
    Findings f;
    compile_course((root / "src").string(), (root / "out").string(), f);
    EXPECT_TRUE(has_error(f, "missing source: every passage")) << dump(f);
    EXPECT_TRUE(has_error(f, "missing source of help file zel_ex.hlp")) << dump(f);
    EXPECT_TRUE(has_error(f, "question number 18 where question 17 belongs")) << dump(f);
    // With sources at fault ze_zel.dat is not written at all, rather than written in part.
    EXPECT_FALSE(fs::exists(root / "out" / "ze_zel.dat"));
    EXPECT_TRUE(fs::exists(root / "out" / "zelv06.dat"));  // complete pairs are still written
    fs::remove_all(root);
}

TEST(Course, QuestionFileOverTheLoaderLimitIsAnError) {
    fs::path root = testing::temp_folder("toolong");
    testing::write_course_source(root / "src");
    std::string q = testing::read_bytes(root / "src" / "questions" / "zelv09.yaml");
    // Nine-line explanations everywhere: fine for each window, too much for the file.
    std::string longer;
    for (int i = 0; i < 12; ++i) longer += "and more words to fill the window ";
    // The insertion pushes the found word forward by the length of the new text. The step goes
    // past both, the 12 being the length of "Explanation " itself; a shorter step would find the
    // same word again without end.
    for (std::size_t p = 0; (p = q.find("Explanation ", p)) != std::string::npos; p += longer.size() + 12)
        q.insert(p, longer);
    testing::write_bytes(root / "src" / "questions" / "zelv09.yaml", q);
    Findings f;
    compile_course((root / "src").string(), (root / "out").string(), f);
    EXPECT_TRUE(has_error(f, "zelv09.dat would have")) << dump(f);
    fs::remove_all(root);
}

}  // namespace
}  // namespace zel::tools
