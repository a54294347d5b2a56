// Damaged course files through the programs that show them: each case is a
// small file that once crashed, froze or misled a program, and what the
// screen (or the saved file) shows instead.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <functional>
#include <string>

#include "main_menu.h"
#include "menu_fixtures.h"
#include "plain_user.h"
#include "program_run.h"
#include "preptest_course.h"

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

// The text with line `n` (1-based) changed by `edit`.
std::string with_line(const std::string& text, int n, const std::function<void(std::string&)>& edit) {
    std::size_t begin = 0;
    for (int i = 1; i < n; ++i) begin = text.find('\n', begin) + 1;
    std::size_t end = text.find('\n', begin);
    std::string line = text.substr(begin, end - begin);
    edit(line);
    return text.substr(0, begin) + line + text.substr(end);
}

TEST(BadQuestionFiles, HugeCountsAndLengthsLeaveTheQuestionsShowable) {
    struct Case {
        const char* name;
        int line;                 // of zelv06.dat
        const char* field;        // written over the line from its first column
        int question_after_a;     // the question shown after answering question 1
    } cases[] = {
        {"stem count of twelve digits", 3, "999999999999", 2},
        {"stem count of the largest int", 3, "2147483647", 2},
        {"record length of the largest int", 1, "  02147483647", 16},
        {"record lengths of twelve digits", 1, "  0999999999999999999999999", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCourse t;
        t.folder.write_dos("zelv06.dat", with_line(question_file_text(1), c.line, [&](std::string& l) {
                               l.replace(0, std::strlen(c.field), c.field);
                           }));
        t.con.keys({key::space});
        ASSERT_TRUE(t.run().waiting);
        EXPECT_EQ(t.question_on_screen(), 1);
        EXPECT_TRUE(shows(t.con, 11, 3, "Stem of question 1."));
        EXPECT_TRUE(shows(t.con, 22, 2, "SKIP")) << t.con.screen_text();
        t.con.keys({key::space, 'a'});
        ASSERT_TRUE(t.run().waiting);
        EXPECT_EQ(t.question_on_screen(), c.question_after_a) << t.con.screen_text();
    }
}

TEST(BadPassageFiles, AHugeLineCountScrollsNoFurtherThanTheLinesLoaded) {
    for (const char* count : {"999999999999", "2147483647"}) {
        SCOPED_TRACE(count);
        TestCourse t;
        t.folder.write_dos("zelv06.p1", with_line(passage_file_text(6), 1, [&](std::string& l) {
                               l = std::string(count) + " PASSAGE 6";
                           }));
        t.con.keys({key::space});
        for (int i = 0; i < 60; ++i) t.con.keys({key::up});
        ASSERT_TRUE(t.run().waiting);
        EXPECT_TRUE(shows(t.con, 3, 4, "P6 line 36")) << t.con.screen_text();
        EXPECT_TRUE(shows(t.con, 8, 4, "P6 line 41"));
    }
}

// A folder, a FIFO or a device where a program expects a data file: "can't
// open file" with the file's label, at once (a FIFO is never waited on, the
// device never read until memory runs out).
TEST(OddDataFiles, AFolderAFifoOrADeviceCannotBeOpened) {
    enum class Kind { folder, fifo, device };
    enum class Program { prepmenu, prepmain, preptest };
    struct Case {
        Program program;
        const char* file;
        const char* label;
    } cases[] = {
        {Program::prepmenu, "se_zel.dat", "READ_SCORES"}, {Program::prepmenu, "menu1.hlp", "HELP_FILE"},
        {Program::prepmain, "zellogo.pic", "DISPLAY"},    {Program::preptest, "zel_e.hlp", "HELP_FILE"},
        {Program::preptest, "se_zel.dat", "READ_SCORES"}, {Program::preptest, "zelv06.dat", "READ_FILE"},
        {Program::preptest, "zelv06.p1", "PAR_FILE"},
    };
    for (const Case& c : cases) {
        for (Kind kind : {Kind::folder, Kind::fifo, Kind::device}) {
            SCOPED_TRACE(std::string(c.file) + " as kind " + std::to_string(static_cast<int>(kind)));
            TestCourse t;
            write_menu_course(t.folder, score_file_with("Ann", 0));
            t.folder.write("zellogo.pic", std::string(16384, '\0'));
            const std::filesystem::path path = t.folder.path() / c.file;
            std::filesystem::remove(path);
            if (kind == Kind::folder) std::filesystem::create_directory(path);
            if (kind == Kind::fifo) {
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            }
            if (kind == Kind::device) std::filesystem::create_symlink("/dev/zero", path);
            t.con.keys({key::space});
            RunResult r = run_program([&] {
                if (c.program == Program::prepmenu) prepmenu_main(t.con, 0, nullptr);
                if (c.program == Program::prepmain) prepmain_main(t.con, 0, nullptr);
                if (c.program == Program::preptest) run_preptest(t.con);
            });
            EXPECT_TRUE(r.exited);
            EXPECT_EQ(r.status, 99);
            EXPECT_EQ(first_line(r.after_exit_text), std::string("ERROR : can't open file ") + c.label);
        }
    }
}

// Test Mode saving where the folder's owner is not the student.
TEST(OddFolders, TestModeSavesIntoAFolderItMayNotWriteAndThroughALink) {
    namespace fs = std::filesystem;
    const std::string saved = "Ann\r\n2700\r\n2700\r\n1\r\n99\r\n1" + std::string(74, '0');
    {
        // The teacher's folder: not writable, the score file writable.
        TestCourse t;
        fs::permissions(t.folder.path() / "se_zel.dat", fs::perms(0666));
        fs::permissions(t.folder.path(), fs::perms(0555));
        t.con.keys({key::space, 'a', key::esc});
        PlainUserRun run = run_as_plain_user([&] { return t.run().status; });
        fs::permissions(t.folder.path(), fs::perms(0755));
        if (!run.ran) GTEST_SKIP() << run.why;
        EXPECT_EQ(run.status, 157);
        EXPECT_EQ(t.scores(), saved);
    }
    {
        // The score file is a link into the student's own folder.
        TestCourse t;
        fs::create_directory(t.folder.path() / "mine");
        fs::rename(t.folder.path() / "se_zel.dat", t.folder.path() / "mine" / "scores");
        fs::create_symlink("mine/scores", t.folder.path() / "se_zel.dat");
        t.con.keys({key::space, 'a', key::esc});
        EXPECT_EQ(t.run().status, 157);
        EXPECT_TRUE(fs::is_symlink(t.folder.path() / "se_zel.dat"));
        EXPECT_EQ(t.folder.read("mine/scores"), saved);
    }
}

}  // namespace
}  // namespace zel::testing
