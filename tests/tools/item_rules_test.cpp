// The content rules on questions as the student reads them: explanations and
// hints that give the key away, items that repeat one another, keys a
// student can guess from their order or their length; and the reading of a
// test passage's portions.
#include <gtest/gtest.h>

#include <sstream>

#include "item_rules.h"
#include "item_text.h"
#include "item_words.h"

namespace zel::tools {
namespace {

using Lines = std::vector<std::string>;

// Used as the failure message, to show all the findings when an expected one is absent or an extra
// one turns up.
std::string dump(const Findings& f) {
    std::ostringstream s;
    f.print(s);
    return s.str();
}

// Looks at errors only: a warning with the same text does not count. The file must match exactly,
// the message by substring.
bool has(const Findings& f, const std::string& file, const std::string& text) {
    for (const Finding& x : f.items())
        if (!x.warning && x.file == file && x.message.find(text) != std::string::npos) return true;
    return false;
}

// A two-try question (the test's and prepsk1's layout): explanations, one
// per choice, and a hint.
ItemText question(int number, Lines choices, int key, Lines explanations = {}, std::string hint = "",
                  std::string stem = "", std::string portion = "") {
    // The item is built by hand, without a file behind it. `key` counts from 1, and the answer set
    // gives the letters: odd numbers have A to D, even ones F to J. So key 3 of question 27 is C,
    // and key 4 of question 4 is J, as the expected messages say. Tests change the file, the line
    // or the sentence afterwards where they matter.
    ItemText q;
    q.file = "f.dat";
    q.line = 3;
    q.number = number;
    q.answer_set = number % 2 == 1 ? 0 : 1;
    q.key = key;
    q.choices = std::move(choices);
    q.stem = std::move(stem);
    q.portion = std::move(portion);
    // Reads the size from `q.choices`, because the parameter has already been moved from. The
    // default "Why." quotes nothing and names no choice, so it cannot give a finding of its own.
    q.explanations = explanations.empty() ? Lines(q.choices.size(), "Why.") : std::move(explanations);
    q.hint = std::move(hint);
    q.two_tries = true;
    return q;
}

TEST(ItemWords, ApostrophesAndHyphensKeepWordsApart) {
    // Case and outer punctuation are dropped, but an apostrophe stays, also at the end of a word:
    // "it's", "its'" and "its" are three words. The choices of many items differ in just this. A
    // hyphen joins a word, a double dash gives none, and the colon splits 4:30 in two.
    EXPECT_EQ(words_of("It's its' ITS -- well-known \"Farther,\" students' 4:30"),
              (Lines{"it's", "its'", "its", "well-known", "farther", "students'", "4", "30"}));
    // A quotation mark that is never closed starts no span, so "open" is left out.
    EXPECT_EQ(quoted_spans("a \"b c\" d \"e\" \"open"), (Lines{"b c", "e"}));
    // Two words are shared, c and d, out of six different ones.
    EXPECT_DOUBLE_EQ(jaccard(word_set("a b c d"), word_set("c d e f")), 2.0 / 6.0);
}

// ---- (a) the answer given away

TEST(Giveaways, WrongExplanationsAndHintsMustNotHandOverTheKey) {
    // `finding` is part of the expected message, or nullptr when the item must pass without any
    // finding. The cases that must pass are as important as the others: each is a wording that a
    // plain search for the key would report.
    struct Case {
        const char* name;
        ItemText item;
        const char* finding;   // nullptr: none
    };
    // With a NO CHANGE key the words that must not be given away are those of the portion, so the
    // cases pass the portion as the last argument. Where it is not known there is nothing to
    // compare with, and no finding is given. The first case shows that capitals do not matter:
    // "Farther" is found for the key "farther".
    const Case cases[] = {
        {"the keyed form quoted alone (the key kept inside the wrong choice)",
         question(27, {"NO CHANGE", "farthest", "farther", "most far"}, 3,
                  {"\"Farther\" is already a comparative, so adding \"more\" doubles it.", "Why.",
                   "Right.", "Why."},
                  "", "", "more farther"),
         "question 27: the explanation of wrong choice A quotes the keyed text in \"Farther\" (the key is C)"},
        {"the keyed words in a hint, unquoted",
         question(21, {"NO CHANGE", "rises and falls", "have risen and fallen", "were rising and falling"}, 2,
                  {}, "Ask what exactly rises and falls, and count it.", "", "rise and fall"),
         "question 21: the hint uses \"falls\", \"rises\""},
        {"\"its\" named for \"their\": short keys are words of their own",
         question(4, {"NO CHANGE", "its'", "their", "its"}, 4,
                  {"\"It's\" means \"it is\".", "\"Its'\" is no word.", "Use \"its\" for one bridge.", "Right."},
                  "", "", "it's"),
         "question 4: the explanation of wrong choice H quotes the keyed text in \"its\" (the key is J)"},
        {"\"it's\" and \"its'\" named: neither is the key",
         question(4, {"NO CHANGE", "its'", "their", "its"}, 4,
                  {"\"It's\" means \"it is\".", "\"Its'\" is no word.", "\"Their\" is plural.", "Right."},
                  "Possessive or contraction?", "", "it's"),
         nullptr},
        {"a NO CHANGE key: the portion it keeps, quoted",
         question(10, {"NO CHANGE", "fewer", "lesser", "more less"}, 1,
                  {"Right.", "A cost takes \"less.\"", "Why.", "\"More less\" doubles the comparative."},
                  "", "", "less"),
         "question 10: the explanation of wrong choice G quotes the keyed text in \"less.\""},
        {"a NO CHANGE key: the wrong choice put into the sentence, quoted",
         question(12, {"NO CHANGE", "no", "hardly any", "scarcely no"}, 1,
                  {"Right.", "Why.", "\"Wasn't hardly any\" is a double negative.", "Why."}, "", "", "any"),
         nullptr},
        {"an example of the right form, not in the sentence",
         question(44, {"NO CHANGE", "I", "myself", "mine"}, 1,
                  {"Right.", "After \"but\" use the object form, as in \"everyone but me.\"", "Why.", "Why."},
                  "", "", "me"),
         "question 44: the explanation of wrong choice G quotes the keyed text in \"everyone but me.\""},
        {"the sentence as it stands, quoted",
         [] {
             // Built in a lambda because the helper has no parameter for the sentence. The
             // explanation quotes "me", the keyed word, just as the case before it does.
             ItemText q = question(44, {"NO CHANGE", "I", "myself", "mine"}, 1,
                                   {"Right.", "Read \"no one but me\" again.", "Why.", "Why."}, "", "", "me");
             // The quoted words stand in this sentence exactly as the student sees it, so they
             // tell nothing new. "Everyone but me" in the case before is not in the sentence and
             // is reported.
             q.passage_sentence = "It belongs to no one but me.";
             return q;
         }(),
         nullptr},
        {"a NO CHANGE key whose portion is not known",
         question(9, {"NO CHANGE", "fewer", "lesser", "more less"}, 1, {"Right.", "It takes \"less.\"", "", ""}),
         nullptr},
        {"a deletion key has no words of its own",
         question(9, {"NO CHANGE", "and so on", "and more", "DELETE the underlined portion."}, 4,
                  {"Better to delete the underlined portion.", "Why.", "Why.", "Right."},
                  "Would the sentence lose anything if the underlined portion were deleted?"),
         nullptr},
        {"choices that differ in their marks only",
         question(22, {"NO CHANGE", "plates, she studied", "plates she studied,", "plates she studied"}, 4,
                  {"Why.", "Why.", "It splits \"plates she studied\" from its verb.", "Right."}, "", "",
                  "plates, she studied,"),
         nullptr},
        {"the keyed word already in the sentence around the portion",
         question(7, {"NO CHANGE", "broke", "fell apart", "collapsed"}, 3,
                  {"Why.", "Nothing says what kept it apart.", "Right.", "Why."}, "",
                  "Kept apart from the river, the old mill fell down in 1920.", "fell down"),
         nullptr},
        {"the key's own explanation names it",
         question(3, {"NO CHANGE", "were", "is", "has been"}, 2,
                  {"Why.", "\"Were\" agrees with the plural subject.", "Why.", "Why."}, "", "", "was"),
         nullptr},
        {"a number only the keyed placement has",
         question(58, {"where it is now.", "before Sentence 1.", "after Sentence 3.", "after Sentence 4."}, 3,
                  {"Why.", "Why.", "Right.", "It would be cut off from its cause in Sentence 3."}),
         "question 58: the explanation of wrong choice J uses \"3\""},
        {"one explanation shown after any answer may name the key",
         [] {
             // The question has one explanation for its four choices, and that explanation quotes
             // the keyed choice in full.
             ItemText q = question(5, {"A reason", "Another", "The keyed reason given", "One more"}, 3,
                                   {"The best answer is \"The keyed reason given.\""});
             // With a single try the explanation appears only once the answer is given, so there
             // is no second attempt to spoil. The helper sets two tries, hence the change here.
             q.two_tries = false;
             return q;
         }(),
         nullptr},
    };
    for (const Case& c : cases) {
        Findings f;
        check_giveaways(c.item, f);
        // Tested first because has() takes a std::string, which cannot be made from a null
        // pointer. Without an expected finding the list must be empty, not merely free of a
        // certain message.
        if (c.finding)
            EXPECT_TRUE(has(f, "f.dat", c.finding)) << c.name << "\n" << dump(f);
        else
            EXPECT_EQ(f.items().size(), 0u) << c.name << "\n" << dump(f);
    }
}

// ---- (b) repeated items

TEST(RepeatedItems, SameChoicesAnywhereInTheCourse) {
    // With the portion in place of NO CHANGE the choices are it's, its', their and its. `drill10`
    // has the same four in another order, so order must not matter.
    ItemText test4 = question(4, {"NO CHANGE", "its'", "their", "its"}, 4, {}, "", "", "it's");
    test4.file = "zelv06.dat";
    ItemText drill10 = question(10, {"NO CHANGE", "its", "it's", "its'"}, 2, {}, "", "", "their");
    drill10.file = "zeles03.dat";
    // All four choices contain "where" and "director". Without these, their, it's, they're and its
    // are left, the same four as in `drill23`.
    ItemText framed = question(18, {"NO CHANGE", "where it's director", "where they're director",
                                    "where its director"}, 4, {}, "", "", "where their director");
    framed.file = "zelv07.dat";
    ItemText drill23 = question(23, {"NO CHANGE", "its", "it's", "they're"}, 2, {}, "", "", "their");
    drill23.file = "zeles06.dat";
    // Stands for lay, laid, lain and lie, while `lie` below stands for lie, lay, laid and lying.
    // Three are common to both, which is not enough.
    ItemText three_of_four = question(21, {"NO CHANGE", "laid", "lain", "lie"}, 4, {}, "", "", "lay");
    three_of_four.file = "zeles06.dat";
    ItemText lie = question(53, {"NO CHANGE", "lay", "laid", "lying"}, 1, {}, "", "", "lie");
    lie.file = "zelv09.dat";
    // Places in two other paragraphs: not one item twice.
    const Lines places = {"after sentence 1", "after sentence 2", "after sentence 3", "where it is now"};
    ItemText placed = question(3, places, 2), placed_again = question(19, places, 3);
    // Function words are no places.
    const Lines pronouns = {"who", "whom", "whose", "which"};
    // The keys differ, 1 and 4, and the pair must be found all the same: the choices decide, not
    // the right answer.
    ItemText who = question(15, pronouns, 1), who_again = question(30, pronouns, 4);
    Findings f;
    // The order of the files matters, because a finding goes to the later item and names the
    // earlier one. The name in a finding is the item's own `file`: the two pronoun questions keep
    // "f.dat", although they are listed under other names.
    check_repeated_items({{"zelv06.dat", {test4}}, {"zelv07.dat", {framed}}, {"zelv09.dat", {lie}},
                          {"zeles03.dat", {drill10}}, {"zeles06.dat", {three_of_four, drill23}},
                          {"zeles11.dat", {placed}}, {"zeles12.dat", {placed_again}},
                          {"zeles05.dat", {who}}, {"zeles06.dat", {who_again}}},
                         f);
    // "NO CHANGE" is read as the portion it keeps; words all four share are
    // no part of what the student chooses between.
    EXPECT_TRUE(has(f, "zeles03.dat", "question 10: the same choices as zelv06.dat question 4 (line 3)"))
        << dump(f);
    EXPECT_TRUE(has(f, "zeles06.dat", "question 23: the same choices as zelv07.dat question 18")) << dump(f);
    EXPECT_TRUE(has(f, "f.dat", "question 30: the same choices as f.dat question 15")) << dump(f);
    // Each item once, against the first it repeats; three of four alike is another item.
    EXPECT_EQ(f.items().size(), 3u) << dump(f);
}

TEST(RepeatedItems, StemsThatShareHalfTheirWords) {
    // The choices are made from the question's number, such as a3, b3 and c3, so no two questions
    // share them. A finding in this test can then only come from the stems.
    auto drill = [](int n, const std::string& sentence) {
        ItemText q = question(n, {"NO CHANGE", "a" + std::to_string(n), "b" + std::to_string(n),
                                  "c" + std::to_string(n)}, 2);
        q.stem = sentence;
        return q;
    };
    // The text goes into `passage_sentence` and the stem stays empty. `sentence_at` tells where
    // the sentence stands; both questions below have 40, which marks them as two questions on one
    // sentence and not as a copy.
    auto passage_item = [&](int n, const std::string& portion, const std::string& sentence, int at) {
        ItemText q = drill(n, "");
        q.file = "zelv06.dat";
        q.portion = portion;
        q.passage_sentence = sentence;
        q.sentence_at = at;
        return q;
    };
    // Question 17 below changes the day and the closing hour but keeps museum, usually, closes,
    // five, stays and open. That is enough to pass one half.
    const std::string museum = "The museum usually closes at five, but it stays open late on Fridays.";
    Findings f;
    check_repeated_items(
        {{"zelv06.dat",
          {passage_item(1, "was", "The roof and walls that visitors admire was never meant to be decorative.", 40),
           // two questions on one sentence of the passage
           passage_item(2, "admire", "The roof and walls that visitors admire was never meant to be decorative.", 40)}},
         {"zeles03.dat", {drill(3, museum), drill(4, "Ask the desk.")}},
         {"zeles07.dat",
          {drill(17, "The museum usually closes at five, however, on Thursdays it stays open until nine."),
           drill(18, "The library usually opens at nine and closes late on Fridays."),
           drill(19, "Ask the desk.")}}},
        f);
    EXPECT_TRUE(has(f, "f.dat", "question 17: its sentence and prompt share 55 % of their content words with "
                                "f.dat question 3"))
        << dump(f);
    // A shared setting (open late on Fridays) is not a copy; a stem of three
    // content words is not compared at all.
    EXPECT_EQ(f.items().size(), 1u) << dump(f);
}

// ---- (c), (d) keys

std::vector<ItemText> keyed(const std::vector<int>& keys, const Lines& choices = {"a", "b", "c", "d"}) {
    // Questions are numbered from 1 and their lines lie 20 apart, starting at 3, so a test can
    // tell from a line which question is meant. The default choices have one character each, so
    // none is the longest.
    std::vector<ItemText> items;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ItemText q = question(static_cast<int>(i) + 1, choices, keys[i]);
        q.line = 3 + 20 * static_cast<int>(i);
        items.push_back(q);
    }
    return items;
}

// In one.dat position 2 is the key of questions 2, 3 and 4; the pair at questions 7 and 8 is too
// short to count. two.dat and three.dat share their first six keys, and the later file gets the
// finding. short.dat begins the same way but has only five keys, so it is not compared.
TEST(KeyPatterns, RunsOfThreeAndFilesThatOpenAlike) {
    Findings f;
    check_key_patterns({{"one.dat", keyed({1, 2, 2, 2, 3, 4, 1, 1, 3})},
                        {"two.dat", keyed({4, 4, 1, 1, 2, 2, 3, 4})},
                        {"three.dat", keyed({4, 4, 1, 1, 2, 2, 1})},
                        {"short.dat", keyed({4, 4, 1, 1, 2})}},
                       f);
    EXPECT_TRUE(has(f, "one.dat", "questions 2..4: the key is in position 2 (B/G) 3 times in a row")) << dump(f);
    EXPECT_TRUE(has(f, "three.dat", "the first six keys (positions 4 4 1 1 2 2) are those of two.dat")) << dump(f);
    EXPECT_EQ(f.items().size(), 2u) << dump(f);
    for (const Finding& x : f.items()) {
        if (x.file == "one.dat") {
            // Question 2 is the second item, so its line is 3 + 20 = 23.
            EXPECT_EQ(x.line, 23);   // the run's first question
        }
    }
}

// The second choice is the longest, so a key of 2 counts. seven.dat has it in 7 of 10 questions,
// 70 percent, and is reported.
TEST(LongestKeys, MoreThanSixtyPercentOfAFile) {
    const Lines choices = {"short", "a good deal longer", "mid size", "tiny"};
    Findings f;
    // 7 of 10 keys are the longest choice; 6 of 10 is the limit itself.
    check_longest_keys({"seven.dat", keyed({2, 2, 1, 2, 2, 3, 2, 2, 4, 2}, choices)}, f);
    // Six of ten is exactly 60 percent, and the rule asks for more than that.
    check_longest_keys({"six.dat", keyed({2, 2, 1, 2, 2, 3, 2, 4, 4, 2}, choices)}, f);
    // A choice as long as the key: the key is not the longest.
    check_longest_keys({"tied.dat", keyed({1, 1, 1, 1}, {"same", "size", "four", "each"})}, f);
    // The message lists the questions concerned, so the author knows which choices to rewrite.
    EXPECT_TRUE(has(f, "seven.dat", "the key is the longest choice in 7 of 10 questions (1, 2, 4, 5, 7, 8, 10;"))
        << dump(f);
    EXPECT_EQ(f.items().size(), 1u) << dump(f);
}

// ---- test passages

TEST(PassagePortions, LabelsSentencesAndPortionsAcrossLines) {
    // A label stands right before its opening brace, so "18682{" has to be split: 82 is no
    // question between 1 and 15, but 2 is, and 1868 stays in the text. The portion of question 4
    // is closed at the line end and opened again without a label on the next line.
    const Lines passage = {
        "4  PASSAGE I: THE SHED",
        "Residents call it \"the Shed.\" In 18682{,} a flood swept the",
        "ferry 3{away, farmers} on the far bank waited. 4{The roof and}",
        "{walls were new.} The end.",
        "",
        "A new paragraph 15{begins} here.",
    };
    std::map<int, PassagePortion> p = passage_portions(passage, 1, 15);
    // Fatal, and placed before the lookups: operator[] on a map adds an empty entry for a label
    // that is not there, which would hide the missing portion and change the count.
    ASSERT_EQ(p.size(), 4u);
    // "1868" then label 2: the label is the digits that name a question.
    EXPECT_EQ(p[2].text, ",");
    // The sentence starts after "the Shed." because a full stop inside closing quotation marks
    // ends a sentence too. Labels and braces are taken out and lines are joined with a space.
    EXPECT_EQ(p[2].sentence, "In 1868, a flood swept the ferry away, farmers on the far bank waited.");
    EXPECT_EQ(p[3].text, "away, farmers");
    // Questions 2 and 3 ask about one sentence, so both must have the same position.
    // check_repeated_items needs this to tell them from a copied item.
    EXPECT_EQ(p[3].sentence_at, p[2].sentence_at);
    // The two halves of the portion become one text, joined by a space where the line ended.
    EXPECT_EQ(p[4].text, "The roof and walls were new.");
    EXPECT_EQ(p[4].sentence, "The roof and walls were new.");
    EXPECT_EQ(p[15].sentence, "A new paragraph begins here.");

    // Question 3 has a label in the passage and question 9 has none. Portions are matched by
    // question number, not by place in the list, and an item without a label keeps its empty
    // portion.
    std::vector<ItemText> items = {question(3, {"NO CHANGE", "a", "b", "c"}, 1), question(9, {"a"}, 1)};
    add_passage_portions(items, p);
    EXPECT_EQ(items[0].portion, "away, farmers");
    EXPECT_EQ(items[1].portion, "");
}

}  // namespace
}  // namespace zel::tools
