// The skill drills on the memory console: one engine in three programs, each
// with small files in its own header layout.
#include <gtest/gtest.h>

#include "learning_record.h"
#include "course_folder.h"
#include "drill_course_files.h"
#include "drill_session.h"
#include "prepsk1_program.h"
#include "prepsk2_program.h"
#include "prepsk3_program.h"
#include "memory_console.h"
#include "program_run.h"

namespace zel::testing {
namespace {

// Plays the three drill programs by queueing keys on a memory console and then reading the text
// and colours left on it. DrillCourse writes a small course into its own folder and starts the
// program named by its Kind, whose row numbers let one test body serve all three screens. When the
// queued keys run out while the program still waits, the run comes back with `exited` false and
// the screen can be checked. A further run starts again at question 1, so tests queue the whole
// path from the first Space each time.
struct Kind {
    const char* name;
    const DrillProgram* program;
    // Has to match the program, which reads its question files in this header layout.
    DrillLayout layout;
    // Handed to the program as its three arguments: the topic counted in the status window, and
    // the numbers of the first and last question files.
    int topic, first, last;
    int first_count;            // questions in the first file
    int number_row;             // screen row of "QUESTION: "
    int letter_row;             // screen row of the letters; the brackets are on the next
    int stem_row;               // screen row of the question window's first line
};

const Kind hinted{"prepsk1", &prepsk1_program, DrillLayout::hinted, 1, 3, 4, 15, 1, 21, 4};
const Kind organization{"prepsk2", &prepsk2_program, DrillLayout::organization, 5, 11, 12, 15, 1, 21, 4};
// The passage takes the upper rows here, so the question number moves down to row 10 and the stem
// to row 11. The first file holds ten questions, not fifteen, so the second begins with question
// 11.
const Kind strategy{"prepsk3", &prepsk3_program, DrillLayout::strategy, 4, 1, 2, 10, 10, 22, 11};
const Kind kinds[] = {hinted, organization, strategy};

// The course is complete once constructed; a test that needs other files or arguments replaces
// them before calling run().
struct DrillCourse {
    explicit DrillCourse(const Kind& k, int last_count = 15) : kind(k) {
        folder.write_dos(drill_question_file(k.first), drill_file_text(k.layout, 1, k.first_count, k.topic));
        // Question numbers go on from the first file: with 15 questions there, this one starts at
        // 16.
        folder.write_dos(drill_question_file(k.last),
                         drill_file_text(k.layout, k.first_count + 1, last_count, k.topic));
        for (int p = 1; p <= 9; ++p) folder.write_dos(drill_passage_file(p), drill_passage_text(p));
        folder.write_dos("zel_ske.hlp", test_help_text());
        args = {k.name, std::to_string(k.topic), std::to_string(k.first), std::to_string(k.last)};
    }
    // Only a reference, so the Kind must outlive the course. The copies in a loop's braced list
    // do, because they last as long as the loop.
    const Kind& kind;
    CourseFolder folder;
    MemoryConsole con;
    std::vector<std::string> args;

