// The line mode's roads through the course, each a script of lines typed
// (and of minutes waited) against a small course, compared with its golden
// transcript in goldens/: what the course said, with each line typed shown
// as "> line". ZEL_UPDATE_GOLDENS=1 writes the transcripts anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "course_folder.h"
#include "drill_course_files.h"
#include "drill_rules.h"
#include "line_course.h"
#include "learning_record.h"
#include "question_course_files.h"
#include "score_file.h"
#include "score_fixture.h"

namespace zel::testing {
namespace {

// A step of a script: a line typed, or "@N": the student waits N seconds first.
using Script = std::vector<std::string>;

// Only queues the steps; nothing happens until the course runs. "@150" waits 150 seconds, while a
// lone "@" is typed as a line. The text after "@" must start with a number, or std::stol throws.
void play(MemoryLineConsole& con, const Script& script) {
    for (const std::string& step : script) {
        if (step.size() > 1 && step[0] == '@') con.wait(std::stol(step.substr(1)));
        else con.lines({step});
    }
}

std::string golden_path(const std::string& name) { return std::string(ZEL_PLAIN_GOLDENS) + "/" + name + ".txt"; }

// A transcript that does not exist reads as an empty string, so a new road fails its comparison
// until its golden file is written.
std::string read_golden(const std::string& name) {
    std::ifstream in(golden_path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bytes a screen reader or braille display must never get: every
// control character but the line feed.
std::string control_bytes(const std::string& output) {
    // Gives the codes in decimal, so that a failure names the bytes: an escape shows as "27 ". The
    // loop takes unsigned chars because a signed one would turn bytes from 0x80 up negative and
    // count them as control characters.
    std::string found;
    for (unsigned char c : output)
        if ((c < 0x20 && c != '\n') || c == 0x7F) found += std::to_string(c) + " ";
    return found;
}

bool ascii_only(const std::string& output) {
    // Unsigned here as well: a signed char never reaches 0x80, and the check would pass any text.
    for (unsigned char c : output)
        if (c >= 0x80) return false;
    return true;
}

// Question 4 with code page 437 characters in its stem: an up arrow, a box
// line and an accented letter.
FixtureRecord cp437_record() {
    FixtureRecord r = standard_record(4);
    // A hex escape takes in every hex digit after it, so each one here is followed by a space or a
    // full stop.
    r.stem = {"Stem \x18 of question 4, with \xB3 and caf\x82.", "F. one   G. two", "H. three J. four"};
    return r;
}

// One script with the course it starts from and the state it must leave behind. The table fills
// the fields by position, so a new one belongs at the end with a default.
struct Road {
    const char* name;
    std::string scores;
    Script script;
    std::string answers_after;          // the answer line saved at the end
    // The status saved at the end; in the table it is 0 for an untouched score file, 1 for a test
    // under way, 4 for a finished one and 5 for a tutorial.
    int status_after;
    bool unicode = true;
    bool cp437_question = false;
    // Changes the course files after they are written and before the run; null for roads that use
    // the standard course.
    void (*setup)(LineCourse& course) = nullptr;
};

// The strategy drill over two files of one question each.
void two_strategy_questions(LineCourse& course) {
    // The second file starts at number 2, so going on from the only question of the first file has
    // to open the second.
    course.folder.write_dos(drill_question_file(1), drill_file_text(DrillLayout::strategy, 1, 1, 4));
    course.folder.write_dos(drill_question_file(2), drill_file_text(DrillLayout::strategy, 2, 1, 4));
}

// Must stand above the table, which copies it: globals of one file are initialised in the order
// they are defined.
const std::string all_right = right_answers();
// Question 1 right, 2 a wrong choice, 3 skipped, the rest right.
const std::string review_answers = "219" + right_answers().substr(3);

// The saved digits follow from the scripts. "test_to_the_end" starts with 58 answers and adds 17
// to make 75, with a 9 for each question skipped. "test_clock" has 700 seconds left and waits 150
// + 260 + 240 + 60 = 710, so time is up before the "c" is typed: question 3 stays 0 and the status
// becomes 4. The tutorial road ends with 85 digits, not 75.
const Road roads[] = {
    {"menu_and_name", fresh_score_file(),
     {"", "b", "zz", "h", "e", "x", "y", "Ann{Lee}", "A name far too long for the field", "", "n", "e", "y", "Ann", "q"},
     std::string(75, '0'), 0},
    {"test_skips_and_back", score_file("", 2700, "Ann", 0),
     {"a", "", "back", "p", "p", "p", "p", "p 5", "c", "b", "n", "s", "x", "t", "g", "zz", "", "d", "h", "h", "q",
      "q"},
     "3943" + std::string(71, '0'), 1},
    {"test_to_the_end", score_file(given_answers(58), 1500),
     {"a", "", "a", "g", "back", "n", "c", "f", "s", "j", "s", "f", "s", "f", "s", "f", "s", "f", "s", "f", "s", "",
      "t", "h", "n", "q", "q"},
     given_answers(58) + "12319491919191919", 4},
    {"test_clock", score_file("", 700), {"a", "", "@150", "a", "@260", "t", "g", "@240", "t", "@60", "c", "q"},
     "12" + std::string(73, '0'), 4},
    {"tutorial_two_tries", score_file("", 2700, "Ann", 0),
     {"c", "", "a", "x", "a", "hint", "b", "n", "f", "g", "n", "d", "x", "t", "n", "q", "q"},
     "114" + std::string(82, '0'), 5},
    {"review_search", finished_score_file("Ann", review_answers),
     {"b", "", "i", "1", "x", "n", "x", "n", "n", "b", "b", "q", "c", "16", "p", "q", "a", "46", "b", "q", "q", "q"},
     review_answers, 4},
    {"review_no_matches", finished_score_file("Ann", all_right), {"b", "", "i", "1", "i", "1", "a", "61", "q", "q", "q"},
     all_right, 4},
    {"score_report", finished_score_file("Ann"), {"d", "", "h", "r", "x", "q", "q"}, answers_62, 4},
    {"drills", fresh_score_file(),
     {"f", "a", "", "a", "hint", "c", "n", "h", "t", "q", "d", "", "p", "c", "n", "q", "e", "", "b", "x", "q", "q",
      "q"},
     std::string(75, '0'), 0},
    {"drill_to_the_end", fresh_score_file(), {"f", "d", "", "b", "n", "t", "f", "n", "q", "q"}, std::string(75, '0'), 0,
     true, false, two_strategy_questions},
    {"code_page_437", score_file("123", 2700, "J\x94rg {1} @x"), {"a", "", "r", "q", "q"}, "123" + std::string(72, '0'), 1,
     true, true},
    {"code_page_437_ascii", score_file("123", 2700, "J\x94rg {1} @x"), {"a", "", "r", "q", "q"},
     "123" + std::string(72, '0'), 1, false, true},
};

TEST(PlainRoads, EachRoadSaysWhatItsGoldenTranscriptSays) {
    // Setting the variable to anything, even 0 or nothing, turns updating on. The transcripts are
    // then written instead of compared, but the other checks still apply.
    const bool update = std::getenv("ZEL_UPDATE_GOLDENS") != nullptr;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        LineCourse course(road.scores);
        if (road.cp437_question) course.replace(cp437_record());
        if (road.setup) road.setup(course);
        // The files, the output mode and the script must all be settled before run(), which plays
        // the road to its end.
        course.con.unicode_output = road.unicode;
        play(course.con, road.script);
        EXPECT_EQ(course.run(), 157);
        // Lines left over mean that the course ended early; without this check, an update could
        // store such a cut-off transcript as golden.
        EXPECT_EQ(course.con.steps_left(), 0u) << "the road ended before its script";
        if (update) {
            std::ofstream(golden_path(road.name), std::ios::binary) << course.con.transcript;
        } else {
            EXPECT_EQ(course.con.transcript, read_golden(road.name));
        }
        EXPECT_EQ(control_bytes(course.con.output), "");
        if (!road.unicode) {
            EXPECT_TRUE(ascii_only(course.con.output));
        }
        const ScoreRecord saved = parse_scores(from_dos_text(course.scores()));
        ScoreFileShape shape;
        // Parsed a second time for the shape, which holds the answer line as it stands in the
        // file, so that its length is compared too.
        parse_scores(from_dos_text(course.scores()), {}, &shape);
        EXPECT_EQ(shape.answer_characters, road.answers_after);
        EXPECT_EQ(saved.status, road.status_after);
    }
}

// The score file is replaced before the run by one with 15 answers, so the next question is 16,
// the first of the missing second file. Option "a" fails on its help file; "c" gets past its
// instructions and fails on the questions.
TEST(PlainRoads, ACourseFileThatCannotBeReadEndsItsPartAndTheMenuGoesOn) {
    LineCourse course(score_file("", 2700, "Ann", 0));
    course.folder.remove("zel_e.hlp");
    course.folder.remove(test_question_file(2));
    course.con.lines({"a", "c", "", "f", "q"});
    // Question 16 needs the second question file.
    course.folder.write("se_zel.dat", score_file(given_answers(15), 2700, "Ann", 0));
    EXPECT_EQ(course.run(), 157);
    const std::string& said = course.con.output;
    // The expected text runs from the error straight into the menu's title, so it is found only if
    // the menu came back right after the error.
    EXPECT_NE(said.find("\nERROR : can't open file HELP_FILE\n\nZEL ENGLISH MENU: TEST #2\n"), std::string::npos) << said;
    EXPECT_NE(said.find("\nERROR : can't open file READ_FILE\n\nZEL ENGLISH MENU: TEST #2\n"), std::string::npos) << said;
    // Nothing was saved by the parts that ended so.
    EXPECT_EQ(course.scores(), score_file(given_answers(15), 2700, "Ann", 0));
}

TEST(PlainRoads, QAtThePageOfInstructionsGoesBackAndChangesNothing) {
    const std::string scores = score_file("", 2700, "Ann", 0);
    LineCourse course(scores);
    // Leaves the instructions of the test, of the tutorial and of the first drill in turn; the
    // last two lines leave the drills and then the menu.
    course.con.lines({"a", "q", "c", "q", "f", "a", "q", "q", "q"});
    EXPECT_EQ(course.run(), 157);
    EXPECT_EQ(course.con.steps_left(), 0u);
    EXPECT_EQ(course.con.output.find("Question 1 of"), std::string::npos) << course.con.output;
    EXPECT_EQ(course.scores(), scores);
    // Not even a learning record may be started by someone who only read the instructions.
    EXPECT_FALSE(course.folder.exists(learning_record_file_name));
}

TEST(PlainRoads, WithoutAScoreFileTheMenuEndsAsTheScreensDo) {
    LineCourse course(fresh_score_file());
    course.folder.remove("se_zel.dat");
    course.con.lines({"a"});
    // The exit status is 99, not the 157 of a normal end, and the missing score file must not be
    // created on the way out.
    EXPECT_EQ(course.run(), 99);
    EXPECT_NE(course.con.output.find("\nERROR : can't open file READ_SCORES\n"), std::string::npos) << course.con.output;
    EXPECT_FALSE(course.folder.exists("se_zel.dat"));
}

}  // namespace
}  // namespace zel::testing
