// The screen writer's bytes replayed through libvterm land exactly on the
// screen that was drawn: for a table of screens and changes (frames,
// colours, monochrome, ASCII frames, scrolling, runs, the cursor), on the
// terminal types the suite meets, with REP, erasing and scrolling on and off
// and on a terminal without HPA and VPA.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <vterm.h>

#include "console.h"
#include "screen_writer.h"
#include "terminal_caps.h"
#include "terminal_render.h"

namespace zel {
namespace {

// A PC text screen, drawn on like video memory.
struct PcScreen {
    // Two bytes a cell, character then attribute, 160 bytes a row: row 1, column 2 is at offset
    // 164. The constructor replaces the zeros with spaces in attribute 7.
    std::vector<uint8_t> cells = std::vector<uint8_t>(video_bytes, 0);
    int cursor_row = 0, cursor_col = 0;
    PcScreen() { fill(0, 0, 24, 79, ' ', 7); }
    // Nothing is checked here, so callers keep to rows 0 to 24 and columns 0 to 79. Column 80
    // would land in column 0 of the next row.
    void put(int r, int c, uint8_t ch, uint8_t attr) {
        cells[static_cast<std::size_t>(r * 160 + c * 2)] = ch;
        cells[static_cast<std::size_t>(r * 160 + c * 2 + 1)] = attr;
    }
    void text(int r, int c, const std::string& s, uint8_t attr) {
        // Text is cut off at the right edge, because put() would carry it on into the next row.
        for (std::size_t i = 0; i < s.size() && c + static_cast<int>(i) < 80; ++i)
            put(r, c + static_cast<int>(i), static_cast<uint8_t>(s[i]), attr);
    }
    // All four bounds are inclusive, so equal top and bottom fill one row.
    void fill(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr) {
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c) put(r, c, ch, attr);
    }
    // Frame characters: top-left, top-right, bottom-left, bottom-right, horizontal, vertical.
    void frame(int top, int left, int bottom, int right, const uint8_t b[6], uint8_t attr) {
        // Only the border is drawn. What lies inside stays, so a window meant to cover something
        // needs a fill() first.
        for (int c = left + 1; c < right; ++c) put(top, c, b[4], attr), put(bottom, c, b[4], attr);
        for (int r = top + 1; r < bottom; ++r) put(r, left, b[5], attr), put(r, right, b[5], attr);
        put(top, left, b[0], attr);
        put(top, right, b[1], attr);
        put(bottom, left, b[2], attr);
        put(bottom, right, b[3], attr);
    }
    // Turns the bytes into the glyphs and pens expected in the given style. The same grid goes to
    // the writer and to the comparison, so both work from one picture.
    TermGrid grid(const RenderStyle& style) const {
        TermGrid g(screen_rows, screen_cols);
        for (int r = 0; r < screen_rows; ++r)
            for (int c = 0; c < screen_cols; ++c)
                g.at(r, c) = text_cell(cells[static_cast<std::size_t>(r * 160 + c * 2)],
                                       cells[static_cast<std::size_t>(r * 160 + c * 2 + 1)], style);
        return g;
    }
};

const uint8_t single_frame[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
const uint8_t double_frame[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};

// A passage window with numbered lines from `first`.
void passage(PcScreen& s, int first) {
    s.frame(2, 3, 9, 75, single_frame, 7);
    for (int r = 3; r <= 8; ++r) {
        // The blanks get attribute 0 and the text 7, so each line changes attribute where its text
        // ends.
        s.fill(r, 4, r, 74, ' ', 0);
        s.text(r, 4, "Passage line " + std::to_string(first + r - 3) + " of the reading, with some words", 7);
    }
}

// Each scene: screens drawn one after the other.
struct Scene {
    const char* name;
    // Steps share one PcScreen, so each draws only its changes over what the earlier ones left,
    // cursor included.
    std::vector<std::function<void(PcScreen&)>> steps;
};

std::vector<Scene> scenes() {
    return {
        {"frames and a window over them",
         {[](PcScreen& s) {
              s.frame(0, 0, 24, 79, single_frame, 7);
              s.text(0, 30, " ZEL ENGLISH ", 7);
              s.frame(3, 5, 10, 40, double_frame, 0x1E);
              s.text(5, 7, "DOUBLE FRAME", 0x1E);
              s.frame(12, 45, 20, 70, single_frame, 112);
              s.text(22, 2, "{reverse} and @yellow", 7);
              s.cursor_row = 22;
              s.cursor_col = 10;
          },
          [](PcScreen& s) {
              s.fill(6, 20, 16, 60, ' ', 7);
              s.frame(6, 20, 16, 60, double_frame, 7);
              s.text(8, 22, "EXPLANATION", 14);
              s.text(10, 22, "The best answer is B: the verb agrees.", 7);
              s.cursor_row = 16;
              s.cursor_col = 61;
          },
          [](PcScreen& s) {
              // Clearing the window also wipes the parts of both frames it covered. Only the
              // double frame is drawn again, so the other keeps a hole, and the cursor stays at
              // 16,61 from the step before.
              s.fill(6, 20, 16, 60, ' ', 7);
              s.frame(3, 5, 10, 40, double_frame, 0x1E);
          }}},
        {"every attribute",
         {[](PcScreen& s) {
              // Sixteen attributes a row, four columns apart: attribute 0x1E (30) goes to row 3,
              // column 60, as the letter E. The next loop puts a blank in the same attribute
              // beside each letter, where a wrong background would show without any glyph.
              for (int a = 0; a < 256; ++a) s.put(2 + a / 16, 4 + (a % 16) * 4, static_cast<uint8_t>('A' + a % 26), static_cast<uint8_t>(a));
              for (int a = 0; a < 256; ++a) s.put(2 + a / 16, 5 + (a % 16) * 4, ' ', static_cast<uint8_t>(a));
          },
          [](PcScreen& s) {
              for (int a = 0; a < 256; a += 3) s.put(2 + a / 16, 4 + (a % 16) * 4, 0xDB, static_cast<uint8_t>(255 - a));
              // 0x0C and 0x0E differ only in the foreground.
              s.text(20, 0, "colour change, background kept", 0x0C);
              s.text(21, 0, "colour change, background kept", 0x0E);
          }}},
        {"passage scrolled up and down",
         {[](PcScreen& s) {
              passage(s, 1);
              s.text(11, 3, "QUESTION:  1", 7);
              s.cursor_row = 23;
              s.cursor_col = 4;
          },
          [](PcScreen& s) { passage(s, 2); },
          [](PcScreen& s) { passage(s, 3); },
          [](PcScreen& s) { passage(s, 2); }}},
        {"runs, blanks and the last cells",
         {[](PcScreen& s) {
              s.fill(1, 0, 1, 79, '=', 7);
              s.fill(2, 10, 2, 79, ' ', 0x70);
              s.fill(3, 0, 3, 79, 0xC4, 7);
              s.text(4, 0, "ab", 7);
              s.fill(4, 2, 4, 79, ' ', 0x17);
              // The bottom right cell is delicate: a terminal that wraps at the margin can scroll
              // the whole screen if anything printable follows it.
              s.put(24, 79, '#', 0x0F);
              s.put(23, 79, 0xB3, 7);
              s.cursor_row = 24;
              s.cursor_col = 79;
          },
          [](PcScreen& s) {
              s.fill(1, 0, 1, 79, ' ', 7);
              s.fill(2, 10, 2, 79, ' ', 7);
              s.fill(3, 20, 3, 60, '-', 7);
              // Stops at column 40, so columns 41 to 79 keep attribute 0x17 and erasing to the end
              // of the line would be wrong here. Row 1 above is blanked right to its end.
              s.fill(4, 2, 4, 40, ' ', 0);
              s.put(24, 79, ' ', 7);
              s.cursor_row = 0;
              s.cursor_col = 0;
          }}},
    };
}

// libvterm holding what the bytes draw.
class Replay {
public:
    // UTF-8 is switched on before any input, or multi-byte glyphs would be read as separate bytes.
    // The screen layer belongs to the VTerm and is freed with it, so only vt_ is released.
    Replay() : vt_(vterm_new(screen_rows, screen_cols)) {
        vterm_set_utf8(vt_, 1);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_reset(screen_, 1);
    }
    ~Replay() { vterm_free(vt_); }
    // Input adds to what is already shown. Updates carry only changes, so each one must be fed, in
    // order, to the same object.
    void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

    // "" when the screen shows `want` (and the cursor is at row, col), else
    // what differs first.
    std::string differences(const TermGrid& want, int row, int col, bool cursor_matters) const {
        for (int r = 0; r < want.rows; ++r)
            for (int c = 0; c < want.cols; ++c) {
                VTermScreenCell cell{};
                vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
                const TermCell& w = want.at(r, c);
                // libvterm reports an erased cell as character 0. Counting it as a space lets the
                // writer erase or print blanks as it likes.
                char32_t ch = cell.chars[0] == 0 ? U' ' : cell.chars[0];
                // A default colour becomes -1, to match the pen. Otherwise the palette index is
                // read, which has meaning only for colours set by index, not by RGB.
                int fg = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) ? -1 : cell.fg.indexed.idx;
                int bg = VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) ? -1 : cell.bg.indexed.idx;
                // Bold, reverse and underline are the only attributes compared.
                uint8_t attrs = static_cast<uint8_t>((cell.attrs.bold ? look::bold : 0) |
                                                     (cell.attrs.reverse ? look::reverse : 0) |
                                                     (cell.attrs.underline ? look::underline : 0));
                if (ch != w.glyph || fg != w.pen.fg || bg != w.pen.bg || attrs != w.pen.attrs) {
                    std::ostringstream out;
                    out << "cell " << r << "," << c << ": shows U+" << std::hex << static_cast<unsigned>(ch) << std::dec
                        << " fg " << fg << " bg " << bg << " attrs " << int(attrs) << ", wanted U+" << std::hex
                        << static_cast<unsigned>(w.glyph) << std::dec << " fg " << w.pen.fg << " bg " << w.pen.bg
                        << " attrs " << int(w.pen.attrs);
                    return out.str();
                }
            }
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
        if (cursor_matters && (pos.row != row || pos.col != col))
            return "cursor at " + std::to_string(pos.row) + "," + std::to_string(pos.col) + ", wanted " +
                   std::to_string(row) + "," + std::to_string(col);
        return {};
    }

private:
    VTerm* vt_;
    VTermScreen* screen_;
};