    // The pointers in argv lead into the strings of `args`, which must stay unchanged until the
    // program returns. They are collected anew for each run, so a test may replace `args` first.
    RunResult run() {
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return run_program([&] { run_drill(*kind.program, con, static_cast<int>(argv.size()), argv.data()); });
    }
    std::string at(int row, int col, int length) const { return con.text(row, col, length); }
    // Gives 0 when the two columns hold no number.
    int question_on_screen() const { return std::atoi(con.text(kind.number_row, 14, 2).c_str()); }
    // The four marks stand in columns 3, 10, 17 and 24, so the column tells which choice is
    // marked.
    int mark_column() const {
        // Stopping at column 30 matters: once a question is answered, the prompt stands on this
        // row, and the X of its EXPLANATION in column 32 would otherwise be taken for a mark.
        for (int c = 0; c < 30; ++c)
            if (con.char_at(kind.letter_row + 1, c) == 'X') return c;
        return -1;
    }
    // The explanation window's title row text (window of one line: top row 18).
    std::string title_row(int top = 18) const { return at(top, 3, 75); }
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }


TEST(Drills, TheScreenOfEachProgram) {
    for (const Kind& k : kinds) {
        DrillCourse t(k);
        t.con.keys({key::space});
        // Not exited means that the program was still waiting for a key when the queued ones ran
        // out.
        EXPECT_FALSE(t.run().exited) << k.name;
        EXPECT_EQ(t.at(0, 25, 28), " ZEL ENGLISH SKILL BUILDERS ") << k.name;
        EXPECT_EQ(t.question_on_screen(), 1) << k.name;
        EXPECT_EQ(t.at(k.number_row, 3, 10), "QUESTION: ") << k.name;
        EXPECT_EQ(t.at(1, 52, 6), "TOPIC:") << k.name;
        EXPECT_EQ(t.at(1, 58, 20), topic_name(k.topic)) << k.name;
        EXPECT_EQ(t.at(k.letter_row, 1, 24), "  A      B      C      D") << k.name;
        // The mark starts on the first choice, before any key is pressed.
        EXPECT_EQ(t.at(k.letter_row + 1, 1, 27), " [X]    [ ]    [ ]    [ ] :") << k.name;
        EXPECT_EQ(t.at(k.stem_row, 3, 17), "Drill question 1.") << k.name;
    }
    DrillCourse framed(hinted);
    framed.con.keys({key::space});
    framed.run();
    EXPECT_EQ(framed.at(0, 0, 1), "\xDA");                               // prepsk1 and 2 have a frame
    EXPECT_EQ(framed.at(23, 1, 40), " <ESC> EXIT :  <F1> HELP :  <F8> STATUS ");
    DrillCourse passages(strategy);
    passages.con.keys({key::space});
    passages.run();
    EXPECT_EQ(passages.at(0, 0, 1), " ");
    EXPECT_EQ(passages.at(24, 0, 41), "  <ESC> EXIT :  <F1> HELP :  <F8> STATUS ");
    EXPECT_EQ(passages.at(24, 41, 16), ":  PASSAGE| Line");
    // The window opens at the second line of the passage file.
    EXPECT_EQ(passages.at(3, 4, 9), "S1 line 2");
    EXPECT_EQ(passages.con.attr_at(3, 4), attr::cyan);
    EXPECT_EQ(passages.con.attr_at(4, 4), attr::cyan);                  // every line cyan
}

// Moving goes round in a ring of four columns. Left, Right, Space, Right goes 3, 24, 3, 10, 17,
// and four Spaces end back at 3. A letter of the question's own set answers at once, without
// Enter; digits and letters of the other set leave the mark where it was.
TEST(Drills, TheAnswerKeys) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int mark_column;             // -1: the question was answered (the prompt replaced the marks)
        const char* chosen;          // the letter then named in the window's title
    } cases[] = {
        {"a letter of the other set", {'g'}, 3, ""},
        {"a digit", {'2'}, 3, ""},
        {"Left wraps to the fourth", {key::left}, 24, ""},
        {"Right and Space move on", {key::left, key::right, ' ', key::right}, 17, ""},
        {"Space wraps to the first", {' ', ' ', ' ', ' '}, 3, ""},
        {"Enter at the start takes the first", {key::enter}, -1, "A "},
        {"upper case", {'C'}, -1, "C "},
        {"lower case", {'d'}, -1, "D "},
    };
    for (const Kind& k : kinds)
        for (const Case& c : cases) {
            DrillCourse t(k);
            t.con.keys({key::space});
            for (int key : c.keys) t.con.keys({key});
            EXPECT_FALSE(t.run().exited) << k.name << ": " << c.name;
            EXPECT_EQ(t.mark_column(), c.mark_column) << k.name << ": " << c.name;
            if (c.mark_column < 0) {
                // The answers tried here are A, C and D, all wrong since B is right, so the drill
                // with two tries says INCORRECT. The others name the choice whether right or
                // wrong. `chosen` ends in a blank, which is why "A " and ":" make "A :".
                std::string title = k.program->rules->two_tries ? std::string(" INCORRECT CHOICE ") + c.chosen
                                                         : std::string(" MY CHOICE ") + c.chosen + ":";
                EXPECT_TRUE(has(t.title_row(), title)) << k.name << ": " << c.name << ": " << t.title_row();
            }
        }
}

