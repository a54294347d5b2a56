// The skill drills with the real programs on a pseudo-terminal: from the
// main menu to the skill builder menu, each kind of drill started with its
// arguments, one question answered, back to the skill menu and the main menu.
#include <gtest/gtest.h>

#include <string>

#include "drill_course_files.h"
#include "course_on_disk.h"
#include "clean_exit.h"
#include "pty_screen.h"

namespace zel::e2e {
namespace {

using namespace zel::testing;

// Builds the folder before a test starts prepmenu: the five programs side by side, then the
// question files, passages, help texts and a score file. The folder is also the current folder of
// the run, from options().
struct DrillRoadCourse {
    TempFolder folder;
    DrillRoadCourse() {
        copy_programs(folder, ZEL_BIN_DIR, {"prepmenu", "prepskil", "prepsk1", "prepsk2", "prepsk3"});
        // A row gives the file number, its layout, the first question, how many there are, and the
        // topic: the first makes zeles03.dat with 15 questions from 1, and the next goes on at 16.
        struct File {
            int index;
            DrillLayout layout;
            int first, count, topic;
        } files[] = {
            {3, DrillLayout::hinted, 1, 15, 1},         {4, DrillLayout::hinted, 16, 15, 1},
            {1, DrillLayout::strategy, 1, 10, 4},       {2, DrillLayout::strategy, 11, 15, 4},
            {11, DrillLayout::organization, 1, 15, 5},  {12, DrillLayout::organization, 16, 15, 5},
        };
        for (const File& f : files) {
            char name[16];
            std::snprintf(name, sizeof name, "zeles%02d.dat", f.index);
            folder.write(name, dos_lines(drill_file_text(f.layout, f.first, f.count, f.topic)));
        }
        // The passage numbers stay below 10, so a fixed "0" in the name is enough.
        for (int p = 1; p <= 9; ++p)
            folder.write("zeles0" + std::to_string(p) + ".pas", dos_lines(drill_passage_text(p)));
        folder.write("zel_ske.hlp", dos_lines(test_help_text()));
        write_menu_help(folder);
        folder.write("se_zel.dat", score_file("", 2700, "Ann", 0));
    }
    PtyOptions options() const { return in_folder(folder); }
};

// One run of prepmenu serves the three drills, so a drill that leaves the screen or the skill menu
// in a bad state also fails the next one.
TEST(DrillRoad, EachKindOfDrillFromTheSkillMenuAndBack) {
    DrillRoadCourse course;
    PtyScreen pty(course.folder.file("prepmenu"), {}, course.options());
    ASSERT_TRUE(pty.wait_for_text("No options in progress")) << pty.screen_text();
    pty.send("f");
    ASSERT_TRUE(pty.wait_for_text("SKILL BUILDER MENU")) << pty.screen_text();
    struct Drill {
        const char* letter;
        const char* topic;
        const char* title;      // of the explanation window after answering B
    } drills[] = {
        {"a", "PUNCTUATION", "BEST ANSWER B"},
        {"d", "STRATEGY", "MY CHOICE B : BEST CHOICE B"},
        {"e", "ORGANIZATION", "MY CHOICE B : BEST CHOICE B"},
    };
    for (const Drill& d : drills) {
        // The menu's title can be on the screen before the menu has finished drawing, so the key
        // waits until the output is quiet.
        pty.wait_quiet();
        pty.send(d.letter);
        ASSERT_TRUE(pty.wait_for_text("The instructions.")) << d.topic << "\n" << pty.screen_text();
        pty.send(" ");
        ASSERT_TRUE(pty.wait_for_text("Drill question 1.")) << d.topic << "\n" << pty.screen_text();
        EXPECT_TRUE(pty.contains(d.topic)) << pty.screen_text();
        pty.send("b");
        ASSERT_TRUE(pty.wait_for_text(d.title)) << d.topic << "\n" << pty.screen_text();
        // One Esc leaves the explanation and the drill together, straight to the skill menu, where
        // the loop sends its next letter.
        pty.send(Key::esc);
        ASSERT_TRUE(pty.wait_for_text("SKILL BUILDER MENU")) << d.topic << "\n" << pty.screen_text();
    }
    pty.wait_quiet();
    pty.send(Key::esc);
    ASSERT_TRUE(pty.wait_for_text("No options in progress")) << pty.screen_text();
    pty.wait_quiet();
    pty.send(Key::esc);
    // The status is -99 cut to one byte: 256 - 99 = 157.
    expect_clean_exit(pty, 157);
}

}  // namespace
}  // namespace zel::e2e