struct Look {
    const char* name;
    bool colour;
    bool unicode;
};

struct Variant {
    const char* name;
    WriterFeatures features;
    bool without_hpa;
};

// What the console would use on the terminal, in the look asked for.
RenderStyle style_for(const TerminalCaps& caps, const Look& look) {
    RenderStyle style;
    style.unicode = look.unicode;
    style.colour = look.colour && caps.colours >= 8 && !caps.foreground.empty();
    style.sixteen_colours = style.colour && caps.colours >= 16;
    return style;
}

void replay_all(const char* term, const Look& look, const Variant& variant) {
    TerminalCaps caps = TerminalCaps::load(term);
    // Has to come before the writer is built from caps, so that the writer never gets to see these
    // two capabilities.
    if (variant.without_hpa) caps.column_address.clear(), caps.row_address.clear();
    RenderStyle style = style_for(caps, look);
    for (const Scene& scene : scenes()) {
        SCOPED_TRACE(std::string(term) + ", " + look.name + ", " + variant.name + ": " + scene.name);
        // Writer, emulator and PC screen start afresh for each scene, so that the writer's idea of
        // the terminal and the emulator's contents begin together and a failure cannot spill into
        // the next scene.
        ScreenWriter writer(caps, screen_rows, screen_cols, variant.features);
        Replay replay;
        PcScreen pc;
        for (std::size_t step = 0; step < scene.steps.size(); ++step) {
            scene.steps[step](pc);
            TermGrid want = pc.grid(style);
            replay.feed(writer.update(want, pc.cursor_row, pc.cursor_col, true));
            // ASSERT stops this call at the first mismatch, since later updates build on the
            // screen that just went wrong.
            ASSERT_EQ(replay.differences(want, pc.cursor_row, pc.cursor_col, true), "") << "after step " << step;
            // The terminal shows it all: the same screen again costs nothing.
            EXPECT_EQ(writer.update(want, pc.cursor_row, pc.cursor_col, true), "") << "after step " << step;
        }
        // After another program the screen is drawn anew, whatever it left:
        // attributes, a scroll region, the line-drawing set.
        replay.feed("\x1b[1;31;44m\x1b[5;10r\x1b[2J" + caps.enable_line_drawing + caps.enter_line_drawing + "xx");
        // The emulator has just received bytes the writer knows nothing of. Without this call the
        // unchanged grid would count as already shown, the update would be empty and the foreign
        // contents would stay.
        writer.forget();
        TermGrid want = pc.grid(style);
        replay.feed(writer.update(want, pc.cursor_row, pc.cursor_col, true));
        EXPECT_EQ(replay.differences(want, pc.cursor_row, pc.cursor_col, true), "") << "after forget()";
    }
}