TEST(Drills, ASingleTryShowsOneExplanationColouredByTheAnswer) {
    for (const Kind& k : {organization, strategy}) {
        // Question 1: right answer B. A right one is green, a wrong one red
        // with the right label highlighted in the stem.
        DrillCourse t(k);
        t.con.keys({key::space, 'b'});
        EXPECT_FALSE(t.run().exited) << k.name;
        EXPECT_TRUE(has(t.title_row(), " MY CHOICE B : BEST CHOICE B ")) << t.title_row();
        // A window of one line has its frame on rows 18 and 20, and the text on row 19.
        EXPECT_EQ(t.at(19, 4, 12), "Explained 1.") << k.name;
        EXPECT_EQ(t.con.attr_at(19, 4), attr::light_green) << k.name;
        EXPECT_EQ(t.at(k.letter_row + 1, 1, 41), " <SPACE BAR> CONTINUE :  <F5> EXPLANATION") << k.name;

        t.con.keys({key::space, 'a'});
        t.run();
        EXPECT_TRUE(has(t.title_row(), " MY CHOICE A : BEST CHOICE B ")) << t.title_row();
        EXPECT_EQ(t.con.attr_at(19, 4), attr::light_red) << k.name;
        EXPECT_EQ(t.at(k.stem_row + 1, 3, 1), "*") << k.name;              // choice A's row
        EXPECT_EQ(t.at(k.stem_row + 2, 3, 2), "B ") << k.name;
        EXPECT_EQ(t.con.attr_at(k.stem_row + 2, 3), attr::reverse) << k.name;

        t.con.keys({key::space, 'a', key::f5});
        t.run();
        // F5 closes the open explanation; pressed again, below, it brings it back in the same red.
        EXPECT_EQ(t.at(18, 3, 1), " ") << k.name;
        t.con.keys({key::space, 'a', key::f5, key::f5});
        t.run();
        EXPECT_EQ(t.at(19, 4, 12), "Explained 1.") << k.name;
        EXPECT_EQ(t.con.attr_at(19, 4), attr::light_red) << k.name;

        // Space goes on: the letters come back in prepsk3, prepsk2 leaves them
        // blank until the next question writes its own.
        t.con.keys({key::space, 'a', key::space});
        t.run();
        EXPECT_EQ(t.question_on_screen(), 2) << k.name;
        EXPECT_EQ(t.at(18, 3, 1), " ") << k.name;
        // Question 2 has the letters F to J, which shows that the row was written anew.
        EXPECT_EQ(t.at(k.letter_row, 3, 1), "F") << k.name;
    }
}

TEST(Drills, OrganizationLeavesItsLetterRowBlankAfterAnAnswer) {
    // Esc after an answer restores the answer rows before the program ends.
    for (const Kind& k : {organization, strategy}) {
        DrillCourse t(k);
        t.con.keys({key::space, 'b', key::esc});
        EXPECT_EQ(t.run().status, 157);
        // Both programs bring the empty brackets back, but only prepsk3 also brings back the
        // letters above them.
        EXPECT_EQ(t.at(k.letter_row, 3, 1), k.program == &prepsk2_program ? " " : "A") << k.name;
        EXPECT_EQ(t.at(k.letter_row + 1, 1, 4), " [ ]") << k.name;
    }
}

