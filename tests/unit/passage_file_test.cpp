/*
 * These tests write small passage files into a course folder, load them through the screen and
 * check what ends up in the numbered slots of the buffer. The fixture keeps one buffer for the
 * whole of a test, so a second load works on the slots the first one filled, and several checks
 * depend on that. Failed loads are caught as the text of the fatal message.
 */
#include <gtest/gtest.h>

#include "course_files.h"
#include "course_folder.h"
#include "memory_console.h"
#include "program_run.h"
#include "passage_file.h"

namespace zel {
namespace {

using testing::CourseFolder;

struct PassageFile : ::testing::Test {
    CourseFolder folder;
    // Must stay above the screen: members are built in declaration order and the screen takes this
    // console.
    MemoryConsole con;
    Screen s{con};
    PassageBuffer buffer;

    std::string fatal_line(const char* name) {
        return testing::fatal_line([&] { load_passage_file(s, buffer, name); });
    }
};

TEST_F(PassageFile, LineOneGivesTheCountAndLongLinesAreSplitAt71) {
    std::string text = "38 THE TITLE\n";
    for (int i = 2; i <= 39; ++i) text += i == 5 ? std::string(75, 'w') + "\n" : "line " + std::to_string(i) + "\n";
    folder.write_dos("p.p1", text);
    load_passage_file(s, buffer, "p.p1");
    EXPECT_EQ(passage_line_count(buffer), 38);
    EXPECT_EQ(buffer.lines[1], "38 THE TITLE\n");
    EXPECT_EQ(buffer.lines[5], std::string(71, 'w'));
    EXPECT_EQ(buffer.lines[6], "wwww\n");
    EXPECT_EQ(buffer.lines[7], "line 6\n");
}

TEST_F(PassageFile, AShorterPassageLeavesTheLaterSlotsAndLinesPast79AreIgnored) {
    std::string text = "90\n";
    for (int i = 2; i <= 91; ++i) text += "old " + std::to_string(i) + "\n";
    folder.write_dos("long.p1", text);
    load_passage_file(s, buffer, "long.p1");
    EXPECT_EQ(buffer.lines[79], "old 79\n");

    folder.write_dos("short.p1", "2\nnew 2\nnew 3");
    load_passage_file(s, buffer, "short.p1");
    EXPECT_EQ(passage_line_count(buffer), 2);
    EXPECT_EQ(buffer.lines[3], "new 3");   // the last line needs no newline
    EXPECT_EQ(buffer.lines[4], "old 4\n");

    folder.write("empty.p1", "");
    load_passage_file(s, buffer, "empty.p1");
    EXPECT_EQ(buffer.lines[1], "2\n");
}

TEST_F(PassageFile, TheCountIsNoMoreThanTheLinesLoaded) {
    struct Case {
        const char* text;
        int count;
    } cases[] = {
        {"999999999999\na\nb\n", 2},
        {"2147483647\na\n", 1},
        {"-7\na\n", 0},
        {"5\n", 0},
        {"", 0},          // nothing loaded: the earlier passage's slot 1 counts for nothing
        {"3\na\nb\nc\nd\n", 3},
    };
    for (const Case& c : cases) {
        folder.write_dos("p.p1", c.text);
        load_passage_file(s, buffer, "p.p1");
        EXPECT_EQ(passage_line_count(buffer), c.count) << c.text;
    }
}

TEST_F(PassageFile, AMissingFileOrANumberThatNamesNoFileEndsWithParFile) {
    EXPECT_EQ(fatal_line("zelv06.p1"), "ERROR : can't open file PAR_FILE");
    EXPECT_EQ(fatal_line("         "), "ERROR : can't open file PAR_FILE");
}

}  // namespace
}  // namespace zel