const char* const terminals[] = {"xterm-256color", "xterm", "vt100", "vt220", "linux",
                                 "screen-256color", "tmux-256color", "rxvt"};
// Monochrome keeps the Unicode frames and the ASCII look keeps colour, so each look after the
// first switches off one thing.
const Look looks[] = {{"colour", true, true}, {"monochrome", false, true}, {"ASCII frames", true, false}};

// Eight terminals in three looks make 24 replays of all the scenes, with the default writer
// features.
TEST(ScreenWriterReplay, EveryTerminalTypeAndLookLandsOnTheScreenDrawn) {
    for (const char* term : terminals)
        for (const Look& look : looks) replay_all(term, look, {"all features", {}, false});
}

TEST(ScreenWriterReplay, EachFeatureOffAndATerminalWithoutHpa) {
    // Each designated initialiser turns one feature off and leaves the others at their defaults,
    // so a failure points at the path that replaces that feature. The last variant keeps the
    // features and removes capabilities instead.
    const Variant variants[] = {
        {"REP off", {.repeat = false}, false},
        {"line drawing off", {.line_drawing = false}, false},
        {"erasing off", {.erase = false}, false},
        {"scrolling off", {.scroll = false}, false},
        {"no HPA or VPA", {}, true},
    };
    for (const char* term : {"xterm-256color", "vt100"})
        for (const Variant& v : variants) replay_all(term, looks[0], v);
}

// Looks at the bytes themselves, because Replay compares the cursor's position but not whether it
// is visible. The grid is the same in both updates, so the second one must send the show string
// even though no cell has changed.
TEST(ScreenWriterReplay, AHiddenCursorIsHiddenAndShownAgain) {
    TerminalCaps caps = TerminalCaps::load("xterm-256color");
    ScreenWriter writer(caps, screen_rows, screen_cols);
    PcScreen pc;
    RenderStyle style{true, true, true};
    std::string hide = writer.update(pc.grid(style), 0, 0, false);
    EXPECT_NE(hide.find(caps.cursor_hidden), std::string::npos);
    std::string show = writer.update(pc.grid(style), 3, 4, true);
    EXPECT_NE(show.find(caps.cursor_normal), std::string::npos);
}

}  // namespace
}  // namespace zel
