// The line mode and the full-screen programs on the same course: the same
// answers give the same score file bytes and the same learning record, and
// a student can leave in one and go on in the other.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "course_folder.h"
#include "learning_record.h"
#include "line_course.h"
#include "memory_console.h"
#include "drill_session.h"
#include "explanation_session.h"
#include "name_entry.h"
#include "prepsk1_program.h"
#include "preptest.h"
#include "program_run.h"
#include "question_course_files.h"
#include "tutorial_session.h"

namespace zel::testing {
namespace {

// A screen step: keys, or the clock moving while the program waits.
struct Keys {
    std::vector<int> keys;
    long wait = 0;
};

using ScreenProgram = std::function<void(MemoryConsole&)>;

const ScreenProgram test_mode = [](MemoryConsole& con) { run_preptest(con); };
const ScreenProgram tutorial_mode = [](MemoryConsole& con) { preptutr_main(con, 0, nullptr); };
const ScreenProgram name_entry = [](MemoryConsole& con) { prepname_main(con, 0, nullptr); };
const ScreenProgram review_mode = [](MemoryConsole& con) { prepexpl_main(con, 0, nullptr); };
// The punctuation drill, as the skill builder menu starts it.
const ScreenProgram punctuation_drill = [](MemoryConsole& con) {
    std::vector<std::string> args = {"prepsk1", "1", "3", "4"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    run_drill(prepsk1_program, con, static_cast<int>(argv.size()), argv.data());
};

// What a run leaves: the score file, and the learning record with each
// statement's own random id taken out.
struct Files {
    std::string scores, record;
};

Files files_of(const LineCourse& course) {
    std::string record = course.folder.exists(learning_record_file_name) ? course.folder.read(learning_record_file_name) : "";
    // Each line starts {"id":"<36 characters>", and goes on with the rest.
    const std::string id_start = "{\"id\":\"";
    const std::size_t id_length = id_start.size() + 36 + 2;
    std::string without_ids;
    std::istringstream lines(record);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, id_start.size(), id_start) == 0 && line.size() > id_length &&
            line.compare(id_length - 2, 2, "\",") == 0)
            line = "{" + line.substr(id_length);
        without_ids += line + "\n";
    }
    return {course.scores(), without_ids};
}

// The files after the screen program ran its keys on the course.
Files after_screen(const std::string& scores, const ScreenProgram& program, const std::vector<Keys>& steps) {
    LineCourse course(scores);
    MemoryConsole con;
    for (const Keys& step : steps) {
        for (int k : step.keys) con.keys({k});
        if (step.wait > 0) con.advance(step.wait);
    }
    RunResult result = run_program([&] { program(con); });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 157);
    return files_of(course);
}

// The files after the line mode took its lines ("@N": a wait of N seconds).
Files after_line_mode(const std::string& scores, const std::vector<std::string>& script) {
    LineCourse course(scores);
    for (const std::string& step : script) {
        if (step.size() > 1 && step[0] == '@') course.con.wait(std::stol(step.substr(1)));
        else course.con.lines({step});
    }
    EXPECT_EQ(course.run(), 157);
    EXPECT_EQ(course.con.steps_left(), 0u);
    EXPECT_EQ(course.con.notes, "");
    return files_of(course);
}

