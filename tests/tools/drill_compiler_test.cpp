// The compiler's drills: records in the three exercise layouts, the sources'
// mistakes (errors) and the authors' limits (warnings), each naming its line,
// the file rules, the passages, and the drills within the whole course.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "compile.h"
#include "course_fixture.h"
#include "drill.h"
#include "text.h"

namespace zel::tools {
namespace {

namespace fs = std::filesystem;

// The text goes into the failure messages, so a failed expectation shows what was reported as well
// as what was expected.
std::string dump(const Findings& f) {
    std::ostringstream s;
    f.print(s);
    return s.str();
}

// A finding of the kind asked for whose message holds `part`, on `line`
// (0: any line).
bool has(const Findings& f, bool warning, const std::string& part, int line = 0) {
    // The warning flag must match exactly, so an error with the right words does not satisfy a
    // test that expects a warning. The message is matched by substring, and other findings in the
    // list are ignored; a test that allows no others must check the count itself.
    for (const Finding& x : f.items())
        if (x.warning == warning && (line == 0 || x.line == line) &&
            x.message.find(part) != std::string::npos)
            return true;
    return false;
}

// Returns a copy of the table entry. ADD_FAILURE marks the test as failed but does not stop it,
// and callers go on to follow the entry's layout pointer, so pass only an index that the table
// holds.
SkillFile target(int index) {
    for (const SkillFile& s : skill_files())
        if (s.index == index) return s;
    ADD_FAILURE() << "no skill file " << index;
    return {};
}

// One question of each program, as an author writes it (line numbers on the
// right are the ones the findings name).
const std::string punctuation =
    "topic: 1\n"                                                               // 1
    "questions:\n"                                                             // 2
    "  - number: 1\n"                                                          // 3
    "    rule: \"comma after an introductory clause\"\n"                        // 4
    "    sentence: >-\n"                                                       // 5
    "      When the storm passed<,> the ferry crossed again.\n"                // 6
    "    choices:\n"                                                           // 7
    "      - \"NO CHANGE\"\n"                                                  // 8
    "      - \"passed\"\n"                                                     // 9
    "      - \"passed;\"\n"                                                    // 10
    "      - \"passed:\"\n"                                                    // 11
    "    answer: 1\n"                                                          // 12
    "    explanations:\n"                                                      // 13
    "      - \"A comma ends the introductory clause.\"\n"                      // 14
    "      - \"Without a comma the clause runs into the main clause.\"\n"      // 15
    "      - \"A semicolon joins two main clauses; the first is not one.\"\n"  // 16
    "      - \"A colon introduces what follows; nothing here is introduced.\"\n"  // 17
    "    hint: >-\n"                                                           // 18
    "      Where does the introductory clause end?\n";                         // 19

// An ORGANIZATION question: the sentence has no marked portion, so it needs a prompt. The last
// choice is quoted because YAML would read an unquoted "nowhere: leave it out" as a key and a
// value. The number is even, which gives the letters F to J in the rendered stem.
const std::string organization =
    "topic: 5\n"                                                               // 1
    "questions:\n"                                                             // 2
    "  - number: 2\n"                                                          // 3
    "    rule: \"the best place for a sentence\"\n"                            // 4
    "    sentence: >-\n"                                                       // 5
    "      [1] The ferry left at noon. [2] It came back late.\n"               // 6
    "    prompt: >-\n"                                                         // 7
    "      Where should the sentence \"The sea was rough.\" go?\n"             // 8
    "    choices:\n"                                                           // 9
    "      - \"before sentence 1\"\n"                                          // 10
    "      - \"after sentence 1\"\n"                                           // 11
    "      - \"after sentence 2\"\n"                                           // 12
    "      - \"nowhere: leave it out\"\n"                                      // 13
    "    answer: 2\n"                                                          // 14
    "    explanation: >-\n"                                                    // 15
    "      The rough sea explains why the ferry was late, so it belongs after sentence 1.\n";  // 16

const std::string strategy =
    "topic: 4\n"                                                               // 1
    "questions:\n"                                                             // 2
    "  - number: 11\n"                                                         // 3
    "    rule: \"the writer's purpose\"\n"                                     // 4
    "    prompt: >-\n"                                                         // 5
    "      The writer wants to show how the town felt. Which choice does that best?\n"  // 6
    "    choices:\n"                                                           // 7
    "      - \"the date of the flood\"\n"                                      // 8
    "      - \"the height of the water\"\n"                                    // 9
    "      - \"the neighbours who came with shovels\"\n"                       // 10
    "      - \"the name of the river\"\n"                                      // 11
    "    answer: 3\n"                                                          // 12
    "    explanation: >-\n"                                                    // 13
    "      Only the neighbours show a feeling; the others are facts.\n"        // 14
    "    passage: 3\n";                                                        // 15

// `src` is empty when the text could not be parsed, and `record` then keeps its default value.
// Tests that look into the record check the findings first.
struct Rendered {
    std::optional<DrillSource> src;
    Record record;
};

// Parses the text and renders only its first question. Both steps write to the same findings, so a
// case need not know whether the parser or the renderer reports its mistake. The rules for a whole
// file are not run here.
Rendered render(const std::string& yaml, int index, Findings& f) {
    Rendered r;
    r.src = parse_drill(yaml, "d.yaml", f);
    if (r.src && !r.src->questions.empty())
        r.record = render_drill_question(r.src->questions[0], target(index), "d.yaml", f);
    return r;
}

// Changes the first occurrence only. The expectation matters: if a sample is reworded and `from`
// no longer occurs, the case fails here by name, where otherwise it would go on with an unchanged
// sample.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// Filler of known width: each word has five characters, so n words take 6n - 1. Twelve words are
// 71 characters and thirteen are 77, so a line of 72 or 73 holds twelve. The line counts in the
// cases below follow from this. The last digit, 0 to 9 in turn, shows where a line was broken.
std::string words(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? " " : "") + std::string("word") + std::to_string(i % 10);
    return s;
}

// ---------------------------------------------------------------- records

TEST(DrillRecord, EachProgramsHeaderLayoutAndStem) {
    // `yaml` points to one of the samples above, and `index` chooses the skill file whose layout
    // the question is rendered in. The two must belong together, since each exercise accepts
    // different keys.
    struct Case {
        const char* name;
        const std::string* yaml;
        int index;
        const char* header;
        std::vector<std::string> stem;
    };
    // Header numbers are right-aligned in fields of three characters, so the spaces in the
    // expected strings count. The rows are the choices' positions in the stem, counted from 0: in
    // the second case the sentence, a blank, the prompt and a blank fill rows 0 to 3, so the
    // choices stand in rows 4 to 7.
    const Case cases[] = {
        // stem 6, blocks 1 1 1 1, hint 1, question 1, answer 1, rows 2..5,
        // unread 0, letters A-D, topic 1
        {"prepsk1", &punctuation, 3, "  6  1  1  1  1  1  1  1  2  3  4  5  0  0  1",
         {"When the storm passed{,} the ferry crossed again.", "", "A. NO CHANGE", "B. passed",
          "C. passed;", "D. passed:"}},
        // stem 8, block 2, hint_count 0, question 2, answer 2, rows 4..7,
        // unread 0, letters F-J, topic 5
        {"prepsk2", &organization, 11, "  8  2  0  2  2  4  5  6  7  0  1  5",
         {"[1] The ferry left at noon. [2] It came back late.", "",
          "Where should the sentence \"The sea was rough.\" go?", "", "F. before sentence 1",
          "G. after sentence 1", "H. after sentence 2", "J. nowhere: leave it out"}},
        // stem 6, block 1, question 11, answer 3, rows 2..5, passage 3,
        // letters A-D, topic 4
        {"prepsk3", &strategy, 2, "  6  1 11  3  2  3  4  5  3  0  4",
         {"The writer wants to show how the town felt. Which choice does that best?", "",
          "A. the date of the flood", "B. the height of the water",
          "C. the neighbours who came with shovels", "D. the name of the river"}},
    };
    for (const Case& c : cases) {
        Findings f;
        Rendered r = render(*c.yaml, c.index, f);
        // The samples must give no warnings either. The tests below change one thing in them and
        // rely on the rest being in order.
        EXPECT_EQ(f.items().size(), 0u) << c.name << "\n" << dump(f);
        EXPECT_EQ(header_line(*target(c.index).layout, r.record), c.header) << c.name;
        EXPECT_EQ(r.record.stem, c.stem) << c.name;
        // Explanation lines may have 72 characters, one fewer than the 73 that the next test
        // allows for stem lines.
        for (const auto& block : r.record.blocks)
            for (const std::string& line : block) EXPECT_LE(line.size(), 72u) << c.name;
    }
}

// The 30 words of the portion fall on three lines as 8, 12 and 10. The first line also holds the
// 23 characters before the portion, the second holds nothing but the portion, and the third closes
// it and goes on with the sentence.
TEST(DrillRecord, APortionIsReverseVideoOnEveryLineItCrosses) {
    Findings f;
    Rendered r = render(replaced(punctuation, "passed<,> the ferry",
                                 "passed, <" + words(30) + "> the ferry"),
                        3, f);
    // Fatal, as is the size check below: the stem is indexed directly afterwards, and a question
    // that failed to render would have no lines to look at.
    ASSERT_EQ(f.errors(), 0) << dump(f);
    const auto& stem = r.record.stem;
    ASSERT_GE(stem.size(), 7u);
    EXPECT_EQ(stem[0].rfind("When the storm passed, {word0 word1", 0), 0u) << stem[0];
    // The middle line lies wholly inside the portion, so it must open and close the marks itself.
    // Its twelve words are 71 characters, and the two braces bring it to exactly 73.
    EXPECT_EQ(stem[1].front(), '{') << stem[1];
    EXPECT_EQ(stem[1].back(), '}') << stem[1];
    // Each line is given to check_markup on its own. A portion opened on one line and closed on
    // the next would pass as a whole stem but fails here. Both the visible width and the byte
    // count are limited, so the braces must fit in the line too.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(check_markup({stem[i]}).ok) << stem[i];
        EXPECT_LE(visible_width(stem[i]), 73) << stem[i];
        EXPECT_LE(stem[i].size(), 73u) << stem[i];
    }
    EXPECT_NE(stem[2].find("word9} the ferry"), std::string::npos) << stem[2];
}