TEST(Drills, EscEndsAtOnceAndTheEndStatusClosesOnlyOnEsc) {
    for (const Kind& k : kinds) {
        DrillCourse t(k);
        t.con.keys({key::space, key::esc});
        RunResult r = t.run();
        EXPECT_EQ(r.status, 157) << k.name;
        EXPECT_EQ(t.at(22, 28, 16), std::string(16, ' ')) << k.name;    // no status window

        // A last file of two questions: after them the end status.
        DrillCourse end(k, 2);
        end.con.keys({key::space});
        // Right answers keep the key count the same for all three programs: one letter and one
        // Space for each question. A wrong one would call for a second try in the hinted drill.
        for (int q = 1; q <= k.first_count + 2; ++q) end.con.keys({right_letter(q), key::space});
        // The end status stays open through Space, a letter and Enter.
        end.con.keys({key::space, 'x', key::enter});
        EXPECT_FALSE(end.run().exited) << k.name;
        EXPECT_EQ(end.at(22, 28, 16), "-LAST QUESTION- ") << k.name;
        EXPECT_EQ(end.at(23, 31, 10), "<ESC> EXIT") << k.name;
        end.con.keys({key::space});
        for (int q = 1; q <= k.first_count + 2; ++q) end.con.keys({right_letter(q), key::space});
        // The Space pressed first does not close the window, and the Esc after it ends the
        // program.
        end.con.keys({key::space, key::esc});
        EXPECT_EQ(end.run().status, 157) << k.name;
    }
}

TEST(Drills, SessionStatusCountsTheStatusTopic) {
    // Question 2 belongs to another topic: counted there, not under the status topic.
    struct Expect {
        const Kind* kind;
        int questions_col, correct_col;
        const char* head;
    } expects[] = {
        {&hinted, 37, 47, "  TOPIC               QUESTIONS    try1  try2 "},
        {&organization, 37, 48, "  TOPIC               QUESTIONS    CORRECT"},
        {&strategy, 35, 46, "  TOPIC             QUESTIONS    CORRECT"},
    };
    for (const Expect& e : expects) {
        const Kind& k = *e.kind;
        DrillCourse t(k);
        std::vector<FixtureRecord> records;
        for (int q = 1; q <= k.first_count; ++q) {
            FixtureRecord r = drill_record(q, q == 2 ? 6 : k.topic);
            // The layouts with a single try show this block as their one explanation.
            if (k.layout != DrillLayout::hinted) r.blocks[0] = {"Explained."};
            records.push_back(r);
        }
        // Replaces the first file written by the constructor, so it has to come before the run.
        t.folder.write_dos(drill_question_file(k.first), drill_file_text(k.layout, records));
        // Question 1 right (B), question 2 right (H), question 3 on screen.
        t.con.keys({key::space, 'b', key::space, 'h', key::space, key::f8});
        EXPECT_FALSE(t.run().exited) << k.name;
        EXPECT_EQ(t.at(18, 11, static_cast<int>(std::string(e.head).size())), e.head) << k.name;
        EXPECT_EQ(t.at(20, 12, 20), topic_name(k.topic)) << k.name;
        // A question counts as soon as it is on screen: questions 1 and 3 make 2, though 3 has no
        // answer yet. Question 2 belongs to topic 6 and is left out.
        EXPECT_EQ(t.at(20, e.questions_col, 2), " 2") << k.name;
        // Only question 1 adds to this topic, as the right answer to question 2 counts elsewhere.
        // For prepsk1 this is the try1 column.
        EXPECT_EQ(t.at(20, e.correct_col, 2), " 1") << k.name;
        EXPECT_EQ(t.con.attr_at(20, 12), attr::light_magenta) << k.name;
        EXPECT_EQ(t.at(23, 26, 20), "<SPACE BAR> CONTINUE") << k.name;
        // Only prepsk1 has this extra heading row, since its CORRECT stands over two columns.
        EXPECT_EQ(t.at(17, 11, 43), k.program == &prepsk1_program ? "                                    CORRECT"
                                                                  : std::string(43, ' '))
            << k.name;
        // The Esc pressed while the status is open neither closes it nor ends the program; the
        // Space after it closes the window.
        t.con.keys({key::space, 'b', key::space, 'h', key::space, key::f8, key::esc, key::space});
        EXPECT_FALSE(t.run().exited) << k.name;
        EXPECT_EQ(t.at(18, 11, 10), std::string(10, ' ')) << k.name;    // closed by Space only
    }
}

