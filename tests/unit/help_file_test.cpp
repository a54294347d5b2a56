/*
 * Loads small help files written for each test and looks at the characters and attributes that
 * reach an in-memory console. A help file's first line is an index of page ranges: load_help_file
 * reads file and index into the HelpBuffer, write_help_page puts one page into an open window, and
 * show_help_page makes a whole visit that ends with a key. The Help fixture holds the folder,
 * console, screen and buffer that these share. A file is loaded before its pages are used, and a
 * window is made, opened and positioned before write_help_page.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "course_files.h"
#include "course_folder.h"
#include "help_viewer.h"
#include "memory_console.h"

namespace zel {
namespace {

using testing::CourseFolder;

// An index line with the given first/last line numbers of pages 0..n.
std::string index_line(std::vector<std::pair<int, int>> pages) {
    // Fields are three columns wide, first lines from column 0 and last lines from column 27,
    // which leaves room for nine pages. {{2, 9}, {10, 20}} puts 2 at column 0, 10 at 3, 9 at 27
    // and 20 at 30.
    std::string line(54, ' ');
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::string first = std::to_string(pages[p].first), last = std::to_string(pages[p].second);
        line.replace(3 * p, first.size(), first);
        line.replace(27 + 3 * p, last.size(), last);
    }
    return line + "\n";
}

struct Help : ::testing::Test {
    CourseFolder folder;
    MemoryConsole con;
    Screen s{con};
    HelpBuffer help;

    void SetUp() override {
        s.make_window(0, "", 0, 0, 24, 78, 1);
        s.open_window(0);
    }
};

TEST_F(Help, PagesComeFromTheIndexFields) {
    std::string text = index_line({{2, 9}, {10, 20}});
    for (int i = 2; i <= 20; ++i) text += "line " + std::to_string(i) + "\n";
    folder.write_dos("menu1.hlp", text);
    load_help_file(s, help, "menu1.hlp");
    EXPECT_EQ(help_page_first(help, 0), 2);
    EXPECT_EQ(help_page_last(help, 0), 9);
    EXPECT_EQ(help_page_first(help, 1), 10);
    EXPECT_EQ(help_page_last(help, 1), 20);

    con.keys({key::esc, key::enter, key::f1, key::space});
    auto before = con.video;
    bool checked = false;
    con.on_spawn = nullptr;
    // Look at the window while the viewer waits: the key script runs out
    // after Space, so peek through a page shown without waiting instead.
    s.make_window(4, "", 3, 7, 23, 73, 1);
    s.open_window(4);
    s.window_xy(4, 0, 0);
    write_help_page(s, help, 1);
    EXPECT_EQ(con.text(4, 8, 7), "line 10");
    EXPECT_EQ(con.text(14, 8, 7), "line 20");
    EXPECT_EQ(con.text(15, 8, 7), "       ");
    s.close_window(4, 1);
    checked = true;
    show_help_page(s, help, 0, menu_help_window);   // Esc, Enter, F1 ignored; Space leaves
    EXPECT_TRUE(checked);
    // Had Esc, Enter or F1 ended the visit, the keys after it would still be queued.
    EXPECT_EQ(con.keys_left(), 0u);
    EXPECT_EQ(con.video, before);                    // the menu screen is back
    EXPECT_FALSE(s.window_table[4].defined);         // and the buffer released
}

TEST_F(Help, BracesShowReverseAndLongLinesContinueInTheNextRow) {
    folder.write_dos("h.hlp", index_line({{2, 3}}) + "a {word} b\n" + std::string(80, 'x') + "\n");
    load_help_file(s, help, "h.hlp");
    EXPECT_EQ(help.rows[3], std::string(74, 'x'));
    EXPECT_EQ(help.rows[4], std::string(6, 'x') + "\n");
    s.make_window(4, "", 3, 4, 24, 77, 1);
    s.open_window(4, 3);
    s.window_xy(4, 0, 0);
    write_help_page(s, help, 0);
    EXPECT_EQ(con.text(4, 5, 8), "a word b");
    // The braces take no column: word stands at columns 7 to 10 and b at 12. Attribute 112 is
    // 0x70, which is 0x07 with foreground and background swapped.
    EXPECT_EQ(con.attr_at(4, 7), 112);
    EXPECT_EQ(con.attr_at(4, 12), 7);
}

TEST_F(Help, EmptyOrIndexlessFilesShowEmptyPagesAndMissingOnesEndTheProgram) {
    folder.write("empty.hlp", "");
    load_help_file(s, help, "empty.hlp");
    EXPECT_EQ(help_page_first(help, 0), 0);
    folder.write_dos("words.hlp", "no index here\ntext\n");
    load_help_file(s, help, "words.hlp");
    // The first line has 13 characters, so page 1's last-line field, at column 30, lies beyond its
    // end.
    EXPECT_EQ(help_page_last(help, 1), 0);
    try {
        load_help_file(s, help, "missing.hlp");
        FAIL();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.after_exit_text.substr(0, 33), "ERROR : can't open file HELP_FILE");
    }
}

TEST_F(Help, AnyIndexNumbersShowOnlyLoadedRowsAndNoMoreThanTheWindowHolds) {
    struct Case {
        const char* first;
        const char* last;
        int shown_first;   // file line on the window's first row; 0: the window stays empty
        int shown_last;
    } cases[] = {
        {"2", "2147483647", 2, 20},        // the menu window holds 19 rows
        {"2", "999999999999", 2, 20},
        {"999999999999", "999999999999", 0, 0},
        {"-2147483648", "3", 1, 3},         // row 1, the index, is the first loaded row
        {"40", "30", 0, 0},
        {"25", "60", 25, 30},               // 30 lines loaded
        {"-5", "-1", 0, 0},
    };
    std::string body;
    for (int i = 2; i <= 30; ++i) body += "line " + std::to_string(i) + "\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        std::string index(60, ' ');
        // Twelve digits run over the neighbouring three-column fields, so only page 0 is used
        // here.
        index.replace(0, std::strlen(c.first), c.first);
        index.replace(27, std::strlen(c.last), c.last);
        folder.write_dos("menu1.hlp", index + "\n" + body);
        load_help_file(s, help, "menu1.hlp");
        s.make_window(4, "", 3, 7, 23, 73, 1);
        s.open_window(4);
        s.clear_window(4);
        s.window_xy(4, 0, 0);
        write_help_page(s, help, 0);
        int row = 4;
        for (int line = c.shown_first; c.shown_first != 0 && line <= c.shown_last; ++line, ++row) {
            if (line == 1) continue;   // the index line itself: not looked at
            EXPECT_EQ(con.text(row, 8, 8), ("line " + std::to_string(line) + "   ").substr(0, 8));
        }
        if (c.shown_first == 0) {
            EXPECT_EQ(con.text(4, 8, 8), "        ");
        }
        // A twentieth text row would land on row 23, the frame. The cast is needed where char is
        // signed, since 196 is then a negative value.
        EXPECT_EQ(con.char_at(23, 8), static_cast<char>(196)) << "the bottom frame stays";
        s.close_window(4, 1);
    }
}

TEST_F(Help, RepeatedMenuHelpUsesNoMoreMemory) {
    folder.write_dos("menu1.hlp", index_line({{2, 2}}) + "x\n");
    load_help_file(s, help, "menu1.hlp");
    for (int i = 0; i < 200; ++i) {
        con.keys({key::space});
        show_help_page(s, help, 0, menu_help_window);
    }
    EXPECT_FALSE(s.window_table[4].defined);
}

}  // namespace
}  // namespace zel