TEST(DrillRecord, MistakesAreErrorsOnTheirLines) {
    struct Case {
        const char* name;
        const std::string* yaml;
        int index;
        std::string from, to;
        const char* message;
        int line;
    };
    const std::string block_of_300 = "      - \"" + words(300) + "\"\n";
    // Some cases lead to more than one finding, and only the one named is looked for. "No
    // explanation" renames the key instead of deleting it, so that the text below still belongs to
    // a key, and an unknown key is an error as well. In the first stem case 180 words fill 15
    // lines, and the blank line and four choices make at least 20, against 17. In the last case
    // the prompt takes 9 lines, so the stem has 14, against 11.
    const Case cases[] = {
        // prepsk1
        {"one explanation for all four", &punctuation, 3,
         punctuation.substr(punctuation.find("    explanations:"),
                            punctuation.find("    hint:") - punctuation.find("    explanations:")),
         "    explanation: \"one block\"\n", "\"explanation\" is for ORGANIZATION and STRATEGY", 13},
        {"three explanations", &punctuation, 3,
         "      - \"A colon introduces what follows; nothing here is introduced.\"\n", "",
         "one explanation per choice", 13},
        {"no hint", &punctuation, 3, "    hint: >-\n      Where does the introductory clause end?\n",
         "", "the hint is missing", 3},
        {"a passage in a prepsk1 question", &punctuation, 3, "    answer: 1\n",
         "    answer: 1\n    passage: 2\n", "is for STRATEGY questions only", 13},
        {"answer out of range", &punctuation, 3, "answer: 1", "answer: 5", "answer must be 1..4", 12},
        {"three choices", &punctuation, 3, "      - \"passed:\"\n", "", "exactly four choices", 7},
        {"portion marks in a choice", &punctuation, 3, "\"passed;\"", "\"<passed;>\"",
         "mark the portion of a sentence", 10},
        {"portion marks in an explanation", &punctuation, 3, "A comma ends", "A <comma> ends",
         "mark the portion of a sentence", 14},
        {"portion not closed", &punctuation, 3, "passed<,>", "passed<,", "not closed", 5},
        {"portions nested", &punctuation, 3, "When the storm passed<,>", "When <the storm passed<,>",
         "do not nest", 5},
        {"empty portion", &punctuation, 3, "passed<,>", "passed,<>", "empty portion", 5},
        {"portion closed but never opened", &punctuation, 3, "passed<,>", "passed,>",
         "no portion open", 5},
        {"neither portion nor prompt", &punctuation, 3, "passed<,>", "passed,", "needs a \"prompt\"", 3},
        {"markup in an explanation", &punctuation, 3, "A comma ends", "A {comma} ends",
         "colour switch", 14},
        {"not ASCII in the hint", &punctuation, 3, "Where does", "Wh\xc3\xa9re does",
         "not plain ASCII", 18},
        {"unknown key", &punctuation, 3, "    answer: 1\n", "    answer: 1\n    note: x\n",
         "unknown key \"note\"", 13},
        {"stem taller than the question window", &punctuation, 3,
         "When the storm passed<,> the ferry crossed again.", words(180) + " <a>",
         "the question window shows 17", 3},
        {"explanation taller than its window", &punctuation, 3,
         "      - \"Without a comma the clause runs into the main clause.\"\n", block_of_300,
         "explanation 2 takes", 15},
        {"hint taller than its window", &punctuation, 3, "Where does the introductory clause end?",
         words(300), "the hint window holds 19", 18},
        {"a word longer than a line", &punctuation, 3, "\"passed;\"",
         "\"" + std::string(75, 'x') + "\"", "longer than a line", 10},
        // prepsk2
        {"per-choice explanations in prepsk2", &organization, 11, "    explanation: >-\n",
         "    explanations:\n      - a\n      - b\n      - c\n      - d\n    explanation: >-\n",
         "\"explanations\" is for PUNCTUATION", 15},
        {"a hint in prepsk2", &organization, 11, "    answer: 2\n",
         "    answer: 2\n    hint: \"a hint\"\n", "is never shown", 15},
        {"no explanation", &organization, 11, "    explanation: >-\n",
         "    unused_text: >-\n", "\"explanation\" is missing", 3},
        // prepsk3
        {"no passage", &strategy, 2, "    passage: 3\n", "", "must name one of the passages 1..9", 3},
        {"passage 10", &strategy, 2, "passage: 3", "passage: 10",
         "must name one of the passages 1..9", 15},
        {"a hint in prepsk3", &strategy, 2, "    passage: 3\n",
         "    passage: 3\n    hint: \"a hint\"\n", "is never shown", 16},
        {"stem taller than prepsk3's question window", &strategy, 2,
         "The writer wants to show how the town felt.", words(100), "the question window shows 11", 3},
    };
    for (const Case& c : cases) {
        Findings f;
        // The rendered record is dropped: only the findings count here. If parsing fails, nothing
        // is rendered, and the parser's findings are still in `f`.
        render(replaced(*c.yaml, c.from, c.to), c.index, f);
        EXPECT_TRUE(has(f, false, c.message, c.line))
            << c.name << ": expected d.yaml:" << c.line << ": " << c.message << "\n" << dump(f);
    }
}

