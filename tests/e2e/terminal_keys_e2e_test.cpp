// Each terminal family's function, cursor and editing keys reach the program
// (the demo, term_demo.cpp) as the right BIOS keys: under the family's own
// TERM and under a wrong or minimal one (vt100, vt220), so that a slightly
// wrong TERM loses no explanation (F5), hint (F2) or printout (F9).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "pty_screen.h"

namespace zel::e2e {
namespace {

// One keystroke: the raw bytes sent to the demo, and the 16-bit code it must report for them. In
// this table the high byte tells the keys apart and the low byte is zero.
struct Sent {
    std::string bytes;
    int bios;
};

// The keys the PC's F1-F12, arrows, Home, End, Pg Up, Pg Dn, Ins and Del
// are in every family.
const std::vector<Sent> pc_keys_from(const std::vector<std::string>& f1_to_f12,
                                     const std::vector<std::string>& up_down_right_left,
                                     const std::vector<std::string>& home_end_pgup_pgdn_ins_del) {
    // F1 to F10 run on without a gap, but F11 and F12 jump to 0x8500 and 0x8600, so the codes are
    // listed rather than computed.
    const int f[12] = {0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00, 0x4000, 0x4100, 0x4200, 0x4300, 0x4400, 0x8500, 0x8600};
    // Right comes before Left, matching the final letters A, B, C, D of the cursor sequences.
    const int arrows[4] = {0x4800, 0x5000, 0x4D00, 0x4B00};
    const int edit[6] = {0x4700, 0x4F00, 0x4900, 0x5100, 0x5200, 0x5300};
    std::vector<Sent> keys;
    // Bytes and codes are paired by position only. A list may be shorter than its table, or empty,
    // and then covers just the first keys; a longer one would read past the end of the array.
    for (std::size_t i = 0; i < f1_to_f12.size(); ++i) keys.push_back({f1_to_f12[i], f[i]});
    for (std::size_t i = 0; i < up_down_right_left.size(); ++i) keys.push_back({up_down_right_left[i], arrows[i]});
    for (std::size_t i = 0; i < home_end_pgup_pgdn_ins_del.size(); ++i)
        keys.push_back({home_end_pgup_pgdn_ins_del[i], edit[i]});
    return keys;
}

// The first list is taken by value, so the caller's copy stays as it was. The added keys are sent
// last.
std::vector<Sent> with(std::vector<Sent> keys, const std::vector<Sent>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The numbers have a gap: F10 is 21 and F11 is 23. When adding sequences, remember that a hex
// escape swallows every hex digit after it, so "\x1b" must be followed by something like [ or O.
const std::vector<std::string> f_tilde_6_to_12 = {"\x1b[17~", "\x1b[18~", "\x1b[19~", "\x1b[20~",
                                                  "\x1b[21~", "\x1b[23~", "\x1b[24~"};

// Expects exactly five sequences. With four, the bytes of F6 would land in the place of F5 and be
// checked against 0x3F00.
std::vector<std::string> f_keys(std::vector<std::string> f1_to_f5) {
    f1_to_f5.insert(f1_to_f5.end(), f_tilde_6_to_12.begin(), f_tilde_6_to_12.end());
    return f1_to_f5;
}

class TerminalFamilyKeys : public ::testing::Test {
protected:
    // Must stay declared before demo, whose initialiser uses it to copy the program.
    TempFolder folder;
    std::string demo = folder.copy_program(ZEL_DEMO_PROGRAM, "zel_term_demo");

    // Starts the demo under each TERM and sends every key of the family.
    void expect_keys(const std::vector<std::string>& terms, const std::vector<Sent>& keys) {
        for (const std::string& term : terms) {
            SCOPED_TRACE("TERM=" + term);
            PtyOptions options;
            options.cwd = folder.path().string();
            options.term = term;
            PtyScreen pty(demo, {"zel_term_demo"}, options);
            // The placeholder shows that the demo has drawn its screen and has seen no key yet, so
            // counting can start at 1. A failed ASSERT leaves the whole function, which skips the
            // remaining TERM values too.
            ASSERT_TRUE(pty.wait_for_text("KEY ----")) << pty.screen_text();
            pty.wait_quiet();
            int count = 0;
            for (const Sent& k : keys) {
                std::string shown;
                // Escape is spelled out so that a failure message shows the sequence instead of
                // acting on the reader's terminal.
                for (char c : k.bytes) shown += c == '\x1b' ? std::string("ESC") : std::string(1, c);
                SCOPED_TRACE(shown);
                pty.send(k.bytes);
                char want[40];
                // The count tells a new key from the one before, even when both have the same
                // code. It also catches a sequence taken apart into several keys, which would push
                // the count too far. For Xterm the first key wants "KEY 3B00  COUNT 1" and the
                // last, after 22 normal, 6 application and 7 modified keys, wants COUNT 35.
                std::snprintf(want, sizeof want, "KEY %04X  COUNT %d", static_cast<unsigned>(k.bios), ++count);
                ASSERT_TRUE(pty.wait_for_text(want, 3000)) << "expected " << want << "\n" << pty.screen_text();
            }
            pty.send("\x18");   // Ctrl-X ends the demo
            EXPECT_EQ(pty.wait_exit().status, 0);
        }
    }
};

TEST_F(TerminalFamilyKeys, Xterm) {
    std::vector<Sent> normal = pc_keys_from(f_keys({"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~"}),
                                            {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"},
                                            {"\x1b[H", "\x1b[F", "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~"});
    // Application mode changes only the cursor keys, Home and End here, so the function keys are
    // left out and the last list stops after two entries.
    std::vector<Sent> application = pc_keys_from({}, {"\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD"}, {"\x1bOH", "\x1bOF"});
    // With modifiers: Shift-F1, Shift-F5, Ctrl-F5, Alt-F9, Ctrl-Up, Alt-Left, Shift-Up.
    std::vector<Sent> modified = {{"\x1b[1;2P", 0x5400}, {"\x1b[15;2~", 0x5800}, {"\x1b[15;5~", 0x6200},
                                  {"\x1b[20;3~", 0x7000}, {"\x1b[1;5A", 0x8D00},  {"\x1b[1;3D", 0x9B00},
                                  {"\x1b[1;2A", 0x4800}};
    expect_keys({"xterm-256color", "vt100", "vt220"}, with(with(normal, application), modified));
}

TEST_F(TerminalFamilyKeys, Vt220) {
    expect_keys({"vt220", "vt100", "xterm-256color"},
                pc_keys_from(f_keys({"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~"}),
                             {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"},
                             {"\x1b[1~", "\x1b[4~", "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~"}));
}

// F1 is ESC [ [ A and Up is ESC [ A, so the second bracket has to be read before the key is
// decided.
TEST_F(TerminalFamilyKeys, LinuxConsole) {
    expect_keys({"linux", "vt100", "xterm-256color"},
                pc_keys_from(f_keys({"\x1b[[A", "\x1b[[B", "\x1b[[C", "\x1b[[D", "\x1b[[E"}),
                             {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"},
                             {"\x1b[1~", "\x1b[4~", "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~"}));
}

TEST_F(TerminalFamilyKeys, ScreenAndTmux) {
    std::vector<Sent> keys = pc_keys_from(f_keys({"\x1bOP", "\x1bOQ", "\x1bOR", "\x1bOS", "\x1b[15~"}),
                                          {"\x1bOA", "\x1bOB", "\x1bOC", "\x1bOD"},
                                          {"\x1b[1~", "\x1b[4~", "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~"});
    // Ctrl-Down.
    expect_keys({"screen-256color", "tmux-256color", "vt100"}, with(keys, {{"\x1b[1;5B", 0x9100}}));
}

TEST_F(TerminalFamilyKeys, Rxvt) {
    // Case and final character carry the modifier in this family: ESC O d is Ctrl-Left (0x7300),
    // and ESC [ 11 ^ is Ctrl-F1 where ESC [ 11 ~ is plain F1.
    std::vector<Sent> keys = pc_keys_from(f_keys({"\x1b[11~", "\x1b[12~", "\x1b[13~", "\x1b[14~", "\x1b[15~"}),
                                          {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D"},
                                          {"\x1b[7~", "\x1b[8~", "\x1b[5~", "\x1b[6~", "\x1b[2~", "\x1b[3~"});
    // Shift-Up, Ctrl-Left, Ctrl-F1, Shift-F3, Shift-Ins.
    std::vector<Sent> modified = {{"\x1b[a", 0x4800}, {"\x1bOd", 0x7300}, {"\x1b[11^", 0x5E00},
                                  {"\x1b[25~", 0x5600}, {"\x1b[2$", 0x5200}};
    expect_keys({"rxvt", "vt100", "vt220"}, with(keys, modified));
}

}  // namespace
}  // namespace zel::e2e
