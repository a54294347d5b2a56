/*
 * Runs the program's opening, from logo through title screen to menu, against a scripted console
 * and a temporary course folder. A run ends either with an exit status or by waiting for a key the
 * script lacks, so "not exited" together with what is on the screen tells how far it got. With
 * graphics on, the logo file is read and shown before the title takes its first key; with graphics
 * off, that step is skipped.
 */
#include <gtest/gtest.h>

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
using testing::run_program;
using testing::shows;

// Notes, for each key the program takes, the clock and whether the picture
// was still up.
struct WatchedConsole : MemoryConsole {
    // The state is noted before the base class hands out the key, so a read that ends the run by
    // throwing is recorded too.
    struct KeyRead {
        long clock;
        bool picture_up;
    };
    std::vector<KeyRead> reads;
    int read_key() override {
        reads.push_back({clock, showing_picture});
        return MemoryConsole::read_key();
    }
};

// The score file lets the menu open once the title screen is left.
struct TitleCourse {
    CourseFolder folder;
    TitleCourse() { testing::write_menu_course(folder, testing::fresh_score_file("Ann")); }
};

std::string logo_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The i / 251 term shifts the pattern, which would otherwise repeat every 256 bytes: byte 0 is
    // 0, but byte 256 is (1792 + 1) % 256 = 1. A block shown at the wrong offset therefore fails
    // the comparison.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
    return bytes;
}

testing::RunResult run_prepmain(MemoryConsole& con) {
    return run_program([&] { prepmain_main(con, 0, nullptr); });
}

bool menu_is_shown(const MemoryConsole& con) { return shows(con, 0, 25, " ZEL ENGLISH MENU : TEST #2"); }

TEST(TitleScreen, ShowsTheTitleLinesUntilSpace) {
    TitleCourse course;
    MemoryConsole con;
    con.graphics = false;
    // None of these keys may leave the title, so the run ends waiting with the title still up.
    con.keys({key_for_char('x'), key::enter, key::f1, key::up});
    EXPECT_FALSE(run_prepmain(con).exited);
    EXPECT_FALSE(menu_is_shown(con));
    // Window 0 without a frame: interior (r, c) is screen (r + 1, c + 1).
    struct Line {
        int row, col, attribute;
    } lines[] = {
        {6, 37, attr::light_green}, {8, 30, attr::normal}, {10, 17, attr::normal},
        {12, 30, attr::light_green}, {14, 28, attr::cyan}, {16, 14, attr::cyan},
        {17, 14, attr::cyan}, {19, 14, attr::cyan}, {20, 14, attr::cyan},
    };
    for (const Line& l : lines) {
        // A blank just before the column and a character on it pin where the text starts, without
        // spelling out the line.
        EXPECT_EQ(con.char_at(l.row, l.col - 1), ' ') << "row " << l.row;
        EXPECT_NE(con.char_at(l.row, l.col), ' ') << "row " << l.row;
        EXPECT_EQ(con.attr_at(l.row, l.col), l.attribute) << "row " << l.row;
    }
    EXPECT_TRUE(shows(con, 8, 30, "ZEL ENGLISH TEST #2:"));
    EXPECT_TRUE(shows(con, 23, 1, " <SPACE BAR> CONTINUE"));
    EXPECT_EQ(con.char_at(0, 0), ' ');   // no frame
    EXPECT_TRUE(con.pictures.empty());
}

TEST(TitleScreen, SpaceLeadsToTheMenuAndEscEndsWith168) {
    {
        TitleCourse course;
        MemoryConsole con;
        con.graphics = false;
        con.keys({key::enter, key::space});
        EXPECT_FALSE(run_prepmain(con).exited);
        EXPECT_TRUE(menu_is_shown(con));
    }
    {
        CourseFolder folder;   // no score file: Esc leaves before the menu would read one
        folder.write_dos("menu1.hlp", testing::menu_help_text);
        MemoryConsole con;
        con.graphics = false;
        con.keys({key_for_char('a'), key::esc});
        EXPECT_EQ(run_prepmain(con).status, 168);
        EXPECT_FALSE(menu_is_shown(con));
    }
}

// The space is scripted before the run starts, so it stands for a key typed during the picture: it
// must wait for the title and then open the menu, not cut the logo short.
TEST(TitleScreen, TheLogoStaysFiveWholeSecondsAndKeysTypedMeanwhileReachTheTitle) {
    TitleCourse course;
    course.folder.write("zellogo.pic", logo_bytes(16384));
    WatchedConsole con;
    const long start = con.clock;
    con.graphics = true;
    con.keys({key::space});   // typed while the picture is up
    EXPECT_FALSE(run_prepmain(con).exited);
    // Stops the test here, as the next line would index an empty vector.
    ASSERT_FALSE(con.pictures.empty());
    EXPECT_EQ(std::string(con.pictures[0].begin(), con.pictures[0].end()), logo_bytes(16384));
    ASSERT_FALSE(con.reads.empty());
    // Strictly more than 5, because the clock counts whole seconds: from 100 to 105 may be little
    // over four seconds, while 106 proves five full ones.
    EXPECT_GT(con.reads[0].clock, start + 5);
    EXPECT_FALSE(con.reads[0].picture_up);
    EXPECT_TRUE(menu_is_shown(con));
}

// The sizes straddle the limit. A file of 100 bytes is shown with 16284 bytes of 255 after it,
// 16383 needs a single one, and 20000 loses its last 3616. With no keys scripted, the run stops at
// the title, after the picture was recorded.
TEST(TitleScreen, TheLogoIsAlways16384BytesFilledWith255OrCut) {
    for (std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{16383}, std::size_t{16384},
                             std::size_t{20000}}) {
        SCOPED_TRACE("file of " + std::to_string(size) + " bytes");
        TitleCourse course;
        course.folder.write("zellogo.pic", logo_bytes(size));
        MemoryConsole con;
        con.graphics = true;
        run_prepmain(con);
        ASSERT_FALSE(con.pictures.empty());
        std::string expected = logo_bytes(size < 16384 ? size : 16384);
        expected.resize(16384, '\xFF');
        EXPECT_EQ(std::string(con.pictures[0].begin(), con.pictures[0].end()), expected);
    }
}

// The scripted space would carry the program on to the menu if it passed over the missing file;
// instead it must end with status 99 and leave the message both on the screen and in the exit
// text.
TEST(TitleScreen, AMissingLogoEndsWithDisplayInTextMode) {
    TitleCourse course;
    MemoryConsole con;
    con.graphics = true;
    con.keys({key::space});
    testing::RunResult r = run_prepmain(con);
    EXPECT_EQ(r.status, 99);
    EXPECT_EQ(testing::first_line(r.after_exit_text), "ERROR : can't open file DISPLAY");
    EXPECT_TRUE(shows(con, 0, 0, "ERROR : can't open file DISPLAY"));
    EXPECT_TRUE(con.pictures.empty());
    EXPECT_FALSE(con.showing_picture);
}

TEST(TitleScreen, WithoutGraphicsTheLogoIsNeitherReadNorShown) {
    TitleCourse course;   // no logo file: reading it would end with DISPLAY
    MemoryConsole con;
    con.graphics = false;
    con.mode = 7;
    con.keys({key::space});
    EXPECT_FALSE(run_prepmain(con).exited);
    EXPECT_TRUE(con.pictures.empty());
    EXPECT_TRUE(menu_is_shown(con));
}

}  // namespace
}  // namespace zel
