// The terminal console end to end: the demo program (term_demo.cpp) and the
// stand-in child (stub_child.cpp) on a pseudo-terminal, read back through
// libvterm.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "pty_screen.h"
#include "terminal_render.h"

namespace zel::e2e {
namespace {

// Printed on the main screen before the demo starts and looked for after it ends: finding it again
// shows that the main screen came back with its content, not merely that the alternate screen was
// left.
const char* const shell_prompt = "shell$ before the program";

// A temporary bin folder holding the demo and the stub (copied: a program
// looks for its siblings next to its own file), which is also the current
// folder of the run.
class DemoTest : public ::testing::Test {
protected:
    // The order of these members matters: `demo` is initialised from `folder`, and `pty` is
    // destroyed first, which kills a program still running before its folder goes away.
    TempFolder folder;
    std::string demo = folder.copy_program(ZEL_DEMO_PROGRAM, "zel_term_demo");
    std::unique_ptr<PtyScreen> pty;

    void SetUp() override { folder.copy_program(ZEL_STUB_PROGRAM, "zel_stub_child"); }

    // Replaces whatever the caller put in `cwd` and `shell_text`; size, terminal type and
    // environment pass through. A second call in one test destroys the previous PtyScreen, so
    // references returned earlier are then dangling. The loops therefore take a fresh reference in
    // each round.
    PtyScreen& start(PtyOptions options = {}) {
        options.cwd = folder.path().string();
        options.shell_text = std::string(shell_prompt) + "\r\n";
        pty = std::make_unique<PtyScreen>(demo, std::vector<std::string>{"zel_term_demo"}, options);
        return *pty;
    }

    // For tests that need a finished first screen; a run expected to refuse its terminal uses
    // start() instead. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value, so a failed start is recorded and the test goes on.
    PtyScreen& start_ready(PtyOptions options = {}) {
        PtyScreen& p = start(std::move(options));
        EXPECT_TRUE(p.wait_for_text("ZEL TERMINAL DEMO")) << p.screen_text();
        EXPECT_TRUE(p.wait_for_text("KEY ----")) << p.screen_text();
        // The two texts can be seen while later rows are still arriving. Tests that read lower
        // cells, count bytes or send a key at once rely on the output having settled.
        p.wait_quiet();   // the whole first screen
        return p;
    }

    // Sends a key and waits for the demo to show it as key number `count`.
    void expect_key(const std::string& bytes, int value, int count) {
        // `count` is the running number of keys the demo's main loop has read since it started, so
        // a key that was lost, or split into two, shows up as a wrong count even when the value is
        // right.
        pty->send(bytes);
        char want[40];
        std::snprintf(want, sizeof want, "KEY %04X  COUNT %d", static_cast<unsigned>(value), count);
        EXPECT_TRUE(pty->wait_for_text(want, 3000)) << "expected " << want << "\n" << pty->screen_text();
    }

    // After the program: main screen back with the shell's text, modes as before.
    void expect_terminal_restored() {
        // Meaningful only once the program has ended, so callers run wait_exit() first. It
        // presumes a terminal with an alternate screen; the vt100 case makes its own checks.
        EXPECT_EQ(pty->terminal_problems(), "");
        EXPECT_TRUE(pty->contains(shell_prompt)) << pty->screen_text();
        EXPECT_FALSE(pty->contains("ZEL TERMINAL DEMO")) << pty->screen_text();
    }

