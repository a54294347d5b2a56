/*
 * Drives name entry through prepname_main on a memory console and a course folder, then checks the
 * final screen and the bytes of se_zel.dat. Control goes from the No or Yes question to the name
 * field and from there to a fresh score file, or back to the question when the name is empty.
 * Folder and keys must be in place before the run, which lasts until the program ends or the keys
 * give out. In the second case exited is false, and the page in use can be examined.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning_record.h"
#include "course_folder.h"
#include "memory_console.h"
#include "name_entry.h"
#include "program_run.h"
#include "screen.h"

namespace zel {
namespace {

using testing::CourseFolder;
using testing::fresh_score_file;
using testing::run_program;
using testing::shows;

// A score file in the middle of a course, with LF line ends: nothing but a
// completed name may change a byte of it.
const std::string old_scores = "Old Name\n0815\n0815\n4\n99\n" + std::string(40, '3') + std::string(35, '9');

// Where things stand on the screen.
constexpr int choice_row = 22, no_mark_col = 24, yes_mark_col = 36;
// The field starts one blank after the 19 characters of "Enter Student Name:" at column 18: 18 +
// 19 + 1 = 38.
constexpr int field_row = 22, field_col = 38;
constexpr int message_row = 14, message_col = 32;

testing::RunResult run_prepname(MemoryConsole& con) {
    return run_program([&] { prepname_main(con, 0, nullptr); });
}

bool asks_for_the_name(const MemoryConsole& con) { return shows(con, 22, 18, "Enter Student Name:"); }
// Holds while the mark is on No. The text starts in column 1 and its X is the 24th character, so
// it stands in column 24, which is no_mark_col.
bool asks_no_or_yes(const MemoryConsole& con) { return shows(con, choice_row, 1, " Clear score file : No[X]  or  Yes[ ]"); }
// 22 columns are the longest name, so remains of erased characters would show up too.
std::string field_text(const MemoryConsole& con) { return con.text(field_row, field_col, 22); }

// Notes whether a message stood on the screen at any moment it was shown.
struct WatchedConsole : MemoryConsole {
    std::vector<std::string> messages_shown;
    // The final screen cannot show a message that came and went, so the screen is looked at on
    // each present(). The colour is part of the test, to keep out other text in the same 15
    // columns.
    void present() override {
        MemoryConsole::present();
        std::string message = text(message_row, message_col, 15);
        if (message != std::string(15, ' ') && attr_at(message_row, message_col) == attr::light_red)
            messages_shown.push_back(message);
    }
};

TEST(NameEntry, ExplainsAndAsksNoOrYesWithTheMarkOnNo) {
    CourseFolder folder;
    MemoryConsole con;
    EXPECT_FALSE(run_prepname(con).exited);
    EXPECT_EQ(con.text(0, 22, 34), " ZEL ENGLISH - [Clear Score File] ");
    const char* const lines[] = {
        "This function allows the user to clear the score file of any", "",
        "previously entered data.", "",
        "It will also reset the timer to 45 minutes.", "", "",
        "Enter 'Y' to clear score file and enter your name, or enter 'N'", "",
        "to return to the Menu without changing the score file.",
    };
    // A blank line is checked by its first column alone, and its colour is not looked at.
    for (int i = 0; i < 10; ++i) {
        std::string line = lines[i];
        EXPECT_TRUE(shows(con, 6 + i, 9, line.empty() ? " " : line));
        if (!line.empty()) {
            EXPECT_EQ(con.attr_at(6 + i, 9), attr::cyan);
        }
    }
    EXPECT_TRUE(asks_no_or_yes(con));
    EXPECT_EQ(con.attr_at(choice_row, no_mark_col), attr::cyan);
    EXPECT_EQ(con.attr_at(choice_row, 1), attr::normal);
}

// Space, Left and Right all swap between the two choices, so Left from No also lands on Yes and
// two moves cancel out. Enter takes the marked choice, while n decides at once even with the mark
// on Yes.
TEST(NameEntry, TheChoiceLeadsToTheNameOrLeavesTheFileAlone) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool to_name_entry;
    } cases[] = {
        {"n", {key_for_char('n')}, false},
        {"N", {key_for_char('N')}, false},
        {"Enter with the mark untouched", {key::enter}, false},
        {"Esc does nothing here", {key::esc, key::right, key::esc, key::enter}, true},
        {"y", {key_for_char('y')}, true},
        {"Y", {key_for_char('Y')}, true},
        {"Space moves to Yes", {key::space, key::enter}, true},
        {"Space twice is back on No", {key::space, key::space, key::enter}, false},
        {"Right", {key::right, key::enter}, true},
        {"Left", {key::left, key::enter}, true},
        {"Left and Right", {key::left, key::right, key::enter}, false},
        {"n after moving to Yes", {key::right, key_for_char('n')}, false},
        {"other keys do nothing", {key_for_char('x'), key::up, key::f1, key::tab, key::enter}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourseFolder folder;
        folder.write("se_zel.dat", old_scores);
        MemoryConsole con;
        for (int k : c.keys) con.keys({k});
        testing::RunResult r = run_prepname(con);
        EXPECT_EQ(asks_for_the_name(con), c.to_name_entry);
        // Choosing Yes leaves the program waiting for a name, so the run ends for lack of keys;
        // choosing No ends the program itself.
        EXPECT_EQ(r.exited, !c.to_name_entry);
        if (r.exited) {
            EXPECT_EQ(r.status, 157);
        }
        // Holds for Yes as well: the file is not touched until a name is complete.
        EXPECT_EQ(folder.read("se_zel.dat"), old_scores);
    }
}

TEST(NameEntry, AMovedMarkIsDrawnAtYes) {
    CourseFolder folder;
    MemoryConsole con;
    con.keys({key::right});
    run_prepname(con);
    EXPECT_TRUE(shows(con, choice_row, 1, " Clear score file : No[ ]  or  Yes[X]"));
    EXPECT_EQ(con.attr_at(choice_row, yes_mark_col), attr::cyan);
}

// A refused key acts as Backspace: a, b, "{", c gives "ac", since "{" takes the b away. Two
// refused keys take two characters, and on an empty field they do nothing.
TEST(NameEntry, TheNameTypedIsWrittenIntoAFreshScoreFile) {
    struct Case {
        const char* what;
        std::vector<int> keys;   // after "y"
        std::string name;
    } cases[] = {
        {"plain name", {'A', 'n', 'n', ' ', 'L', 'e', 'e', 13}, "Ann Lee"},
        {"Backspace", {'a', 'b', 8, 'c', 13}, "ac"},
        {"Backspace on an empty field", {8, 8, 'a', 13}, "a"},
        {"blank first, z last", {' ', '0', 'Z', 'z', 13}, " 0Zz"},
        {"@ is accepted", {'a', '@', 'b', 13}, "a@b"},
        {"{ takes the last character", {'a', 'b', '{', 'c', 13}, "ac"},
        {"| takes the last character", {'a', 'b', '|', 'c', 13}, "ac"},
        {"} takes the last character", {'a', 'b', '}', 'c', 13}, "ac"},
        {"~ takes the last character", {'a', 'b', '~', 'c', 13}, "ac"},
        {"Delete takes the last character", {'a', 'b', 127, 'c', 13}, "ac"},
        {"control keys take the last character", {'a', 'b', 'c', 9, 1, 13}, "a"},
        {"extended keys take the last character", {'a', 'b', 'c', key::up, key::f1, 'd', 13}, "ad"},
        {"a refused key on an empty field", {'{', key::left, 'q', 13}, "q"},
        // Code page 437's accented letters (as a UTF-8 terminal's keys arrive)
        // are kept; its other characters above "z" are refused as before.
        {"accented letters are kept", {'Z', 'o', 0x89, ' ', 'M', 0x81, 'l', 'l', 'e', 'r', 13}, "Zo\x89 M\x81ller"},
        {"every accented letter", {0x80, 0x9A, 0xA0, 0xA5, 0xE1, 13}, "\x80\x9A\xA0\xA5\xE1"},
        {"a pound sign takes the last character", {'a', 'b', 0x9C, 'c', 13}, "ac"},
        {"a box line takes the last character", {'a', 'b', 0xC4, 'c', 13}, "ac"},
        {"a Greek letter takes the last character", {'a', 'b', 0xE0, 'c', 13}, "ac"},
        {"ordinal marks take the last character", {'a', 'b', 'c', 0xA6, 0xA7, 13}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CourseFolder folder;
        folder.write("se_zel.dat", old_scores);
        MemoryConsole con;
        con.type("y");
        // Codes above 0xFF are console keys such as key::up and go in as they are; the rest are
        // characters. The cast keeps accented codes such as 0x89 positive where char is signed.
        for (int k : c.keys) con.keys({k > 0xFF ? k : key_for_char(static_cast<unsigned char>(k))});
        testing::RunResult r = run_prepname(con);
        EXPECT_EQ(r.status, 157);
        // The whole file is compared, so nothing of the old scores may be left behind the new
        // name.
        EXPECT_EQ(folder.read("se_zel.dat"), fresh_score_file(c.name));
    }
}

TEST(NameEntry, TheTwentySecondCharacterEndsTheNameAtOnce) {
    CourseFolder folder;
    MemoryConsole con;
    const std::string name = "Abcdefghij Klmnopqrstu";   // 22 characters
    // No Enter follows: the 22nd character alone has to finish the entry.
    con.type("y" + name + "w");
    EXPECT_EQ(run_prepname(con).status, 157);
    EXPECT_EQ(folder.read("se_zel.dat"), fresh_score_file(name));
    // Takes the next key from the queue after the run; that it is still the w shows that the
    // program stopped reading at 22 characters.
    EXPECT_EQ(con.read_key(), key_for_char('w'));   // never read by the program
}

TEST(NameEntry, TheFieldAlwaysShowsExactlyTheName) {
    struct Case {
        std::vector<int> keys;   // after "y"
        std::string shown;
    } cases[] = {
        {{}, ""},
        {{'a', 'b'}, "ab"},
        {{'a', 'b', 8}, "a"},
        {{'a', 'b', '{'}, "a"},
        {{'a', 'b', key::right}, "a"},
        {{'x', 'y', 'z', 7}, "xy"},   // Ctrl-G is refused like the others
        {{'a', '@', 'b'}, "a@b"},
        {{'{'}, ""},
        {{'Z', 'o', 0x89}, "Zo\x89"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expecting \"" + c.shown + "\"");
        CourseFolder folder;
        MemoryConsole con;
        con.type("y");
        for (int k : c.keys) con.keys({k > 0xFF ? k : key_for_char(static_cast<unsigned char>(k))});
        EXPECT_FALSE(run_prepname(con).exited);
        // For "ab" this wants 2 letters and 20 blanks, with the cursor in column 40. The
        // subtraction is unsigned, so the names listed must not exceed 22 characters.
        EXPECT_EQ(field_text(con), c.shown + std::string(22 - c.shown.size(), ' '));
        EXPECT_EQ(con.cursor_row, field_row);
        EXPECT_EQ(con.cursor_col, field_col + static_cast<int>(c.shown.size()));
    }
}

TEST(NameEntry, ClearingFlashesBeforeTheNameAndUpdatingStaysAtTheEnd) {
    CourseFolder folder;
    WatchedConsole con;
    con.type("y");
    EXPECT_FALSE(run_prepname(con).exited);
    // One entry means that CLEARING was presented once and that UPDATING did not come up before a
    // name was given.
    EXPECT_EQ(con.messages_shown, std::vector<std::string>{"C L E A R I N G"});
    EXPECT_TRUE(asks_for_the_name(con));
    EXPECT_EQ(con.text(message_row, message_col, 15), std::string(15, ' '));
    EXPECT_EQ(con.row_text(6).find("This function"), std::string::npos);   // the explanation is gone

    WatchedConsole done;
    done.type("yBo\r");
    EXPECT_EQ(run_prepname(done).status, 157);
    EXPECT_TRUE(shows(done, message_row, message_col, "U P D A T I N G"));
    EXPECT_EQ(done.attr_at(message_row, message_col), attr::light_red);
    EXPECT_FALSE(asks_for_the_name(done));
}

TEST(NameEntry, EscDuringTheNameLeavesTheOldFile) {
    CourseFolder folder;
    folder.write("se_zel.dat", old_scores);
    MemoryConsole con;
    // A started name counts for nothing until Enter or the 22nd character, so Esc leaves by the
    // normal end with the old scores intact.
    con.type("yAnn").keys({key::esc});
    EXPECT_EQ(run_prepname(con).status, 157);
    EXPECT_EQ(folder.read("se_zel.dat"), old_scores);
}

// Enter on an empty field goes back to the No or Yes question, whether nothing was typed or
// everything was rubbed out. The choice made before is dropped, so a y or n is needed again.
TEST(NameEntry, AnEmptyNameAsksAgainFromTheExplanation) {
    {
        CourseFolder folder;
        MemoryConsole con;
        con.type("y\r");
        EXPECT_FALSE(run_prepname(con).exited);
        EXPECT_TRUE(shows(con, 6, 9, "This function allows the user to clear the score file of any"));
        EXPECT_TRUE(asks_no_or_yes(con));
        EXPECT_FALSE(asks_for_the_name(con));
    }
    {
        CourseFolder folder;
        folder.write("se_zel.dat", old_scores);
        MemoryConsole con;
        con.type("yab").keys({key::backspace, key::backspace, key::enter}).type("n");
        EXPECT_EQ(run_prepname(con).status, 157);
        EXPECT_EQ(folder.read("se_zel.dat"), old_scores);
    }
    {
        CourseFolder folder;
        folder.write("se_zel.dat", old_scores);
        MemoryConsole con;
        // The second y answers the question asked again; the name starts after it, so the file
        // must hold "Cy" and not "yCy".
        con.type("y\ryCy\r");
        EXPECT_EQ(run_prepname(con).status, 157);
        EXPECT_EQ(folder.read("se_zel.dat"), fresh_score_file("Cy"));
    }
}

TEST(NameEntry, WorksInACourseFolderWithoutAScoreFile) {
    {
        CourseFolder folder;
        MemoryConsole con;
        con.type("n");
        EXPECT_EQ(run_prepname(con).status, 157);
        EXPECT_FALSE(folder.exists("se_zel.dat"));
    }
    {
        CourseFolder folder;
        MemoryConsole con;
        con.type("yAnn\r");
        EXPECT_EQ(run_prepname(con).status, 157);
        EXPECT_EQ(folder.read("se_zel.dat"), fresh_score_file("Ann"));
    }
}

// A name entered starts a new attempt, and the learning record says so.
TEST(NameEntry, ANewNameStartsAnAttemptInTheLearningRecord) {
    CourseFolder folder;
    folder.write("se_zel.dat", old_scores);
    MemoryConsole con;
    con.type("yZoe\r");
    EXPECT_EQ(run_prepname(con).status, 157);
    std::vector<JsonValue> record = read_learning_record(folder.file(learning_record_file_name));
    // A wrong count stops the test here, before record[0] is used.
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0]["verb"]["id"].text(), "http://adlnet.gov/expapi/verbs/initialized");
    EXPECT_EQ(record[0]["actor"]["name"].text(), "Zoe");
    EXPECT_EQ(record[0]["context"]["extensions"][record_extension::mode].text(), "name-entry");
}

}  // namespace
}  // namespace zel