// The window keeps its bottom on row 20 and grows upwards. One line puts the top on row 18; no
// lines put it on row 19, so row 18 stays blank.
TEST(Drills, AZeroLineExplanationIsAWindowOfTwoFrameRows) {
    DrillCourse t(organization);
    std::vector<FixtureRecord> records{drill_record(1, 5)};
    records[0].blocks[0].clear();
    t.folder.write_dos(drill_question_file(11), drill_file_text(DrillLayout::organization, records));
    t.con.keys({key::space, 'b'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(19, 3, 1), "\xC9");
    EXPECT_EQ(t.at(20, 3, 1), "\xC8");
    EXPECT_EQ(t.at(18, 3, 1), " ");
}

TEST(Drills, TheStrategyPassageChangesWithItsQuestionAndScrolls) {
    DrillCourse t(strategy);
    t.con.keys({key::space, key::up, key::up});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(3, 4, 9), "S1 line 4");
    EXPECT_EQ(t.at(8, 4, 9), "S1 line 9");
    // Question 2 has the same passage: it stays as scrolled.
    t.con.keys({key::space, key::up, key::up, 'b', key::down, key::space});
    t.run();
    EXPECT_EQ(t.question_on_screen(), 2);
    EXPECT_EQ(t.at(3, 4, 9), "S1 line 3");
    // Question 4 has passage 2.
    t.con.keys({key::space, 'b', key::space, 'h', key::space, 'b', key::space});
    t.run();
    EXPECT_EQ(t.question_on_screen(), 4);
    // A new passage starts at its second line again, whatever the scrolling before.
    EXPECT_EQ(t.at(3, 4, 9), "S2 line 2");
    // Home shows the passage whole, End brings the question back as it was.
    t.con.keys({key::space, key::right, key::home});
    t.run();
    // The whole passage includes the first line of the file, with its line count, which the
    // scrolling window had passed over.
    EXPECT_EQ(t.at(4, 5, 13), "20  PASSAGE 1");
    t.con.keys({key::space, key::right, key::home, key::end});
    t.run();
    // The mark that Right had moved to the second choice is still there after End.
    EXPECT_EQ(t.mark_column(), 10);
    EXPECT_EQ(t.at(11, 3, 17), "Drill question 1.");
}

// The change of file has to come after question 10 here, while the other two drills have 15
// questions in their first file.
TEST(Drills, TheStrategyDrillGoesOnAfterTheTenthQuestionOfItsFirstFile) {
    DrillCourse t(strategy);
    t.con.keys({key::space});
    for (int q = 1; q <= 10; ++q) t.con.keys({right_letter(q), key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 11);
    EXPECT_EQ(t.at(11, 3, 18), "Drill question 11.");
}

TEST(Drills, AShortFileOtherThanTheLastGoesOnWithTheNextFile) {
    DrillCourse t(hinted);
    // Leaves only questions 1 to 4 in the first file; the last file still begins at 16, so 16
    // follows 4.
    t.folder.write_dos(drill_question_file(3), drill_file_text(DrillLayout::hinted, 1, 4, 1));
    t.con.keys({key::space});
    for (int q = 1; q <= 4; ++q) t.con.keys({right_letter(q), key::space});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.question_on_screen(), 16);
}