    // Takes a capital letter: 'X' gives 24, the byte 0x18 that a terminal sends for Ctrl-X. The
    // demo computes its own key constants with the same formula.
    static std::string ctrl(char letter) { return std::string(1, static_cast<char>(letter - 'A' + 1)); }
};

TEST_F(DemoTest, KeysArriveWithTheirBiosValues) {
    start_ready();
    // A value holds the scan code in the high byte and the character in the low one: 'a' is 0x1E
    // and 0x61. Keys without a character have a low byte of 0, and é, which has no scan code here,
    // a high byte of 0. Both line-end bytes must become Enter, and both 0x7f and 0x08 Backspace.
    // Ctrl-S, Ctrl-Z and Ctrl-V would be acted on by a terminal in its usual modes, so their
    // arrival shows that those modes are off.
    struct Case {
        std::string bytes;
        int value;
    } cases[] = {
        {"a", 0x1E61}, {"A", 0x1E41}, {"1", 0x0231}, {"!", 0x0221}, {" ", 0x3920}, {"/", 0x352F},
        {"\t", 0x0F09}, {"\r", 0x1C0D}, {"\n", 0x1C0D}, {"\x7f", 0x0E08}, {"\x08", 0x0E08},
        {ctrl('A'), 0x1E01}, {ctrl('S'), 0x1F13}, {ctrl('Z'), 0x2C1A}, {ctrl('V'), 0x2F16},
        {"\xc3\xa9", 0x0082},   // é typed on a non-US keyboard: its cp437 code
        {PtyScreen::key_bytes(Key::f1, true), 0x3B00}, {PtyScreen::key_bytes(Key::f2, true), 0x3C00},
        {PtyScreen::key_bytes(Key::f3, true), 0x3D00}, {PtyScreen::key_bytes(Key::f4, true), 0x3E00},
        {PtyScreen::key_bytes(Key::f5, true), 0x3F00}, {PtyScreen::key_bytes(Key::f6, true), 0x4000},
        {PtyScreen::key_bytes(Key::f7, true), 0x4100}, {PtyScreen::key_bytes(Key::f8, true), 0x4200},
        {PtyScreen::key_bytes(Key::f9, true), 0x4300}, {PtyScreen::key_bytes(Key::f10, true), 0x4400},
        {PtyScreen::key_bytes(Key::up, true), 0x4800}, {PtyScreen::key_bytes(Key::down, true), 0x5000},
        {PtyScreen::key_bytes(Key::left, true), 0x4B00}, {PtyScreen::key_bytes(Key::right, true), 0x4D00},
        {PtyScreen::key_bytes(Key::home, true), 0x4700}, {PtyScreen::key_bytes(Key::end, true), 0x4F00},
        {PtyScreen::key_bytes(Key::page_up, true), 0x4900}, {PtyScreen::key_bytes(Key::page_down, true), 0x5100},
        {PtyScreen::key_bytes(Key::insert, true), 0x5200}, {PtyScreen::key_bytes(Key::del, true), 0x5300},
    };
    // The table asks key_bytes() for the application-mode forms, which a terminal sends only after
    // the program has switched that mode on.
    EXPECT_TRUE(pty->application_cursor_keys());
    int count = 0;
    for (const Case& c : cases) {
        // The trace prints the value in decimal: 0x1E61 appears as 7777.
        SCOPED_TRACE("key value " + std::to_string(c.value));
        expect_key(c.bytes, c.value, ++count);
    }
    // A key the PC keyboard does not have (Shift-F3) is dropped: the next key
    // is counted right after the last one.
    pty->send("\x1b[1;2R");
    // The table holds 36 keys, so "z" must be number 37; had Shift-F3 come through, it would be
    // 38.
    expect_key("z", 0x2C7A, ++count);
}

TEST_F(DemoTest, EscapeActsAtOnceAndIsNotJoinedToLaterKeys) {
    start_ready();
    // Esc, then after a pause the rest of what would have been F1: with a
    // short escape delay these are three keys, with a long one they would
    // have become F1.
    pty->send("\x1b");
    // The condition is never true, so this is simply a pause of 300 ms, longer than the escape
    // delay the demo may use.
    pty->wait_until([] { return false; }, 300);
    pty->send("OP");
    EXPECT_TRUE(pty->wait_for_text("COUNT 3", 3000)) << pty->screen_text();
    // Esc is 011B, 'O' is 184F and 'P' is 1950; joined, the same three bytes would have been the
    // single key 3B00.
    EXPECT_TRUE(pty->contains("LAST 011B 184F 1950")) << pty->screen_text();
}

TEST_F(DemoTest, AltKeysAndUnknownSequencesArriveAsOneExtendedKeyEach) {
    start_ready();
    // Alt with a key gives that key's scan code and a zero character, so "x" and "X" have one
    // value. A sequence nobody knows counts as Alt with the character after Esc, and its remaining
    // bytes are swallowed: Esc [200~ is Alt-[ (0x1A00), Esc O z is Alt-O (0x1800). The literal
    // "\x1b" "1" is split because the hex escape would otherwise take the 1 as another digit.
    struct Case {
        std::string bytes;
        int value;
    } cases[] = {
        {"\x1bx", 0x2D00},       {"\x1bX", 0x2D00}, {"\x1b" "1", 0x7800}, {"\x1b\x1b", 0x0100},
        {"\x1b\r", 0x1C00},     {"\x1b[200~", 0x1A00},                   {"\x1bOz", 0x1800},
        {"\x1b" + PtyScreen::key_bytes(Key::f1, true), 0x6800},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("key value " + std::to_string(c.value));
        expect_key(c.bytes, c.value, ++count);
    }
    // A lone Esc is Esc, at once.
    expect_key("\x1b", 0x011B, ++count);
}

TEST_F(DemoTest, ColoursBoxesAndSpecialCharactersAreRendered) {
    PtyScreen& p = start_ready();
    EXPECT_TRUE(p.contains("MODE 3 GRAPHICS 1"));
    // Title: attribute 0x1F, bright white on blue.
    EXPECT_EQ(p.fg(0, 2), 15);
    // PC attributes and the ANSI palette swap the red and blue bits: blue is 1 in the attribute
    // and 4 here.
    EXPECT_EQ(p.bg(0, 2), 4);
    // Every foreground and background colour.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE("colour " + std::to_string(i));
        EXPECT_EQ(p.char_at(8, 10 + i * 2), U'#');
        EXPECT_EQ(p.fg(8, 10 + i * 2), terminal_colour(i));
        EXPECT_EQ(p.bg(8, 10 + i * 2), 0);
        // The attribute has only three bits for the background, its top bit being blink, so the
        // demo draws eight background samples against sixteen foregrounds.
        if (i < 8) {
            EXPECT_EQ(p.bg(9, 10 + i * 2), terminal_colour(i));
        }
    }
    // Attribute 112 is black on light grey; the blink bit is ignored.
    EXPECT_EQ(p.fg(10, 3), 0);
    EXPECT_EQ(p.bg(10, 3), 7);
    // Attribute 0x8E is yellow, PC colour 14, which is 11 in the ANSI palette. If the blink bit
    // were taken as part of the background, the next check would find 8 instead of 0.
    EXPECT_EQ(p.fg(10, 15), 11);
    EXPECT_EQ(p.bg(10, 15), 0);
    // Box lines and other cp437 characters, read back as cp437.
    EXPECT_EQ(p.row_cp437(2).substr(2, 30), "\xC9" + std::string(28, '\xCD') + "\xBB");
    // row_cp437() has one byte a cell, so positions in the string are screen columns. The double
    // box spans columns 2 to 31: a corner, 28 line cells and a corner make the 30 compared here.
    EXPECT_EQ(p.row_cp437(3).substr(2, 1), "\xBA");
    EXPECT_EQ(p.row_cp437(6).substr(2, 30), "\xC8" + std::string(28, '\xCD') + "\xBC");
    EXPECT_EQ(p.row_cp437(2).substr(40, 21), "\xDA" + std::string(19, '\xC4') + "\xBF");
    EXPECT_EQ(p.row_cp437(6).substr(40, 21), "\xC0" + std::string(19, '\xC4') + "\xD9");
    EXPECT_EQ(p.row_cp437(11).substr(10, 13), "\x18\x19\x1A\x1B\x82\xB0\xB1\xB2\xDB\x01\xE1\x9C\xFE");
    // In UTF-8 these characters take several bytes each, so the text is searched for instead of
    // being cut out by column.
    EXPECT_NE(p.row_text(11).find("↑↓→←é░▒▓█☺ß£■"), std::string::npos) << p.row_text(11);
    // The demo places its cursor here, on the first digit of the key value.
    EXPECT_EQ(p.cursor_row(), 14);
    EXPECT_EQ(p.cursor_col(), 4);
    EXPECT_TRUE(p.cursor_visible());
}

TEST_F(DemoTest, TerminalsWithoutColoursOrUnicodeStillShowTheScreen) {
    // Mode 7 stands for a screen without colours, mode 3 for one with them. Graphics needs both
    // colours and Unicode, which is why LC_ALL=C keeps mode 3 but loses graphics.
    struct Case {
        std::string term;
        std::string env;
        std::string mode_line;
        std::string box_corner;   // the top-left corner of the double box and its line, as UTF-8
    } cases[] = {
        {"xterm-256color", "NO_COLOR=1", "MODE 7 GRAPHICS 0", "╔═"},
        {"vt100", "", "MODE 7 GRAPHICS 0", "╔═"},
        {"xterm", "", "MODE 3 GRAPHICS 1", "╔═"},            // eight colours: still a colour screen
        {"xterm-256color", "LC_ALL=C", "MODE 3 GRAPHICS 0", "+-"},   // no UTF-8: ASCII stand-ins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term + " " + c.env);
        PtyOptions options;
        options.term = c.term;
        if (!c.env.empty()) options.env.push_back(c.env);
        PtyScreen& p = start_ready(options);
        EXPECT_TRUE(p.contains(c.mode_line)) << p.screen_text();
        if (c.mode_line.find("MODE 7") != std::string::npos) {
            EXPECT_TRUE(p.reverse(10, 3)) << "attribute 112 is reverse video";
            EXPECT_TRUE(p.reverse(0, 2)) << "a background colour is reverse video";
            EXPECT_TRUE(p.bold(0, 2)) << "an intense foreground is bold";
            // Column 24 is the sample for colour 7 (10 + 7 * 2). It must come out in the
            // terminal's own default colour, hence the -1 below.
            EXPECT_FALSE(p.reverse(8, 24)) << "light grey on black is plain";
            EXPECT_EQ(p.fg(8, 24), -1);
        } else if (c.term == "xterm") {
            // Eight colours: bright foregrounds as bold.
            EXPECT_EQ(p.fg(8, 10 + 15 * 2), 7);
            // Index 15 does not exist among eight colours, so bright white becomes colour 7 with
            // bold.
            EXPECT_TRUE(p.bold(8, 10 + 15 * 2));
        } else {
            EXPECT_EQ(p.fg(8, 10 + 15 * 2), 15);
        }
        // The length is in bytes: "╔═" takes six, "+-" two. Starting at byte 2 is still column 2,
        // because the two cells before the box are blanks of one byte each.
        EXPECT_EQ(p.row_text(2).substr(2, c.box_corner.size()), c.box_corner);
        p.send(ctrl('X'));
        EXPECT_EQ(p.wait_exit().status, 0);
        if (c.term == "vt100") {
            // No alternate screen to go back to: the screen is cleared, with
            // nothing of the program's (nor a delay written as text) left.
            EXPECT_EQ(p.terminal_problems(), "");
            EXPECT_FALSE(p.contains("ZEL TERMINAL DEMO")) << p.screen_text();
            // "$<" opens a delay in a terminfo string; it would show if such a string were written
            // out without being interpreted.
            EXPECT_FALSE(p.contains("$<")) << p.screen_text();
            EXPECT_EQ(p.cursor_row(), 0);
        } else {
            expect_terminal_restored();
        }
    }
}

TEST_F(DemoTest, EveryWayOutRestoresTheTerminalAndLeavesItsTextReadable) {
    // Each row ends the demo in a different way, by `keys` or by `signal_to_send`. Signals that
    // ask it to end give status 157, whether sent directly or typed as Ctrl-C or Ctrl-\.
    struct Case {
        std::string name;
        std::string keys;
        int signal_to_send;
        int status;           // -1: killed by `killed_by`
        int killed_by;
        std::string text_after;
    } cases[] = {
        {"normal end", ctrl('X'), 0, 0, 0, ""},
        {"exit from deep inside", ctrl('E'), 0, 5, 0, ""},
        {"fatal error", ctrl('F'), 0, 99, 0, "FATAL LINE 23"},
        {"exception", ctrl('T'), 0, 99, 0, "zel: demo failure"},
        {"SIGTERM", "", SIGTERM, 157, 0, ""},
        {"SIGHUP", "", SIGHUP, 157, 0, ""},
        {"Ctrl-C", "\x03", 0, 157, 0, ""},
        {"SIGQUIT", "", SIGQUIT, 157, 0, ""},
        {"Ctrl-\\", "\x1c", 0, 157, 0, ""},
        {"crash", ctrl('K'), 0, -1, SIGSEGV, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyScreen& p = start_ready();
        // Without this, the checks after the end would also pass for a program that had never left
        // the main screen.
        ASSERT_TRUE(p.alt_screen());
        if (!c.keys.empty()) p.send(c.keys);
        if (c.signal_to_send) p.kill(c.signal_to_send);
        ExitInfo e = p.wait_exit();
        // `exited` is false only when the wait gave up, so it holds for the crash as well;
        // `signal` tells the two apart.
        ASSERT_TRUE(e.exited);
        if (c.status >= 0) {
            EXPECT_EQ(e.status, c.status);
        } else {
            // Restoring the terminal must not hide the crash: the process still has to die of the
            // signal, so that whoever started it can see that.
            EXPECT_EQ(e.signal, c.killed_by);
        }
        expect_terminal_restored();
        if (!c.text_after.empty()) {
            EXPECT_TRUE(p.contains(c.text_after)) << p.screen_text();
        }
        if (c.name == "fatal error") {
            // All 23 lines stay on the screen, in order.
            for (int i = 1; i <= 23; ++i)
                EXPECT_EQ(p.row_text(i).rfind("FATAL LINE " + std::to_string(i) + " ", 0), 0u) << p.screen_text();
        }
    }
}

TEST_F(DemoTest, HangupCanArriveAsAKey) {
    for (int sig : {SIGHUP, SIGTERM, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(sig);
        PtyOptions options;
        options.env.push_back("ZEL_DEMO_HANGUP_AS_KEY=1");
        PtyScreen& p = start_ready(options);
        p.kill(sig);
        ExitInfo e = p.wait_exit();
        EXPECT_EQ(e.status, 42);
        // Searched in the raw output, since the message was on the alternate screen, which is gone
        // by now.
        EXPECT_NE(p.output().find("HANGUP"), std::string::npos);
        expect_terminal_restored();
    }
}

TEST_F(DemoTest, ClosedTerminalEndsTheProgram) {
    struct Case {
        std::string env;
        int status;
    } cases[] = {{"ZEL_DEMO_HANGUP_AS_KEY=1", 42}, {"ZEL_DEMO_HANGUP_AS_KEY=0", 157}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        PtyOptions options;
        options.env.push_back(c.env);
        PtyScreen& p = start_ready(options);
        // Nothing can be read after this, so the exit status is all that remains to be checked.
        p.hang_up();
        ExitInfo e = p.wait_exit();
        EXPECT_TRUE(e.exited);
        EXPECT_EQ(e.status, c.status);
    }
}

TEST_F(DemoTest, SmallTerminalGivesModeZeroAndSaysWhy) {
    struct Case {
        // The last two sizes miss the 80 x 25 minimum by a single row and a single column.
        int rows, cols;
    } cases[] = {{20, 70}, {24, 80}, {25, 79}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        PtyOptions options;
        options.rows = c.rows;
        options.cols = c.cols;
        // Not start_ready(): the demo sees a video mode that is neither 3 nor 7 and ends before
        // drawing its title.
        PtyScreen& p = start(options);
        ExitInfo e = p.wait_exit();
        EXPECT_EQ(e.status, 99);
        EXPECT_TRUE(p.contains("DEMO ERROR : video must be in 80 column text mode")) << p.screen_text();
        char line[100];
        // The message gives columns first, the reverse of the table's order. At 57 characters it
        // fits even the 70 column case without wrapping.
        std::snprintf(line, sizeof line, "zel: this terminal is %d x %d; ZEL ENGLISH needs 80 x 25.", c.cols,
                      c.rows);
        EXPECT_TRUE(p.contains(line)) << p.screen_text();
        EXPECT_EQ(p.terminal_problems(), "");
    }
}

TEST_F(DemoTest, UnusableTerminalsAreRefusedWithAMessage) {
    struct Case {
        std::string term;
        std::string message;
    } cases[] = {
        {"no-such-terminal", "zel: cannot use the terminal type \"no-such-terminal\""},
        {"dumb", "zel: the terminal type \"dumb\" cannot place the cursor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        PtyOptions options;
        // One type has no terminal description at all; the other has one that lacks cursor
        // positioning. Both must be refused before any mode is changed.
        options.term = c.term;
        PtyScreen& p = start(options);
        ExitInfo e = p.wait_exit();
        EXPECT_EQ(e.status, 99);
        EXPECT_TRUE(p.contains(c.message)) << p.screen_text();
        EXPECT_EQ(p.terminal_problems(), "");
    }
}

TEST_F(DemoTest, ResizeRepaintsAndTooSmallShowsANotice) {
    PtyScreen& p = start_ready();
    p.resize(20, 60);
    EXPECT_TRUE(p.wait_for_text("needs a window of 80 x 25")) << p.screen_text();
    EXPECT_TRUE(p.contains("this one is 60 x 20"));
    // A key typed meanwhile would act on a screen nobody sees: it is read
    // and dropped.
    p.send("k");
    // Gives the demo time to read "k" while the window is still too small. If the next resize came
    // first, the key would count as an ordinary one.
    p.wait_quiet(200);
    p.resize(30, 100);
    EXPECT_TRUE(p.wait_for_text("ZEL TERMINAL DEMO")) << p.screen_text();
    p.wait_quiet();
    // The count is still 0, so "k" was dropped, not kept for later; "m" is then key number 1.
    EXPECT_TRUE(p.contains("KEY ----  COUNT 0")) << p.screen_text();
    expect_key("m", 0x326D, 1);
    EXPECT_FALSE(p.contains("needs a window"));
    // The box keeps its place in the larger window: the screen is painted from the top left
    // corner, not centred.
    EXPECT_EQ(p.row_cp437(2).substr(2, 2), "\xC9\xCD");
    EXPECT_EQ(p.bg(0, 2), 4);
}

TEST_F(DemoTest, OnlyChangedCellsAreSent) {
    PtyScreen& p = start_ready();
    p.wait_quiet();
    // Taken only after the output has settled, or late bytes of the first screen would be charged
    // to the key.
    std::size_t before = p.bytes_received();
    p.send("a");
    EXPECT_TRUE(p.wait_for_text("KEY 1E61  COUNT 1"));
    p.wait_quiet();
    // Two short lines changed; a full screen would be several thousand bytes.
    EXPECT_LT(p.bytes_received() - before, 200u) << p.output().substr(before);
}

TEST_F(DemoTest, WaitingAndSleeping) {
    PtyScreen& p = start_ready();
    p.send(ctrl('W'));
    EXPECT_TRUE(p.wait_for_text("WAIT TIMEOUT", 5000)) << p.screen_text();
    p.send(ctrl('W'));
    // Makes sure the second Ctrl-W has been read before "w" is sent; "w" then has to arrive within
    // the 1500 ms wait.
    EXPECT_TRUE(p.wait_for_text("KEY 1117  COUNT 2"));
    p.send("w");
    EXPECT_TRUE(p.wait_for_text("WAIT KEY")) << p.screen_text();
    // A key typed while the program sleeps is read after the sleep.
    p.send(ctrl('Y') + "z");
    EXPECT_TRUE(p.wait_for_text("SLEPT", 5000)) << p.screen_text();
    // The five keys in order: Ctrl-W twice, "w", Ctrl-Y, "z". That 1177 is among them shows that
    // wait_for_key() only reports a key and leaves it for the next read.
    EXPECT_TRUE(p.wait_for_text("LAST 1117 1117 1177 1519 2C7A")) << p.screen_text();
}

TEST_F(DemoTest, PictureIsShownInCellsAndTheTextComesBack) {
    PtyScreen& p = start_ready();
    p.send(ctrl('L'));
    // The 320 x 200 picture falls on 80 x 25 cells, 4 x 8 pixels each. Column 5 starts at x = 20,
    // in the cyan band (14 is bright cyan); columns 40, 60 and 77 start at 160, 240 and 308, in
    // magenta, white and the black past 300. Row 0 covers exactly the 8 pixel rows of the frame.
    EXPECT_TRUE(p.wait_until([&] { return p.bg(12, 5) == 14; })) << p.screen_text();
    p.wait_quiet();
    EXPECT_EQ(p.bg(12, 40), 13);   // light magenta
    EXPECT_EQ(p.bg(12, 60), 15);   // white
    EXPECT_EQ(p.bg(12, 77), 0);    // black beyond the bands
    EXPECT_EQ(p.bg(0, 5), 0);      // the black frame above
    EXPECT_FALSE(p.contains("ZEL TERMINAL DEMO"));
    // This key is taken by the read that ends the picture, not by the main loop.
    p.send("x");
    EXPECT_TRUE(p.wait_for_text("PICTURE SHOWN")) << p.screen_text();
    p.wait_quiet();
    EXPECT_TRUE(p.contains("ZEL TERMINAL DEMO"));
    EXPECT_EQ(p.row_cp437(2).substr(2, 2), "\xC9\xCD");
    EXPECT_EQ(p.bg(12, 5), 0);
    EXPECT_TRUE(p.cursor_visible());
}

TEST_F(DemoTest, MissingProgramsCannotBeStarted) {
    PtyScreen& p = start_ready();
    p.send(ctrl('N'));
    // Errno 2 is ENOENT; the status of -1 means that no child ran.
    EXPECT_TRUE(p.wait_for_text("SPAWN -1 ERRNO 2")) << p.screen_text();
    // Removed while the demo is running, so the lookup at the moment of the spawn is what fails.
    // Each test has its own folder, so no other test misses the file.
    std::filesystem::remove(folder.path() / "zel_stub_child");
    p.send(ctrl('P'));
    // The spawn message from Ctrl-N reads the same, so the key count is what shows that Ctrl-P was
    // handled.
    EXPECT_TRUE(p.wait_for_text("KEY 1910  COUNT 2")) << p.screen_text();
    EXPECT_TRUE(p.contains("SPAWN -1 ERRNO 2")) << p.screen_text();
    p.send(ctrl('G'));
    EXPECT_TRUE(p.wait_for_text("EXEC FAILED 2")) << p.screen_text();
    EXPECT_TRUE(p.contains("ZEL TERMINAL DEMO"));
    // A failed exec comes back to the demo, which must still hold the alternate screen and the
    // duty to restore the terminal.
    EXPECT_EQ(p.alt_screen_exits(), 0);
    p.send(ctrl('X'));
    EXPECT_EQ(p.wait_exit().status, 0);
    expect_terminal_restored();
}

TEST_F(DemoTest, ChildTakesOverTheScreenWithoutLeavingTheAlternateScreen) {
    PtyScreen& p = start_ready();
    p.send(ctrl('P'));
    // With no script given, the stub waits for one key and then ends with status 0.
    EXPECT_TRUE(p.wait_for_text("PRESS A KEY")) << p.screen_text();
    p.wait_quiet();
    EXPECT_TRUE(p.contains("STUB CHILD zel_stub_child"));
    EXPECT_TRUE(p.contains("ARGS exec one two"));
    EXPECT_TRUE(p.contains("ROLE nested"));
    EXPECT_FALSE(p.contains("ZEL TERMINAL DEMO"));
    EXPECT_TRUE(p.alt_screen());
    EXPECT_EQ(p.alt_screen_entries(), 1) << "the child must not switch screens";
    EXPECT_EQ(p.alt_screen_exits(), 0);
    EXPECT_EQ(p.fg(0, 0), 15);   // the child's colours: white on red
    // The stub's heading has attribute 0x4F: background 4 is red on the PC and 1 in the ANSI
    // palette.
    EXPECT_EQ(p.bg(0, 0), 1);

    p.send(PtyScreen::key_bytes(Key::f2, true));
    EXPECT_TRUE(p.wait_for_text("SPAWN 0 ERRNO 0")) << p.screen_text();
    p.wait_quiet();
    EXPECT_TRUE(p.contains("ZEL TERMINAL DEMO"));
    EXPECT_FALSE(p.contains("STUB")) << p.screen_text();
    EXPECT_EQ(p.alt_screen_entries(), 1);
    EXPECT_EQ(p.alt_screen_exits(), 0);
    // A single line shows that the stub was started once. Its arguments begin with "exec", which
    // the demo passes as the first one.
    EXPECT_EQ(folder.read("stub_calls.log"), "zel_stub_child: exec one two\n");
    // The child read its key (F2); the demo counts only its own (Ctrl-P).
    EXPECT_TRUE(p.contains("KEY 1910  COUNT 1")) << p.screen_text();

    p.send(ctrl('X'));
    EXPECT_EQ(p.wait_exit().status, 0);
    EXPECT_EQ(p.alt_screen_exits(), 1);
    expect_terminal_restored();
}

TEST_F(DemoTest, ScreenIsRebuiltWhateverTheChildDid) {
    // 139 is 128 + 11, the usual way to report a death by SIGSEGV. The doubled backslash reaches
    // the script as \n, which the stub itself turns into a line end.
    struct Case {
        std::string script;
        std::string result;
    } cases[] = {
        {"exit 7", "SPAWN 7 ERRNO 0"},
        {"fatal CHILD FATAL\\n", "SPAWN 99 ERRNO 0"},
        {"crash", "SPAWN 139 ERRNO 0"},
        {"strange", "SPAWN 3 ERRNO 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        folder.write("zel_stub_child.stub", c.script + "\n");
        PtyScreen& p = start_ready();
        p.send(ctrl('P'));
        EXPECT_TRUE(p.wait_for_text(c.result)) << p.screen_text();
        p.wait_quiet();
        EXPECT_TRUE(p.contains("ZEL TERMINAL DEMO"));
        EXPECT_FALSE(p.contains("STUB")) << p.screen_text();
        EXPECT_FALSE(p.contains("CHILD FATAL")) << p.screen_text();
        EXPECT_EQ(p.row_cp437(2).substr(2, 2), "\xC9\xCD");
        EXPECT_EQ(p.fg(0, 2), 15);
        EXPECT_EQ(p.bg(0, 2), 4);
        // From here on the checks answer what "strange" leaves behind: reverse, bold, a blue
        // background, a hidden cursor and normal cursor keys. Cell (8, 0) is plain grey on black,
        // so any leftover attribute would show there.
        EXPECT_FALSE(p.reverse(0, 2));
        EXPECT_EQ(p.bg(8, 0), 0);
        EXPECT_FALSE(p.bold(8, 0));
        EXPECT_TRUE(p.cursor_visible());
        EXPECT_TRUE(p.application_cursor_keys());
        EXPECT_EQ(p.alt_screen_exits(), 0);
        // Keys still arrive decoded, one at a time.
        p.send(Key::up);
        // Ctrl-P was key 1. If the demo had not taken its input modes back, the bytes of the arrow
        // key could arrive as several keys or not at all.
        EXPECT_TRUE(p.wait_for_text("KEY 4800  COUNT 2")) << p.screen_text();
        p.send(ctrl('X'));
        EXPECT_EQ(p.wait_exit().status, 0);
        expect_terminal_restored();
    }
}

TEST_F(DemoTest, ExecHandsOverTheDutyToRestoreTheTerminal) {
    PtyScreen& p = start_ready();
    p.send(ctrl('G'));
    EXPECT_TRUE(p.wait_for_text("PRESS A KEY")) << p.screen_text();
    EXPECT_TRUE(p.contains("ARGS exec replaced"));
    EXPECT_TRUE(p.contains("ROLE outer"));
    EXPECT_EQ(p.alt_screen_entries(), 1);
    EXPECT_EQ(p.alt_screen_exits(), 0);
    p.send("q");
    // Exec keeps the process, so this waits for the same pid, and the status is now the stub's.
    ExitInfo e = p.wait_exit();
    EXPECT_EQ(e.status, 0);
    // The one switch back to the main screen is made by the stub, which is why it must not run as
    // "nested".
    EXPECT_EQ(p.alt_screen_exits(), 1);
    EXPECT_EQ(p.terminal_problems(), "");
    EXPECT_TRUE(p.contains(shell_prompt));
}

TEST_F(DemoTest, InterruptDuringAChildEndsTheChildAndTheParentGoesOn) {
    // Ctrl-C and Ctrl-\ are the child's: it ends, and the demo takes its
    // screen back as after any child.
    for (const char* interrupt : {"\x03", "\x1c"}) {
        SCOPED_TRACE(interrupt[0] == 3 ? "Ctrl-C" : "Ctrl-\\");
        PtyScreen& p = start_ready();
        p.send(ctrl('P'));
        ASSERT_TRUE(p.wait_for_text("PRESS A KEY")) << p.screen_text();
        p.send(interrupt);
        ASSERT_TRUE(p.wait_for_text("SPAWN 157 ERRNO 0")) << p.screen_text();
        EXPECT_TRUE(p.contains("ZEL TERMINAL DEMO"));
        // Allows time for a late effect of the interrupt on the demo to show before it is asked
        // whether it still runs.
        p.wait_quiet(200);
        EXPECT_TRUE(p.running());
        // Key number 2, right after Ctrl-P: the interrupt was not also delivered to the demo as a
        // key.
        expect_key("a", 0x1E61, 2);
        p.send(ctrl('X'));
        EXPECT_EQ(p.wait_exit().status, 0);
        expect_terminal_restored();
    }
}

TEST_F(DemoTest, InterruptIgnoredByTheChildLeavesBothRunning) {
    folder.write("zel_stub_child.stub", "ignore_interrupt\nwait_key\n");
    PtyScreen& p = start_ready();
    p.send(ctrl('P'));
    // The script runs in order, so this text appears only after the stub has begun to ignore the
    // interrupt.
    ASSERT_TRUE(p.wait_for_text("PRESS A KEY")) << p.screen_text();
    p.send("\x03");
    p.wait_quiet(300);
    EXPECT_TRUE(p.running());
    EXPECT_TRUE(p.contains("PRESS A KEY"));
    p.send("q");
    ASSERT_TRUE(p.wait_for_text("SPAWN 0 ERRNO 0")) << p.screen_text();
    p.send(ctrl('X'));
    EXPECT_EQ(p.wait_exit().status, 0);
    expect_terminal_restored();
}

TEST_F(DemoTest, TerminationWhileAChildRunsWaitsForTheChild) {
    PtyScreen& p = start_ready();
    p.send(ctrl('P'));
    ASSERT_TRUE(p.wait_for_text("PRESS A KEY")) << p.screen_text();
    p.kill(SIGTERM);   // the demo only
    p.wait_quiet(300);
    EXPECT_TRUE(p.running());
    EXPECT_TRUE(p.contains("PRESS A KEY"));
    // Ends the stub. The demo then has to act on the SIGTERM it received earlier, without needing
    // another key.
    p.send("q");
    ExitInfo e = p.wait_exit();
    EXPECT_EQ(e.status, 157);
    expect_terminal_restored();
}

}  // namespace
}  // namespace zel::e2e