// These limits are tighter than the windows'. The changed samples have to go over the author's
// limit yet stay within the window, or an error would be reported as well: a prepsk1 stem of 12
// lines is over 9 but under 17.
TEST(DrillRecord, AuthorsLimitsAreWarnings) {
    struct Case {
        const char* name;
        const std::string* yaml;
        int index;
        std::string from, to;
        const char* message;
        int line;
    };
    // In the first case 65 words fill five lines and leave five words on the sixth; the old
    // sentence does not fit behind them and runs on to a seventh. With the blank line and four
    // choices that makes 12. In the second, 150 words take 13 lines; with six of stem, three other
    // explanations and a hint that is 23, over 21 even before the header line. The 80 words of the
    // explanation cases fill six lines and part of a seventh, and the rest of the old text runs on
    // to the eighth.
    const Case cases[] = {
        {"prepsk1 stem over 9 lines", &punctuation, 3, "When the storm",
         words(65) + " When the storm", "the stem takes 12 lines (keep it to 9)", 3},
        {"prepsk1 question over 21 lines", &punctuation, 3, "A comma ends the introductory clause.",
         words(150), "lines of the file (keep it to 21", 3},
        {"prepsk2 stem over 14 lines", &organization, 11, "[1] The ferry", words(90) + " [1] The ferry",
         "lines (keep it to 14)", 3},
        {"prepsk2 explanation over 6 lines", &organization, 11, "The rough sea", words(80),
         "the explanation takes 8 lines (keep it to 6)", 15},
        {"prepsk3 explanation over 6 lines", &strategy, 2, "Only the neighbours", words(80),
         "the explanation takes 8 lines (keep it to 6)", 13},
        {"no rule", &punctuation, 3, "    rule: \"comma after an introductory clause\"\n", "",
         "no \"rule\"", 3},
        {"a portion item that does not start with NO CHANGE", &punctuation, 3, "\"NO CHANGE\"",
         "\"passed, \"", "keeps the text as it stands", 8},
    };
    for (const Case& c : cases) {
        Findings f;
        render(replaced(*c.yaml, c.from, c.to), c.index, f);
        // A warning must not come with an error: a question over an author's limit still has to
        // compile.
        EXPECT_EQ(f.errors(), 0) << c.name << "\n" << dump(f);
        EXPECT_TRUE(has(f, true, c.message, c.line))
            << c.name << ": expected d.yaml:" << c.line << ": warning: " << c.message << "\n"
            << dump(f);
    }
    // The first choice may restate the portion instead.
    Findings f;
    // The portion of the sample is the comma alone, so a first choice of "," keeps the text as it
    // stands just as NO CHANGE does, and no warning is due.
    render(replaced(punctuation, "\"NO CHANGE\"", "\",\""), 3, f);
    EXPECT_EQ(f.items().size(), 0u) << dump(f);
}