TEST(Drills, TwoTriesInTheHintedDrill) {
    // Question 1: right answer B; the hint window one column left of the
    // explanation window, both ending on row 20.
    DrillCourse t(hinted);
    t.con.keys({key::space, 'a'});
    EXPECT_FALSE(t.run().exited);
    EXPECT_TRUE(has(t.title_row(), " INCORRECT CHOICE A ")) << t.title_row();
    EXPECT_EQ(t.con.attr_at(19, 4), attr::light_red);
    // Choices A, B and C stand on rows 5, 6 and 7, and the star marks the wrong one chosen.
    EXPECT_EQ(t.at(5, 3, 1), "*");
    EXPECT_EQ(t.at(22, 1, 53), " <SPACE BAR> CONTINUE : <F2> HINT :  <F5> EXPLANATION");

    t.con.keys({key::space, 'a', key::f2});
    t.run();
    EXPECT_EQ(t.at(18, 2, 1), "\xD6");
    EXPECT_EQ(t.at(19, 3, 7), "Hint 1.");
    EXPECT_EQ(t.con.attr_at(19, 3), attr::light_magenta);
    t.con.keys({key::space, 'a', key::f2, key::f2});
    t.run();
    // The second F2 closes the hint and leaves the explanation open.
    EXPECT_EQ(t.at(18, 2, 1), " ");
    EXPECT_EQ(t.at(19, 4, 13), "Why choice 1.");
    t.con.keys({key::space, 'a', key::f2, key::f5});
    t.run();
    // F5 closes the hint along with the explanation: both left edges, in columns 2 and 3, are
    // blank.
    EXPECT_EQ(t.at(18, 2, 2), "  ");
    t.con.keys({key::space, 'a', key::f2, key::f5, key::f5});
    t.run();
    // Opening the explanation again does not bring back the hint.
    EXPECT_EQ(t.at(18, 2, 1), " ");
    EXPECT_EQ(t.at(19, 4, 13), "Why choice 1.");

    // The second try refuses the first choice, then takes B: try 2.
    t.con.keys({key::space, 'a', key::space, key::left, key::enter, 'a'});
    t.run();
    // The brackets are still on the row, so neither Enter nor the letter A was taken as a second
    // answer. A keeps its star and the mark is on B.
    EXPECT_EQ(t.at(22, 1, 10), " [*]    [X");
    t.con.keys({key::space, 'a', key::space, 'b'});
    t.run();
    EXPECT_TRUE(has(t.title_row(), " BEST ANSWER B ")) << t.title_row();
    EXPECT_EQ(t.con.attr_at(19, 4), attr::light_green);
    t.con.keys({key::space, 'a', key::space, 'b', key::f8});
    t.run();
    // One question, none right at the first try, one at the second.
    EXPECT_EQ(t.at(20, 37, 2), " 1");
    EXPECT_EQ(t.at(20, 47, 2), " 0");
    EXPECT_EQ(t.at(20, 53, 2), " 1");

    // Wrong twice: the second wrong choice's explanation, then the right one's.
    t.con.keys({key::space, 'a', key::space, 'c', key::space});
    t.run();
    EXPECT_TRUE(has(t.title_row(), " BEST ANSWER B ")) << t.title_row();
    // The right label on row 6 is highlighted, while the star on row 7 belongs to C, the second
    // wrong choice.
    EXPECT_EQ(t.con.attr_at(6, 3), attr::reverse);
    EXPECT_EQ(t.at(7, 3, 1), "*");
    t.con.keys({key::space, 'a', key::space, 'c', key::space, key::f8});
    t.run();
    // Wrong twice still counts as a question, but adds to neither try.
    EXPECT_EQ(t.at(20, 37, 2), " 1");
    EXPECT_EQ(t.at(20, 47, 2), " 0");
    EXPECT_EQ(t.at(20, 53, 2), " 0");
}

// The last file is checked before the first: with 11 and 12 both out of range, the message names
// argument 3. Text without digits, such as "x" or "", is refused in the same way as a number out
// of range.
TEST(Drills, BadArgumentsEndWithAnErrorThatNamesThem) {
    struct Case {
        std::vector<std::string> args;
        const char* names;
    } cases[] = {
        {{"prepsk1"}, "is started with a status topic, a first and a last question file (3..10)"},
        {{"prepsk1", "1", "3"}, "is started with"},
        {{"prepsk1", "1", "3", "x"}, "argument 3 (last file) \"x\" names no question file of prepsk1 (3..10)"},
        {{"prepsk1", "1", "", "4"}, "argument 2 (first file) \"\" names no question file of prepsk1"},
        {{"prepsk1", "one", "3", "4"}, "argument 1 (status topic) \"one\" names no topic (1..6)"},
        {{"prepsk1", "7", "3", "4"}, "argument 1 (status topic) \"7\" names no topic (1..6)"},
        {{"prepsk1", "0", "3", "4"}, "argument 1 (status topic) \"0\" names no topic (1..6)"},
        {{"prepsk1", "1", "11", "12"}, "argument 3 (last file) \"12\" names no question file of prepsk1 (3..10)"},
        {{"prepsk1", "1", "2", "4"}, "argument 2 (first file) \"2\" names no question file of prepsk1"},
    };
    for (const Case& c : cases) {
        DrillCourse t(hinted);
        t.args = c.args;
        // No keys are queued, so the error has to come before the program waits for one.
        RunResult r = t.run();
        EXPECT_EQ(r.status, 99) << c.names;
        EXPECT_TRUE(has(first_line(r.after_exit_text), c.names)) << first_line(r.after_exit_text);
        EXPECT_TRUE(has(first_line(r.after_exit_text), "ERROR : range error ARGUMENTS: ")) << c.names;
    }
}

