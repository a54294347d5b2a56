// The line mode and the full-screen programs on the same course: the same
// answers give the same score file bytes, and a student can leave in one
// and go on in the other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "course_folder.h"
#include "line_course.h"
#include "memory_console.h"
#include "name_entry.h"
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

// The score file after the screen program ran its keys on the course.
std::string after_screen(const std::string& scores, const ScreenProgram& program, const std::vector<Keys>& steps) {
    LineCourse course(scores);
    MemoryConsole con;
    for (const Keys& step : steps) {
        for (int k : step.keys) con.keys({k});
        if (step.wait > 0) con.advance(step.wait);
    }
    RunResult result = run_program([&] { program(con); });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.status, 157);
    return course.scores();
}

// The score file after the line mode took its lines ("@N": a wait of N seconds).
std::string after_line_mode(const std::string& scores, const std::vector<std::string>& script) {
    LineCourse course(scores);
    for (const std::string& step : script) {
        if (step.size() > 1 && step[0] == '@') course.con.wait(std::stol(step.substr(1)));
        else course.con.lines({step});
    }
    EXPECT_EQ(course.run(), 157);
    EXPECT_EQ(course.con.steps_left(), 0u);
    return course.scores();
}

TEST(PlainScoreFile, TheSameAnswersGiveTheSameBytesAsTheScreens) {
    const int esc = key::esc, space = key::space, enter = key::enter, f2 = key::f2, f3 = key::f3;
    struct Case {
        const char* name;
        std::string scores;
        ScreenProgram screen;
        std::vector<Keys> keys;
        std::vector<std::string> lines;
    } cases[] = {
        {"test: answers, a skip, back and on", score_file("", 2700, "Ann", 0), test_mode,
         {{{space, 'c', 'h', 's', f3, enter, 'f', esc}}}, {"a", "", "c", "h", "s", "back", "n", "f", "q", "q"}},
        {"test: the last question and leaving there", score_file(given_answers(72), 900), test_mode,
         {{{space, 'f', 's', 'a', esc}}}, {"a", "", "f", "s", "a", "q", "q"}},
        {"test: the time runs out", score_file("12", 100), test_mode, {{{space, 'h'}, 150}, {{space}}},
         {"a", "", "h", "@150", "q"}},
        {"tutorial: two tries, wrong twice, right, leave", score_file("", 2700, "Ann", 0), tutorial_mode,
         {{{space, 'a', f2, f2, space, 'b', space, 'f', space, 'g', space, space, 'd', space, esc}}},
         {"c", "", "a", "hint", "b", "n", "f", "g", "n", "d", "n", "q", "q"}},
        {"tutorial: 85 answer characters kept", score_file(given_answers(74), 2700, "Ann", 0) + "1234567890", tutorial_mode,
         {{{space, 'c', space}, 0}, {{esc}}}, {"c", "", "c", "n", "q"}},
        {"name entry", score_file(given_answers(30), 1200), name_entry, {{{'y', 'A', 'n', 'n', ' ', 'L', 'e', 'e', enter}}},
         {"e", "y", "Ann Lee", "q"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string screen = after_screen(c.scores, c.screen, c.keys);
        EXPECT_NE(screen, c.scores);
        EXPECT_EQ(after_line_mode(c.scores, c.lines), screen);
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