// ---------------------------------------------------------------- files

// A prepsk1 file of questions first.. with the given right answers.
std::string punctuation_file(int topic, const std::vector<int>& numbers, const std::vector<int>& answers) {
    // The cut runs from the question's first line to the end of the sample, which ends in a line
    // end, so copies can be joined as they are. `answers` is indexed along with `numbers` and must
    // be at least as long.
    std::string question = punctuation.substr(punctuation.find("  - number:"));
    std::string y = "topic: " + std::to_string(topic) + "\nquestions:\n";
    for (std::size_t i = 0; i < numbers.size(); ++i)
        y += replaced(replaced(question, "number: 1", "number: " + std::to_string(numbers[i])),
                      "answer: 1", "answer: " + std::to_string(answers[i]));
    return y;
}

// check_drill_file looks at the file as a whole: its topic, how many questions it has, their
// numbers and the positions of the right answers.
TEST(DrillFile, TopicCountNumberingAndTheSpreadOfAnswers) {
    // The spread uses positions 1 to 4 as 4/4/3/4 and does not repeat in a cycle, so in the cases
    // that use it the answers add no warning of their own.
    std::vector<int> numbers, spread{2, 4, 1, 3, 3, 1, 4, 2, 1, 2, 3, 4, 4, 2, 1};
    for (int n = 1; n <= 15; ++n) numbers.push_back(n);
    struct Case {
        const char* name;
        int topic;
        std::vector<int> numbers, answers;
        bool warning;
        const char* message;
        int line;
    };
    // Exchanges questions 4 and 5. The fourth place now holds number 5, which is what the message
    // must say.
    std::vector<int> swapped = numbers;
    std::swap(swapped[3], swapped[4]);
    // The cycle case counts 4/4/4/3, as even as 15 answers can be, so only the check for
    // repetition can find it. The case piled on one position has 6/3/3/3. Both lists have 15
    // entries, to keep the count of questions out of the result.
    const Case cases[] = {
        {"the topic of another file", 2, numbers, spread, false,
         "topic 2, but zeles03 belongs to PUNCTUATION (topic 1)", 1},
        {"fourteen questions", 1, {numbers.begin(), numbers.end() - 1},
         {spread.begin(), spread.end() - 1}, false, "holds 14 questions (exactly 15", 2},
        {"questions out of order", 1, swapped, spread, false,
         "question number 5 where question 4 belongs", 0},
        {"answers piled on one position", 1, numbers,
         {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}, true, "6/3/3/3: spread them evenly", 2},
        {"answers in a cycle", 1, numbers, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3}, true,
         "repeat every 4 questions", 2},
    };
    for (const Case& c : cases) {
        Findings f;
        auto src = parse_drill(punctuation_file(c.topic, c.numbers, c.answers), "d.yaml", f);
        ASSERT_TRUE(src.has_value());
        // The questions are not rendered, so mistakes inside a question are not looked for here.
        // The rules follow the skill file passed in, and the same source can be checked against
        // another one, as at the end of this test.
        check_drill_file(*src, target(3), "d.yaml", f);
        EXPECT_TRUE(has(f, c.warning, c.message, c.line)) << c.name << "\n" << dump(f);
    }
    Findings f;
    auto src = parse_drill(punctuation_file(1, numbers, spread), "d.yaml", f);
    check_drill_file(*src, target(3), "d.yaml", f);
    // Must come before the next check, which adds its findings to the same list.
    EXPECT_EQ(f.items().size(), 0u) << dump(f);
    // zeles04 goes on with question 16.
    check_drill_file(*src, target(4), "d.yaml", f);
    EXPECT_TRUE(has(f, false, "question number 1 where question 16 belongs")) << dump(f);
}

