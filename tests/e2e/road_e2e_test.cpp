// A student's first road through the menus, with the real programs on a
// pseudo-terminal: a name is entered, prepmain shows its title and menu, the
// name is changed from the menu, the skill builder menu is opened and left.
#include <gtest/gtest.h>

#include <string>

#include "clean_exit.h"
#include "pty_screen.h"

namespace zel::e2e {
namespace {

const char* const road_programs[] = {"prepmain", "prepmenu", "prepname", "prepskil"};

const std::string road_help =
    "  2" + std::string(24, ' ') + "  2\n"
    "Help of the road test\n";

std::string fresh_scores(const std::string& name) {
    return name + "\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0');
}

// A course folder holding the menu programs and the menu help, and no score
// file: the first program to run is the one that creates it.
struct RoadCourse {
    TempFolder folder;
    RoadCourse() {
        for (const char* program : road_programs)
            folder.copy_program(std::string(ZEL_BIN_DIR) + "/" + program, program);
        folder.write("menu1.hlp", dos_lines(road_help));
    }
    PtyOptions options() const {
        PtyOptions o;
        o.cwd = folder.path().string();
        o.env = {"NO_COLOR=1"};   // no colours: the logo is skipped
        return o;
    }
};

// Answers prepname's questions with `name`.
void enter_name(PtyScreen& pty, const std::string& name) {
    ASSERT_TRUE(pty.wait_for_text("Clear score file : No")) << pty.screen_text();
    pty.send("y");
    ASSERT_TRUE(pty.wait_for_text("Enter Student Name:")) << pty.screen_text();
    pty.send(name);
    pty.send(Key::enter);
}

TEST(Road, NameMenuNameAgainSkillBuilderAndBack) {
    RoadCourse course;
    {
        PtyScreen pty(course.folder.file("prepname"), {}, course.options());
        enter_name(pty, "Ann Lee");
        expect_clean_exit(pty, 157);
        EXPECT_EQ(course.folder.read("se_zel.dat"), fresh_scores("Ann Lee"));
    }

    PtyScreen pty(course.folder.file("prepmain"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
    EXPECT_FALSE(pty.contains("ERROR"));   // there is no logo file: it was not looked for
    pty.send(" ");
    ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
    ASSERT_TRUE(pty.wait_for_text("STUDENT: Ann Lee")) << pty.screen_text();
    EXPECT_TRUE(pty.wait_for_text("STATUS:  No options in progress"));
    EXPECT_TRUE(pty.wait_for_text("E.  Enter Name \\ Clear Score File"));

    pty.send("e");
    enter_name(pty, "Bo Li");
    ASSERT_TRUE(pty.wait_for_text("STUDENT: Bo Li")) << pty.screen_text();
    EXPECT_EQ(course.folder.read("se_zel.dat"), fresh_scores("Bo Li"));

    pty.send("f");
    ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH SKILL BUILDER MENU")) << pty.screen_text();
    EXPECT_TRUE(pty.wait_for_text("F.  STYLE"));

    // Back in the main menu as prepmenu: no title screen, the short option E.
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("E.  Clear Score File")) << pty.screen_text();
    EXPECT_TRUE(pty.wait_for_text("STUDENT: Bo Li"));
    pty.wait_quiet();
    EXPECT_FALSE(pty.contains("SPACE BAR"));

    pty.send(Key::esc);
    expect_clean_exit(pty, 157);
}

// Names with accented letters, typed as a terminal sends them: on a UTF-8
// terminal each letter of code page 437 is kept as its one code page byte
// and shown again as itself.
TEST(Road, AccentedLettersOfANameTypedOnAUtf8Terminal) {
    RoadCourse course;
    {
        PtyScreen pty(course.folder.file("prepname"), {}, course.options());
        ASSERT_TRUE(pty.wait_for_text("Clear score file : No")) << pty.screen_text();
        pty.send("y");
        ASSERT_TRUE(pty.wait_for_text("Enter Student Name:")) << pty.screen_text();
        pty.send("Zo\u00EB M\u00FCller-\u00C5s");
        EXPECT_TRUE(pty.wait_for_text("Enter Student Name: Zo\u00EB M\u00FCller-\u00C5s")) << pty.screen_text();
        pty.send(Key::enter);
        ExitInfo end = pty.wait_exit();
        EXPECT_TRUE(end.exited);
        EXPECT_EQ(course.folder.read("se_zel.dat"), fresh_scores("Zo\x89 M\x81ller-\x8Fs"));
    }
    PtyScreen pty(course.folder.file("prepmain"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("<SPACE BAR> CONTINUE")) << pty.screen_text();
    pty.send(" ");
    EXPECT_TRUE(pty.wait_for_text("STUDENT: Zo\u00EB M\u00FCller-\u00C5s")) << pty.screen_text();
    pty.send(Key::esc);
    EXPECT_TRUE(pty.wait_exit().exited);
}

}  // namespace
}  // namespace zel::e2e
