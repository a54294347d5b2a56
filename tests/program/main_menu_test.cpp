/*
 * Runs the main menu on an in-memory console and checks the screen, the colours, the programs it
 * launches and the status it ends with. A test first writes the score file and the help file into
 * a course folder, then scripts keys or launch hooks on the console, and calls the menu last,
 * because the menu reads both at run time. The status number in the score file decides which
 * options are offered and which one starts highlighted. When the scripted keys run out before Esc,
 * the run returns with `exited` false and the last screen stays on the console for checking.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "course_folder.h"
#include "main_menu.h"
#include "memory_console.h"
#include "menu_fixtures.h"
#include "program_run.h"
#include "screen.h"

namespace zel {
namespace {

using testing::CourseFolder;
using testing::launch_list;
using testing::run_program;
using testing::score_file_with;
using testing::shows;
using testing::write_menu_course;

// Screen rows of options A-F. Each line is " ** A.  ..." from column 23; an
// offered option has "[ ]" over the "** " (columns 24-26), the "X" at 25.
int option_row(int option) { return 6 + 2 * option; }

// The index is the letter minus 'a', the same number option_row and program_of_letter take, so the
// order here must match both.
const char* const option_texts[] = {
    "A.  Test Mode", "B.  Explanation Mode", "C.  Tutorial Mode",
    "D.  Score & Analysis", "E.  Clear Score File", "F.  Skill Builder Exercises",
};

const char* const program_of_letter[] = {
    "preptest.exe", "prepexpl.exe", "preptutr.exe", "prepscor.exe", "prepname.exe", "prepskil.exe",
};

// Builds the text launch_list gives for one launch. For example 'c' is option 2 and gives "spawn
// preptutr.exe exec", while 'f' replaces the menu through exec and so has a different form. The
// newline belongs to the result, because several launches are compared as joined lines.
std::string expected_launch(char letter) {
    int option = letter - 'a';
    if (option == 5) return "exec prepskil.exe prepskil.exe execl two\n";
    return std::string("spawn ") + program_of_letter[option] + " exec\n";
}

// The console is passed by reference, so its screen and launch list outlive the run, while the
// exit status and any text printed after the exit come back in the result.
testing::RunResult run_menu(MemoryConsole& con) {
    return run_program([&] { prepmenu_main(con, 0, nullptr); });
}

// One expected menu for a status number. The first letter in `offered` is also the option
// highlighted at the start: "bdef" means B carries the X.
struct StatusLayout {
    int status;
    const char* text;
    const char* offered;   // letters, in screen order
};

// Two tests walk this table, so a new row is checked both for its drawing and for its response to
// the six letters.
const StatusLayout status_layouts[] = {
    {0, "No options in progress", "acef"},
    {1, "Test Mode in progress", "aef"},
    {4, "Test Mode completed", "bdef"},
    {5, "Tutorial Mode in progress", "cef"},
    {8, "Tutorial Mode completed", "bdef"},
    {3, " ", "ef"},    // never written by the system: the options always offered
    {12, " ", "ef"},
};

// No keys are scripted, so the run stops at the menu's first wait for a key with the freshly drawn
// screen intact.
TEST(MainMenu, EachStatusShowsItsTextAndMarksTheOptionsItOffers) {
    for (const StatusLayout& s : status_layouts) {
        SCOPED_TRACE("status " + std::to_string(s.status));
        CourseFolder folder;
        write_menu_course(folder, score_file_with("Ann Lee", s.status));
        MemoryConsole con;
        EXPECT_FALSE(run_menu(con).exited);

        EXPECT_EQ(con.text(0, 25, 28), " ZEL ENGLISH MENU : TEST #2 ");
        EXPECT_EQ(con.char_at(0, 0), static_cast<char>(218));
        EXPECT_EQ(con.text(2, 1, 9), "STATUS:  ");
        EXPECT_TRUE(shows(con, 2, 10, s.text));
        // The label "STATUS:  " is 9 characters from column 1, so the coloured value starts at
        // column 10. The student line has the same layout.
        EXPECT_EQ(con.attr_at(2, 10), attr::cyan);
        EXPECT_TRUE(shows(con, 4, 1, "STUDENT: Ann Lee"));
        EXPECT_EQ(con.attr_at(4, 10), attr::cyan);
        EXPECT_EQ(con.attr_at(4, 1), attr::normal);

        const std::string offered = s.offered;
        const int highlighted = offered[0] - 'a';
        for (int option = 0; option < 6; ++option) {
            SCOPED_TRACE(option_texts[option]);
            bool is_offered = offered.find(static_cast<char>('a' + option)) != std::string::npos;
            // All three marks are 3 characters wide. With the leading space at column 23, the
            // option text therefore starts at column 27 whether or not the option is offered.
            std::string mark = !is_offered ? "** " : option == highlighted ? "[X]" : "[ ]";
            std::string line = " " + mark + option_texts[option];
            EXPECT_TRUE(shows(con, option_row(option), 23, line));
            EXPECT_EQ(con.attr_at(option_row(option), 27), attr::normal);
        }
        EXPECT_EQ(con.attr_at(option_row(highlighted), 25), attr::cyan);
        EXPECT_EQ(con.text(23, 1, 30), " <ESC> EXIT :  <F1> HELP      ");
    }
}

// A name is data: "@" is shown as typed, and the options after it keep their look.
TEST(MainMenu, ANameWithMarkupCharactersIsShownAsTyped) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Kim@Home", 0));
    MemoryConsole con;
    EXPECT_FALSE(run_menu(con).exited);
    EXPECT_TRUE(shows(con, 4, 1, "STUDENT: Kim@Home"));
    // The name starts at column 10, so column 13 holds the "@" itself.
    EXPECT_EQ(con.attr_at(4, 13), attr::cyan);
    for (int option = 0; option < 6; ++option) EXPECT_EQ(con.attr_at(option_row(option), 27), attr::normal);
}

TEST(MainMenu, AnOfferedLetterStartsItsProgramAtOnceOthersAreIgnored) {
    for (const StatusLayout& s : status_layouts) {
        for (char letter : std::string("abcdef")) {
            SCOPED_TRACE("status " + std::to_string(s.status) + " letter " + letter);
            CourseFolder folder;
            write_menu_course(folder, score_file_with("Ann", s.status));
            MemoryConsole con;
            // Esc follows the letter so that the menu ends both when the letter is ignored and
            // when a spawned child has returned.
            con.keys({key_for_char(static_cast<unsigned char>(letter)), key::esc});
            testing::RunResult r = run_menu(con);
            bool is_offered = std::string(s.offered).find(letter) != std::string::npos;
            EXPECT_EQ(launch_list(con.launches), is_offered ? expected_launch(letter) : "");
            // The exec of the skill builder ends the menu; Esc ends every other road.
            EXPECT_EQ(r.status, is_offered && letter == 'f' ? 0 : 157);
        }
    }
}

TEST(MainMenu, CapitalLettersChooseLikeSmallOnes) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    MemoryConsole con;
    // Status 0 offers A, C, E and F. B is therefore ignored and C launches, which leaves a single
    // line in the launch list.
    con.type("BC").keys({key::esc});
    EXPECT_EQ(run_menu(con).status, 157);
    EXPECT_EQ(launch_list(con.launches), "spawn preptutr.exe exec\n");
}

TEST(MainMenu, EnterSpaceAndArrowsMoveTheHighlightWithWrapAround) {
    struct Case {
        int status;
        std::vector<int> keys;
        char chosen;
    } cases[] = {
        {4, {key::enter}, 'b'},                                  // starts on the first offered option
        {4, {key::up, key::enter}, 'f'},                         // Up from B goes to F
        {4, {key::up, key::space, key::enter}, 'b'},             // Space from F goes to B
        {4, {key::space, key::enter}, 'd'},
        {4, {key::down, key::down, key::enter}, 'e'},
        {4, {key::down, key::down, key::down, key::down, key::enter}, 'b'},
        {4, {key::down, key::up, key::enter}, 'b'},
        {0, {key::up, key::up, key::enter}, 'e'},
        {1, {key::space, key::space, key::space, key::space, key::enter}, 'e'},
        // Keys with no meaning here leave the highlight where it is.
        {0, {key::down, key_for_char('x'), key::tab, key::f2, key::left, key::right, key::home, key::enter}, 'c'},
    };
    // The highlight moves through offered options only and wraps at both ends. With status 4, four
    // Downs go B, D, E, F, B; with status 1, four Spaces go A, E, F, A, E.
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status) + ", expecting " + c.chosen);
        CourseFolder folder;
        write_menu_course(folder, score_file_with("Ann", c.status));
        MemoryConsole con;
        for (int k : c.keys) con.keys({k});
        // Esc ends the menu after a spawned child returns. In the case that chooses F, the exec
        // ends the run before this key is needed.
        con.keys({key::esc});
        run_menu(con);
        EXPECT_EQ(launch_list(con.launches), expected_launch(c.chosen));
    }
}

TEST(MainMenu, TheXFollowsTheHighlight) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 4));
    MemoryConsole con;
    // Status 4 starts on B, and Up wraps to F. The keys end there, so the checks see both the new
    // X and the old option put back to its plain mark.
    con.keys({key::up});
    run_menu(con);
    EXPECT_EQ(con.text(option_row(5), 24, 3), "[X]");
    EXPECT_EQ(con.attr_at(option_row(5), 25), attr::cyan);
    EXPECT_EQ(con.text(option_row(1), 24, 3), "[ ]");
    EXPECT_EQ(con.attr_at(option_row(1), 25), attr::normal);
}

TEST(MainMenu, F1ShowsTheHelpPageAndComesBackToTheSameOption) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    {
        MemoryConsole con;
        // The keys run out while the help is open, which leaves its page on the screen.
        con.keys({key::down, key::f1});
        run_menu(con);
        EXPECT_TRUE(shows(con, 4, 8, "Menu help, first line"));
        EXPECT_TRUE(shows(con, 5, 8, "Menu help, second line"));
        EXPECT_EQ(con.char_at(3, 7), static_cast<char>(218));
    }
    {
        MemoryConsole con;
        // Enter inside the help must neither close it nor reach the menu, where it would launch C;
        // the empty launch list below checks this.
        con.keys({key::down, key::f1, key::enter, key::space});   // only Space closes the help
        run_menu(con);
        EXPECT_EQ(con.screen_text().find("Menu help"), std::string::npos);
        EXPECT_TRUE(shows(con, 4, 1, "STUDENT: Ann"));
        EXPECT_TRUE(shows(con, option_row(2), 23, " [X]C.  Tutorial Mode"));
        EXPECT_EQ(con.text(option_row(0), 23, 4), " [ ]");
        EXPECT_TRUE(con.launches.empty());
    }
    {
        MemoryConsole con;
        // Here Enter comes after the help has closed, so it launches C, the option highlighted
        // before F1.
        con.keys({key::down, key::f1, key::space, key::enter, key::esc});
        run_menu(con);
        EXPECT_EQ(launch_list(con.launches), "spawn preptutr.exe exec\n");
    }
}

TEST(MainMenu, ChildrenStartOnABlankScreen) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    MemoryConsole con;
    std::vector<std::string> screens;
    // The screen is copied inside the hooks because the menu draws itself again after a spawned
    // child returns. By the end of the run, the state at launch would be lost.
    con.on_spawn = [&](const Launch&) {
        screens.push_back(con.screen_text());
        return LaunchResult{157, 0};
    };
    con.on_exec = [&](const Launch&) {
        screens.push_back(con.screen_text());
        return 0;
    };
    con.type("af");
    EXPECT_EQ(run_menu(con).status, 0);
    EXPECT_EQ(launch_list(con.launches),
              "spawn preptest.exe exec\nexec prepskil.exe prepskil.exe execl two\n");
    EXPECT_EQ(screens, std::vector<std::string>(2, testing::blank_screen_text()));
}

TEST(MainMenu, ARefusedExecOfTheSkillBuilderEndsWith99AndNoMessage) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    MemoryConsole con;
    // The hook returns an error number for a refused exec, where 0 stands for success.
    con.on_exec = [](const Launch&) { return ENOENT; };
    con.type("f");
    testing::RunResult r = run_menu(con);
    EXPECT_EQ(r.status, 99);
    EXPECT_EQ(r.after_exit_text, "");
}

TEST(MainMenu, AFailedSpawnFillsTheScreenWithTheSystemMessage) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    MemoryConsole con;
    // A spawn result of -1 marks failure, and the second value is the error number whose system
    // message is expected below.
    con.on_spawn = [](const Launch&) { return LaunchResult{-1, ENOENT}; };
    con.type("c");
    testing::RunResult r = run_menu(con);
    EXPECT_EQ(r.status, 99);
    const std::string message = "No such file or directory";
    std::string expected_text;
    for (int row = 0; row < 25; ++row) {
        // The message has 25 characters, so 55 blanks fill the 80-column row. The text after the
        // exit repeats it 25 times without that padding.
        EXPECT_EQ(con.row_text(row), message + std::string(80 - message.size(), ' ')) << row;
        expected_text += message + "\n";
    }
    EXPECT_EQ(r.after_exit_text, expected_text);
}

TEST(MainMenu, AfterEveryChildTheMenuIsDrawnFromTheScoreFileAgain) {
    for (int child_status : {0, 1, 99, 157, 168}) {
        SCOPED_TRACE("child status " + std::to_string(child_status));
        CourseFolder folder;
        write_menu_course(folder, score_file_with("Ann", 0));
        MemoryConsole con;
        // The hook rewrites the score file during the run, as a child program could. The child
        // statuses in the loop differ, but the expected screen does not.
        con.on_spawn = [&](const Launch&) {
            folder.write("se_zel.dat", score_file_with("Bob Ray", 4));
            return LaunchResult{child_status, 0};
        };
        con.type("e");
        EXPECT_FALSE(run_menu(con).exited);
        EXPECT_TRUE(shows(con, 2, 10, "Test Mode completed"));
        EXPECT_TRUE(shows(con, 4, 10, "Bob Ray"));
        EXPECT_EQ(con.text(option_row(0), 24, 3), "** ");
        // The highlight does not stay on E, the option just used; it moves to B, the first option
        // offered by the new status 4.
        EXPECT_EQ(con.text(option_row(1), 24, 3), "[X]");
        EXPECT_EQ(con.text(option_row(3), 24, 3), "[ ]");
    }
}

TEST(MainMenu, NumberLinesMissingAfterAChildKeepTheValuesOfThePassBefore) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 4));
    MemoryConsole con;
    con.on_spawn = [&](const Launch&) {
        // The new file holds a name and no number lines. The name changes to Bob, while the status
        // stays 4 from the earlier pass, so B is still offered and highlighted.
        folder.write("se_zel.dat", "Bob\r\n");
        return LaunchResult{157, 0};
    };
    con.type("b");
    EXPECT_FALSE(run_menu(con).exited);
    EXPECT_TRUE(shows(con, 2, 10, "Test Mode completed"));
    EXPECT_TRUE(shows(con, 4, 10, "Bob"));
    EXPECT_EQ(con.text(option_row(1), 24, 3), "[X]");
}

TEST(MainMenu, EscEndsWith157OnAClearedScreen) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 1));
    MemoryConsole con;
    con.keys({key::esc});
    EXPECT_EQ(run_menu(con).status, 157);
    EXPECT_EQ(con.screen_text(), testing::blank_screen_text());
}

TEST(MainMenu, MissingCourseFilesEndWithTheirFatalError) {
    struct Case {
        bool scores, help;
        const char* message;
    } cases[] = {
        {false, true, "ERROR : can't open file READ_SCORES"},
        {true, false, "ERROR : can't open file HELP_FILE"},
    };
    for (const Case& c : cases) {
        CourseFolder folder;
        // The files are written one by one because write_menu_course would create both, and each
        // case needs one of them absent.
        if (c.scores) folder.write("se_zel.dat", score_file_with("Ann", 0));
        if (c.help) folder.write_dos("menu1.hlp", testing::menu_help_text);
        MemoryConsole con;
        testing::RunResult r = run_menu(con);
        EXPECT_EQ(r.status, 99) << c.message;
        EXPECT_EQ(testing::first_line(r.after_exit_text), c.message);
    }
}

TEST(MainMenu, OnlyPrepmainNamesEnterNameInOptionE) {
    CourseFolder folder;
    write_menu_course(folder, score_file_with("Ann", 0));
    {
        MemoryConsole con;
        run_menu(con);
        EXPECT_TRUE(shows(con, option_row(4), 23, " [ ]E.  Clear Score File"));
    }
    {
        MemoryConsole con;
        con.graphics = false;
        // This Space is scripted for prepmain_main alone. Row E reads the same even if the menu
        // takes the key, since that would move the highlight from A to C.
        con.keys({key::space});
        run_program([&] { prepmain_main(con, 0, nullptr); });
        EXPECT_TRUE(shows(con, option_row(4), 23, " [ ]E.  Enter Name \\ Clear Score File"));
    }
}

TEST(MainMenu, PrepmenuNeverShowsTheLogo) {
    CourseFolder folder;   // no logo file: showing it would end with DISPLAY
    write_menu_course(folder, score_file_with("Ann", 0));
    MemoryConsole con;
    // With graphics on, the empty picture list cannot be put down to a console that is unable to
    // show pictures.
    con.graphics = true;
    EXPECT_FALSE(run_menu(con).exited);
    EXPECT_TRUE(con.pictures.empty());
    EXPECT_EQ(con.text(0, 25, 28), " ZEL ENGLISH MENU : TEST #2 ");
}

}  // namespace
}  // namespace zel