// The arguments are read as the C library reads a number: what follows the
// digits is not looked at.
TEST(Drills, ArgumentsAreReadUpToTheirFirstNonDigit) {
    DrillCourse t(hinted);
    // Read as 1, 3 and 4, the usual arguments of this drill, so it starts as it would with plain
    // numbers.
    t.args = {"prepsk1", "1x", " 3", "4 files"};
    t.con.keys({key::space, key::f8});
    EXPECT_FALSE(t.run().exited);
    EXPECT_EQ(t.at(20, 12, 20), topic_name(1));
}

TEST(Drills, MissingAndOversizedFilesEndWithTheirLabels) {
    DrillCourse missing(strategy);
    // The second file is opened only when it is reached, so the ten questions of the first must be
    // answered before the error appears.
    missing.folder.remove("zeles02.dat");
    missing.con.keys({key::space});
    for (int q = 1; q <= 10; ++q) missing.con.keys({right_letter(q), key::space});
    EXPECT_EQ(first_line(missing.run().after_exit_text), "ERROR : can't open file READ_FILE");

    DrillCourse no_passage(strategy);
    no_passage.folder.remove("zeles01.pas");
    no_passage.con.keys({key::space});
    EXPECT_EQ(first_line(no_passage.run().after_exit_text), "ERROR : can't open file PAR_FILE");

    DrillCourse long_file(hinted);
    std::string text = drill_file_text(DrillLayout::hinted, 1, 15, 1);
    // The padding alone is over the limit of 323 lines, whatever the length of the questions
    // before it.
    for (int i = 0; i < 324; ++i) text += "padding\n";
    long_file.folder.write_dos("zeles03.dat", text);
    RunResult r = long_file.run();
    EXPECT_EQ(r.status, 99);
    EXPECT_TRUE(has(first_line(r.after_exit_text), "READ_FILE zeles03.dat: more than 323 lines"))
        << first_line(r.after_exit_text);
}

// A drill's answers go into the learning record under the drill's file.
TEST(Drills, AnswersAreRecordedUnderTheirDrillFile) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        DrillCourse t(k);
        // Question 2 is on screen when Esc ends the drill, but it was not answered and so leaves
        // no statement.
        t.con.keys({key::space, 'b', key::space, key::esc});
        t.run();
        std::vector<JsonValue> record = read_learning_record(t.folder.file(learning_record_file_name));
        // Must hold before record[0] is used below.
        ASSERT_EQ(record.size(), 1u);
        std::optional<ItemRef> item = item_of(record[0]["object"]["id"].text());
        ASSERT_TRUE(item);
        // The first seven characters are the file name without its extension, as in zeles03 for
        // zeles03.dat.
        EXPECT_EQ(item->file, drill_question_file(k.first).substr(0, 7));
        EXPECT_EQ(item->question, 1);
        EXPECT_EQ(record[0]["context"]["extensions"][record_extension::mode].text(), "drill");
        // The drills with a single try also write a try number, which is 1.
        EXPECT_EQ(record[0]["context"]["extensions"][record_extension::try_number].number(), 1);
    }
}

}  // namespace
}  // namespace zel::testing
