// Damaged course files through the programs that show them: each case is a
// small file that once crashed, froze or misled a program, and what the
// screen (or the saved file) shows instead.
#include <gtest/gtest.h>

#include <string>

#include "main_menu.h"
#include "menu_fixtures.h"
#include "program_run.h"
#include "test_preptest_course.h"

namespace zel::testing {
namespace {

// An index line whose page 0 runs from `first` to `last`, each written as given.
std::string help_index(const std::string& first, const std::string& last) {
    std::string index(60, ' ');
    index.replace(0, first.size(), first);
    index.replace(27, last.size(), last);
    return index + "\n";
}

std::string numbered_help_lines(int last) {
    std::string text;
    for (int i = 2; i <= last; ++i) text += "Help line " + std::to_string(i) + "\n";
    return text;
}

TEST(BadHelpFiles, HugePageNumbersShowTheLoadedLinesThatFitTheWindow) {
    struct Case {
        const char* last;
    } cases[] = {{"2147483647"}, {"999999999999"}, {"4294967298"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        {
            // The menu's F1: window rows 4-22 hold lines 2-20.
            CourseFolder folder;
            write_menu_course(folder, score_file_with("Ann", 0));
            folder.write_dos("menu1.hlp", help_index("2", c.last) + numbered_help_lines(40));
            MemoryConsole con;
            con.keys({key::f1});
            RunResult r = run_program([&] { prepmenu_main(con, 0, nullptr); });
            EXPECT_FALSE(r.exited);
            EXPECT_TRUE(shows(con, 4, 8, "Help line 2"));
            EXPECT_TRUE(shows(con, 22, 8, "Help line 20"));
            EXPECT_EQ(con.char_at(23, 8), static_cast<char>(196)) << con.screen_text();
        }
        {
            // Test Mode's instructions page: window rows 4-23 hold lines 2-21.
            TestCourse t;
            t.folder.write_dos("zel_e.hlp", help_index("2", c.last) + numbered_help_lines(40));
            EXPECT_TRUE(t.run().waiting);
            EXPECT_TRUE(shows(t.con, 4, 5, "Help line 2"));
            EXPECT_TRUE(shows(t.con, 23, 5, "Help line 21"));
            EXPECT_EQ(t.con.char_at(24, 5), static_cast<char>(196)) << t.con.screen_text();
        }
    }
}

}  // namespace
}  // namespace zel::testing
