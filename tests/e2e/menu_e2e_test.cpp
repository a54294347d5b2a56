// prepmenu on a pseudo-terminal with the stand-in child as "preptest": the
// menu hands the screen to its child and takes it back, reads the score file
// the child wrote, and gives the terminal back when it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "clean_exit.h"
#include "pty_screen.h"

namespace zel::e2e {
namespace {

// Put on the screen before prepmenu starts, in the place of a shell's last line. Seeing it again
// at the end shows that the former screen came back.
const char* const shell_prompt = "shell$ prepmenu";

// The fourth line decides what the menu shows: 0 gives "No options in progress", 1 gives "Test
// Mode in progress".
std::string scores(int status) {
    return "none\r\n2700\r\n2700\r\n" + std::to_string(status) + "\r\n99\r\n" + std::string(75, '0');
}

// A course folder that is also the bin folder: prepmenu, the stand-in as
// preptest, the menu help and a score file.
struct MenuCourse {
    TempFolder folder;
    MenuCourse() {
        folder.copy_program(std::string(ZEL_BIN_DIR) + "/prepmenu", "prepmenu");
        folder.copy_program(ZEL_STUB_PROGRAM, "preptest");
        // Takes the course's own menu help if the source folder has it, and otherwise writes a
        // one-page file, so the tests do not depend on it.
        std::filesystem::path help = std::filesystem::path(ZEL_SOURCE_DIR) / "course" / "menu1.hlp";
        if (std::filesystem::exists(help)) {
            std::filesystem::copy_file(help, folder.path() / "menu1.hlp");
        } else {
            folder.write("menu1.hlp", dos_lines("  2" + std::string(24, ' ') + "  2\nMenu help\n"));
        }
        folder.write("se_zel.dat", scores(0));
    }
    PtyOptions options() const {
        PtyOptions o;
        o.cwd = folder.path().string();
        o.shell_text = std::string(shell_prompt) + "\r\n";
        return o;
    }
};

TEST(MenuOnTerminal, TestModeChildRunsOnTheSameScreenAndItsStatusShows) {
    MenuCourse course;
    // What Test Mode does when left with Esc: status 1 written, exit -99.
    course.folder.write("preptest.stub", "show PREPTEST STAND-IN\n"
                                         "write se_zel.dat none\\r\\n2700\\r\\n2700\\r\\n1\\r\\n99\\r\\n" +
                                             std::string(75, '0') + "\nwait_key\nexit 157\n");
    PtyScreen pty(course.folder.file("prepmenu"), {"prepmenu"}, course.options());
    ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_TRUE(pty.contains("STUDENT: none"));
    EXPECT_TRUE(pty.alt_screen());

    pty.send("a");
    ASSERT_TRUE(pty.wait_for_text("PRESS A KEY")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_TRUE(pty.contains("STUB CHILD preptest"));
    // The child has to know that it runs inside the menu's screen, or it would set up and give
    // back the terminal by itself.
    EXPECT_TRUE(pty.contains("ROLE nested"));
    EXPECT_FALSE(pty.contains("ZEL ENGLISH MENU"));
    // Still one entry and no exit: the child draws on the alternate screen that the menu opened.
    EXPECT_EQ(pty.alt_screen_entries(), 1);
    EXPECT_EQ(pty.alt_screen_exits(), 0);
    EXPECT_EQ(course.folder.read("stub_calls.log").rfind("preptest:", 0), 0u) << course.folder.read("stub_calls.log");
    EXPECT_EQ(course.folder.read("se_zel.dat"), scores(1));

    pty.send(" ");
    // The new status comes from the file the child wrote, so the menu must read it again after the
    // child ends.
    ASSERT_TRUE(pty.wait_for_text("STATUS:  Test Mode in progress")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_TRUE(pty.contains("ZEL ENGLISH MENU : TEST #2"));
    EXPECT_FALSE(pty.contains("STUB")) << pty.screen_text();
    EXPECT_EQ(pty.row_cp437(0).substr(0, 2), "\xDA\xC4");   // the menu's frame is back whole
    EXPECT_EQ(pty.alt_screen_exits(), 0);

    pty.send(Key::esc);
    expect_clean_exit(pty, 157);
    // The alternate screen is left once, at the very end, which brings the shell's line back and
    // takes the menu away.
    EXPECT_EQ(pty.alt_screen_exits(), 1);
    EXPECT_TRUE(pty.contains(shell_prompt)) << pty.screen_text();
    EXPECT_FALSE(pty.contains("ZEL ENGLISH MENU")) << pty.screen_text();
}

// A child that dies by a crash has written no scores, so the menu must come back with its old
// status and still end in the regular way.
TEST(MenuOnTerminal, ChildThatCrashesGivesTheMenuBack) {
    MenuCourse course;
    course.folder.write("preptest.stub", "crash\n");
    PtyScreen pty(course.folder.file("prepmenu"), {"prepmenu"}, course.options());
    ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress")) << pty.screen_text();
    pty.send("a");
    // The menu's title is on the screen before the child starts, so waiting for it alone could
    // succeed too early. The log shows that the child has run.
    ASSERT_TRUE(pty.wait_until([&] { return course.folder.exists("stub_calls.log"); })) << pty.screen_text();
    ASSERT_TRUE(pty.wait_for_text("ZEL ENGLISH MENU : TEST #2")) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_TRUE(pty.contains("STATUS:  No options in progress"));
    EXPECT_FALSE(pty.contains("STUB")) << pty.screen_text();
    pty.send(Key::esc);
    EXPECT_EQ(pty.wait_exit().status, 157);
    EXPECT_EQ(pty.terminal_problems(), "");
}

// No key is sent: prepmenu must end by itself with 99. The message has to stand on the normal
// screen, because text on the alternate screen would vanish with it.
TEST(MenuOnTerminal, MissingScoreFileEndsWithTheErrorReadableAfterwards) {
    MenuCourse course;
    std::filesystem::remove(course.folder.path() / "se_zel.dat");
    PtyScreen pty(course.folder.file("prepmenu"), {"prepmenu"}, course.options());
    ExitInfo end = pty.wait_exit();
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 99);
    EXPECT_TRUE(pty.contains("ERROR : can't open file READ_SCORES")) << pty.screen_text();
    EXPECT_EQ(pty.terminal_problems(), "");
    EXPECT_FALSE(pty.alt_screen());
}

TEST(MenuOnTerminal, WithoutAnAlternateScreenTheMenuIsClearedOnTheWayOut) {
    MenuCourse course;
    PtyOptions options = course.options();
    // A vt100 has no second screen to switch to, so the menu must wipe its own text and frame and
    // leave the cursor on the top row.
    options.term = "vt100";
    PtyScreen pty(course.folder.file("prepmenu"), {}, options);
    ASSERT_TRUE(pty.wait_for_text("STATUS:  No options in progress")) << pty.screen_text();
    pty.send(Key::esc);
    ExitInfo end = pty.wait_exit();
    EXPECT_EQ(end.status, 157);
    EXPECT_FALSE(pty.contains("ZEL ENGLISH MENU")) << pty.screen_text();
    EXPECT_FALSE(pty.contains("\u2500")) << "no frame line left: " << pty.screen_text();   // ─
    EXPECT_EQ(pty.cursor_row(), 0);
    EXPECT_EQ(pty.terminal_problems(), "");
}

}  // namespace
}  // namespace zel::e2e