// The same answers give the same score file bytes, and the same events the
// same statements in the learning record (with the same seconds).
TEST(PlainScoreFile, TheSameAnswersGiveTheSameBytesAsTheScreens) {
    const int esc = key::esc, space = key::space, enter = key::enter, f2 = key::f2, f3 = key::f3;
    struct Case {
        const char* name;
        std::string scores;
        ScreenProgram screen;
        std::vector<Keys> keys;
        std::vector<std::string> lines;
        bool writes_scores = true;      // the review and the drills write none
    } cases[] = {
        {"test: answers, a skip, back and on", score_file("", 2700, "Ann", 0), test_mode,
         {{{space}, 12}, {{'c'}, 3}, {{'h', 's'}, 4}, {{f3}, 5}, {{enter, 'f', esc}}},
         {"a", "", "@12", "c", "@3", "h", "s", "@4", "back", "@5", "n", "f", "q", "q"}},
        {"test: the last question and leaving there", score_file(given_answers(72), 900), test_mode,
         {{{space, 'f', 's', 'a', esc}}}, {"a", "", "f", "s", "a", "q", "q"}},
        {"test: the time runs out", score_file("12", 100), test_mode, {{{space, 'h'}, 150}, {{space}}},
         {"a", "", "h", "@150", "q"}},
        {"tutorial: two tries, wrong twice, right, leave", score_file("", 2700, "Ann", 0), tutorial_mode,
         {{{space}, 7}, {{'a', f2, f2, space}, 2}, {{'b', space, 'f', space, 'g', space, space, 'd', space, esc}}},
         {"c", "", "@7", "a", "hint", "@2", "b", "n", "f", "g", "n", "d", "n", "q", "q"}},
        {"tutorial: 85 answer characters kept", score_file(given_answers(74), 2700, "Ann", 0) + "1234567890", tutorial_mode,
         {{{space, 'c', space}, 0}, {{esc}}}, {"c", "", "c", "n", "q"}},
        {"review: explanations opened", score_file("2391" + right_answers().substr(4), 815, "Ann", 4), review_mode,
         {{{space, key::f1, key::f1, key::f5, space, key::f5, space, space, key::f5, esc, esc}}},
         {"b", "", "a", "1", "x", "n", "x", "n", "n", "x", "q", "q", "q"}, false},
        {"drill: two tries with the hint", score_file("", 2700, "Ann", 0), punctuation_drill,
         {{{space}, 6}, {{'a', f2, space}, 3}, {{'b', space, 'f', space, esc}}},
         {"f", "a", "", "@6", "a", "hint", "@3", "b", "n", "f", "n", "q", "q", "q"}, false},
        {"name entry", score_file(given_answers(30), 1200), name_entry, {{{'y', 'A', 'n', 'n', ' ', 'L', 'e', 'e', enter}}},
         {"e", "y", "Ann Lee", "q"}},
        // Typed on a UTF-8 terminal: each accented letter is kept as its code page byte.
        {"name entry with accented letters", fresh_score_file(), name_entry,
         {{{'y', 'Z', 'o', 0x89, ' ', 'M', 0x81, 'l', 'l', 'e', 'r', enter}}}, {"e", "y", "Zo\u00EB M\u00FCller", "q"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Files screen = after_screen(c.scores, c.screen, c.keys);
        EXPECT_EQ(screen.scores != c.scores, c.writes_scores);
        EXPECT_NE(screen.record, "");
        const Files line_mode = after_line_mode(c.scores, c.lines);
        EXPECT_EQ(line_mode.scores, screen.scores);
        EXPECT_EQ(line_mode.record, screen.record);
    }
}

TEST(PlainScoreFile, LeaveInOneFrontEndAndGoOnInTheOther) {
    LineCourse course(score_file("", 2700, "Ann", 0));
    // Three answers in the line mode, after 100 seconds.
    course.con.lines({"a", "", "b", "g"}).wait(100).lines({"d", "q", "q"});
    EXPECT_EQ(course.run(), 157);

    // The screen goes on at question 4 with the time that was left.
    MemoryConsole screen;
    screen.keys({key::space}).advance(20).keys({'j', key::esc});
    EXPECT_EQ(run_program([&] { run_preptest(screen); }).status, 157);
    EXPECT_TRUE(screen.screen_text().find("QUESTION:  5") != std::string::npos) << screen.screen_text();

    // And the line mode at question 5, with the time the screen saved.
    MemoryLineConsole& con = course.con;
    const std::size_t before = con.transcript.size();
    con.lines({"a", "", "q", "q"});
    EXPECT_EQ(course.run(), 157);
    const std::string resumed = con.transcript.substr(before);
    EXPECT_NE(resumed.find("Time left: 43 minutes.\n\nQuestion 5 of 75."), std::string::npos) << resumed;
    EXPECT_EQ(course.scores(), score_file("2244", 2580, "Ann", 1));
}

}  // namespace
}  // namespace zel::testing