// ---------------------------------------------------------------- passages

std::vector<std::string> passage(const std::string& title, const std::string& paragraphs,
                                 Findings& f) {
    // `paragraphs` is the YAML list itself, with its items indented by two spaces. The passage
    // number is fixed at 4, and a source that does not parse gives no lines.
    auto src = parse_passage("title: \"" + title + "\"\nparagraphs:\n" + paragraphs, "p.yaml", f);
    EXPECT_TRUE(src.has_value());
    return src ? render_drill_passage(*src, 4, "p.yaml", f) : std::vector<std::string>{};
}

// The count on the first line leaves that line out but includes the blank lines between
// paragraphs, hence size() - 1. The two paragraphs have 150 filler words together, inside the 120
// to 250 that a passage should have, so no finding is expected.
TEST(DrillPassage, FirstLineCountsTheLinesAndNamesThePassage) {
    Findings f;
    auto lines = passage("THE NIGHT TRAIN",
                         "  - >-\n    [1] " + words(100) + "\n  - >-\n    [2] " + words(50) + "\n", f);
    EXPECT_EQ(f.items().size(), 0u) << dump(f);
    // Fatal, because the first two lines are read directly below.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::to_string(lines.size() - 1) + "  PASSAGE 4: THE NIGHT TRAIN");
    EXPECT_EQ(lines[1].rfind("[1] word0 word1", 0), 0u);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 70u) << l;
    EXPECT_NE(std::find(lines.begin(), lines.end(), ""), lines.end());  // between the paragraphs
}

