/*
 * Runs the skill menu on a console held in memory and checks what it draws and which programs it
 * launches. Each test sets up a course folder, queues keys, calls `prepskil_main` through
 * `run_skill_menu`, then reads the screen or turns the recorded launches into text with
 * `launch_list`. When the queued keys run out, the run returns with `exited` false and the last
 * screen stays readable. Tests of a launch therefore add Esc to get a complete run, while tests of
 * a screen leave it out. Hooks on the console stand in for the launched programs and can report a
 * failure.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "course_folder.h"
#include "memory_console.h"
#include "menu_fixtures.h"
#include "program_run.h"
#include "screen.h"
#include "skill_menu.h"

namespace zel {
namespace {

using testing::CourseFolder;
using testing::launch_list;
using testing::run_program;
using testing::shows;

// Screen row of topic A-F; the "X" stands at column 25.
int topic_row(int topic) { return 4 + 2 * topic; }

// Drawn from column 23, so index 2 of a line is the bracket's inside, column 25. The brackets are
// blank here; a test puts the "X" in itself.
const char* const topic_lines[] = {
    " [ ] A.  PUNCTUATION",  " [ ] B.  GRAMMAR / USAGE", " [ ] C.  SENTENCE STRUCTURE",
    " [ ] D.  STRATEGY",     " [ ] E.  ORGANIZATION",    " [ ] F.  STYLE",
};

// The launch each topic makes, in topic order.
const char* const topic_launches[] = {
    "spawn prepsk1.exe exec 1 3 4\n", "spawn prepsk1.exe exec 2 5 6\n",
    "spawn prepsk1.exe exec 3 7 8\n", "spawn prepsk3.exe exec 4 1 2\n",
    "spawn prepsk2.exe exec 5 11 12\n", "spawn prepsk1.exe exec 6 9 10\n",
};
// The launch that Esc makes. It follows a topic's spawn line whenever a run ends with Esc.
const char* const back_to_menu = "exec prepmenu.exe prepmenu.exe execl two\n";

// A course folder holding only the help file: the skill menu reads no score file.
struct SkillCourse {
    CourseFolder folder;
    SkillCourse() { folder.write_dos("menu1.hlp", testing::menu_help_text); }
};

testing::RunResult run_skill_menu(MemoryConsole& con) {
    return run_program([&] { prepskil_main(con, 0, nullptr); });
}

TEST(SkillMenu, ShowsTheSixTopicsWithTheHighlightOnA) {
    SkillCourse course;
    MemoryConsole con;
    EXPECT_FALSE(run_skill_menu(con).exited);
    EXPECT_EQ(con.text(0, 23, 32), " ZEL ENGLISH SKILL BUILDER MENU ");
    for (int topic = 0; topic < 6; ++topic) {
        std::string line = topic_lines[topic];
        if (topic == 0) line[2] = 'X';
        EXPECT_TRUE(shows(con, topic_row(topic), 23, line));
        // Column 27 is the topic letter. It stays normal on the highlighted row too; the
        // highlight's colour is checked on the "X" alone.
        EXPECT_EQ(con.attr_at(topic_row(topic), 27), attr::normal);
    }
    EXPECT_EQ(con.attr_at(topic_row(0), 25), attr::cyan);
    EXPECT_TRUE(shows(con, 23, 1, " <ESC> EXIT :  <F1>  HELP"));
    // 80 columns: a frame bar, 77 blanks, a bar at column 78 and a blank last column.
    EXPECT_EQ(con.row_text(22), "\xB3" + std::string(77, ' ') + "\xB3 ");   // the blank prompt line
}

TEST(SkillMenu, EachLetterStartsItsExerciseWithItsArgumentsAtOnce) {
    for (int topic = 0; topic < 6; ++topic) {
        for (char letter : {static_cast<char>('a' + topic), static_cast<char>('A' + topic)}) {
            SCOPED_TRACE(std::string("letter ") + letter);
            SkillCourse course;
            MemoryConsole con;
            // No Enter is queued, so the letter alone must launch. Esc then leaves the menu that
            // has come back after the exercise, which adds the second launch.
            con.type(std::string(1, letter)).keys({key::esc});
            EXPECT_EQ(run_skill_menu(con).status, 0);
            EXPECT_EQ(launch_list(con.launches), std::string(topic_launches[topic]) + back_to_menu);
        }
    }
}

// Topics count from 0 for A to 5 for F. Down, Up, Up goes 0, 1, 0, 5, so Enter starts F.
TEST(SkillMenu, EnterSpaceAndArrowsMoveTheHighlightWithWrapAround) {
    struct Case {
        std::vector<int> keys;
        int chosen;
    } cases[] = {
        {{key::enter}, 0},
        {{key::up, key::enter}, 5},                    // Up on A goes to F
        {{key::up, key::space, key::enter}, 0},        // Space on F goes to A
        {{key::down, key::down, key::enter}, 2},
        {{key::space, key::space, key::space, key::enter}, 3},
        {{key::down, key::up, key::up, key::enter}, 5},
        // Keys with no meaning here leave the highlight where it is.
        {{key::down, key_for_char('x'), key::tab, key::left, key::right, key::f2, key::enter}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expecting topic " + std::to_string(c.chosen));
        SkillCourse course;
        MemoryConsole con;
        // Keys add up in the console's queue, so the Esc below comes after the whole case.
        for (int k : c.keys) con.keys({k});
        con.keys({key::esc});
        run_skill_menu(con);
        EXPECT_EQ(launch_list(con.launches), std::string(topic_launches[c.chosen]) + back_to_menu);
    }
}

TEST(SkillMenu, AfterAnyExerciseTheMenuComesBackWithTheHighlightOnA) {
    for (int child_status : {0, 1, 99, 157}) {
        SCOPED_TRACE("child status " + std::to_string(child_status));
        SkillCourse course;
        MemoryConsole con;
        std::vector<std::string> screens_at_launch;
        // The screen has to be taken inside the hook: the menu draws itself again once the spawn
        // returns, and the blank screen would be lost.
        con.on_spawn = [&](const Launch&) {
            screens_at_launch.push_back(con.screen_text());
            return LaunchResult{child_status, 0};
        };
        // Without Esc the run stops at the redrawn menu, so only the spawn is in the launch list.
        // The highlight has left C, where it stood at Enter.
        con.keys({key::down, key::down, key::enter});
        EXPECT_FALSE(run_skill_menu(con).exited);
        EXPECT_EQ(launch_list(con.launches), topic_launches[2]);
        EXPECT_EQ(screens_at_launch, std::vector<std::string>{testing::blank_screen_text()});
        EXPECT_EQ(con.text(topic_row(0), 24, 3), "[X]");
        EXPECT_EQ(con.text(topic_row(2), 24, 3), "[ ]");
        EXPECT_TRUE(shows(con, 0, 23, " ZEL ENGLISH SKILL BUILDER MENU"));
    }
}

TEST(SkillMenu, F1ShowsTheHelpPageAndComesBackToTheSameTopic) {
    SkillCourse course;
    {
        MemoryConsole con;
        con.keys({key::down, key::f1});
        run_skill_menu(con);
        EXPECT_TRUE(shows(con, 4, 8, "Menu help, first line"));
    }
    {
        MemoryConsole con;
        // Space is used up by closing the help page. Had it reached the menu, the highlight would
        // have moved on and Enter would have started C instead of B.
        con.keys({key::down, key::f1, key::space, key::enter, key::esc});
        run_skill_menu(con);
        EXPECT_EQ(con.screen_text().find("Menu help"), std::string::npos);
        EXPECT_EQ(launch_list(con.launches), std::string(topic_launches[1]) + back_to_menu);
    }
}

TEST(SkillMenu, EscClearsTheScreenAndReplacesItselfWithTheMenuWithoutTitle) {
    SkillCourse course;
    MemoryConsole con;
    std::string screen_at_exec;
    con.on_exec = [&](const Launch&) {
        screen_at_exec = con.screen_text();
        return 0;
    };
    con.keys({key::esc});
    EXPECT_EQ(run_skill_menu(con).status, 0);
    EXPECT_EQ(launch_list(con.launches), back_to_menu);
    EXPECT_EQ(screen_at_exec, testing::blank_screen_text());
}

TEST(SkillMenu, ARefusedExecOfTheMenuEndsWith157) {
    SkillCourse course;
    MemoryConsole con;
    // A hook result other than 0 is the error number of an exec that failed. This ends with 157
    // and no text, unlike a failed spawn.
    con.on_exec = [](const Launch&) { return ENOENT; };
    con.keys({key::esc});
    testing::RunResult r = run_skill_menu(con);
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(r.after_exit_text, "");
}

TEST(SkillMenu, AFailedSpawnFillsTheScreenWithTheSystemMessage) {
    SkillCourse course;
    MemoryConsole con;
    con.on_spawn = [](const Launch&) { return LaunchResult{-1, ENOENT}; };
    // No Esc is needed: the failed spawn ends the program by itself with status 99.
    con.type("e");
    testing::RunResult r = run_skill_menu(con);
    EXPECT_EQ(r.status, 99);
    const std::string message = "No such file or directory";
    for (int row = 0; row < 25; ++row) EXPECT_TRUE(shows(con, row, 0, message)) << row;
    EXPECT_EQ(testing::first_line(r.after_exit_text), message);
}

TEST(SkillMenu, AMissingHelpFileEndsWithHelpFile) {
    // A bare folder instead of `SkillCourse`, so menu1.hlp is absent. No keys are queued, as the
    // program ends before it needs one.
    CourseFolder folder;
    MemoryConsole con;
    testing::RunResult r = run_skill_menu(con);
    EXPECT_EQ(r.status, 99);
    EXPECT_EQ(testing::first_line(r.after_exit_text), "ERROR : can't open file HELP_FILE");
}

}  // namespace
}  // namespace zel