TEST(DrillPassage, MistakesAndAuthorsLimits) {
    // Forty paragraphs of one line each, with 39 blank lines between them, make 79 lines, one more
    // than the 78 allowed.
    std::string eighty;
    for (int i = 0; i < 40; ++i) eighty += "  - >-\n    Line " + std::to_string(i) + ".\n";
    // 150 words lie inside the word limits, so in the title cases the text gives no finding of its
    // own.
    const std::string fine = "  - >-\n    " + words(150) + "\n";
    struct Case {
        const char* name;
        std::string title, paragraphs;
        bool warning;
        const char* message;
    };
    // A title line starts with the line count and "PASSAGE 4: ", 15 characters here. With a title
    // of 60 the line has 75, over 70, which is an error. With 45 it has 60 and fits, and only the
    // warning about 40 characters is left.
    const Case cases[] = {
        {"portion marks", "T", "  - >-\n    a <portion> " + words(150) + "\n", false,
         "mark the portion of a sentence"},
        {"markup", "T", "  - >-\n    a {b} " + words(150) + "\n", false, "colour switch"},
        {"over 78 lines", "T", eighty, false, "at most 78"},
        {"title line over 70 characters", std::string(60, 'T'), fine, false, "shorten the title"},
        {"title over 40 characters", std::string(45, 'T'), fine, true, "(at most 40)"},
        {"title not in upper case", "The Night Train", fine, true, "upper case"},
        {"too few words", "T", "  - >-\n    " + words(100) + "\n", true, "100 words (write 120-250)"},
        {"too many words", "T", "  - >-\n    " + words(260) + "\n", true, "260 words"},
    };
    for (const Case& c : cases) {
        Findings f;
        passage(c.title, c.paragraphs, f);
        EXPECT_TRUE(has(f, c.warning, c.message)) << c.name << "\n" << dump(f);
    }
}

// ---------------------------------------------------------------- the course

TEST(DrillCourse, FixtureCompilesWithoutAFindingInCrLf) {
    // Runs the whole compiler on the fixture. The source must give neither errors nor warnings, so
    // a new rule that it breaks shows up here first.
    fs::path root = testing::temp_folder("drills");
    testing::write_course_source(root / "src");
    Findings f;
    compile_course((root / "src").string(), (root / "out").string(), f);
    EXPECT_EQ(f.items().size(), 0u) << dump(f);
    for (const SkillFile& s : skill_files()) {
        std::string bytes = testing::read_bytes(root / "out" / (skill_stem(s.index) + ".dat"));
        ASSERT_FALSE(bytes.empty()) << s.index;
        // Looks at raw bytes, since a reader that strips line ends would hide the difference. Each
        // LF must follow a CR; `i > 0` keeps a file that starts with LF from reading before its
        // first byte.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << s.index << " at " << i;
            }
        }
    }
    // Passage files have the same stem as the skill file of that number, with another ending.
    for (int p = 1; p <= skill_passages; ++p)
        EXPECT_NE(testing::read_bytes(root / "out" / (skill_stem(p) + ".pas")).find("\r\n"),
                  std::string::npos);
    fs::remove_all(root);
}

// A missing source is an error for its own output, but the compiler must go on and write the
// others. Which message is given depends on what the file was for: a menu entry or a passage.
TEST(DrillCourse, MissingSourcesAreErrorsAndTheRestIsWritten) {
    fs::path root = testing::temp_folder("drills_missing");
    testing::write_course_source(root / "src");
    fs::remove(root / "src" / "skills" / "zeles07.yaml");
    fs::remove(root / "src" / "skills" / "passages" / "zeles05.yaml");
    // No question names passage 9 any more.
    std::string q = testing::read_bytes(root / "src" / "skills" / "zeles02.yaml");
    // Ends because the new text no longer matches what is searched for. Both strings have ten
    // characters, so the rest of the file stays where it was. Without this change passage 9 would
    // still be in use and the warning expected below would not be given.
    for (std::size_t p; (p = q.find("passage: 9")) != std::string::npos;) q.replace(p, 10, "passage: 8");
    testing::write_bytes(root / "src" / "skills" / "zeles02.yaml", q);
    Findings f;
    compile_course((root / "src").string(), (root / "out").string(), f);
    EXPECT_TRUE(has(f, false, "missing source: the skill builder menu starts prepsk1 on zeles07.dat"))
        << dump(f);
    EXPECT_TRUE(has(f, false, "missing source: every passage of the STRATEGY drill")) << dump(f);
    EXPECT_TRUE(has(f, true, "no STRATEGY question names passage 9")) << dump(f);
    // Nothing is written for the missing source, while zeles08.dat, which comes after it, is.
    // Passage 9 is written too, although no question names it: that is only a warning.
    EXPECT_FALSE(fs::exists(root / "out" / "zeles07.dat"));
    EXPECT_TRUE(fs::exists(root / "out" / "zeles08.dat"));
    EXPECT_TRUE(fs::exists(root / "out" / "zeles09.pas"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace zel::tools
