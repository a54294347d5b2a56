/*
 * Checks the choices made when a PC screen is drawn on a terminal: the video mode for the window
 * size, the colours and looks of text attributes, and the reduction of a CGA picture to character
 * cells. Each text cell covers 4 x 8 pixels and is shown as an upper and a lower half with one
 * colour each. The picture tests paint cells with fill_cell and read them back with
 * cga_cell_halves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cga_picture.h"
#include "console.h"
#include "terminal_render.h"

namespace zel {
namespace {

// Below 25 rows or 80 columns the mode is 0, with or without colours. From that size up, it is 3
// with colours and 7 without.
TEST(TerminalRender, VideoModeFollowsSizeAndColours) {
    struct Case {
        int rows, cols;
        bool colours;
        int mode;
    } cases[] = {
        {25, 80, true, 3}, {50, 132, true, 3}, {25, 80, false, 7}, {40, 100, false, 7},
        {24, 80, true, 0}, {25, 79, true, 0},  {24, 79, false, 0}, {1, 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
        EXPECT_EQ(video_mode_for_terminal(c.rows, c.cols, c.colours), c.mode);
    }
}

// The PC keeps blue in bit 0 and red in bit 2, the terminal the other way round, so these two bits
// swap while green and bright stay. PC 3 (cyan, 011) becomes 6 (110), and 9 becomes 12.
TEST(TerminalRender, PcColoursMapToTerminalColours) {
    // black blue green cyan red magenta brown lightgrey, then the bright ones
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(terminal_colour(i), expected[i]) << i;
}

// The background is bits 4 to 6: 0x8E gives 14 on 0, not on 8. The results are still PC colour
// numbers, before terminal_colour.
TEST(TerminalRender, AttributeColoursIgnoreTheBlinkBit) {
    struct Case {
        uint8_t attr;
        int fg, bg;
    } cases[] = {
        {0x07, 7, 0}, {0x70, 0, 7}, {0x1F, 15, 1}, {0x4E, 14, 4}, {0x8E, 14, 0}, {0xF0, 0, 7}, {0x00, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.attr));
        AttributeColours a = attribute_colours(c.attr);
        EXPECT_EQ(a.fg, c.fg);
        EXPECT_EQ(a.bg, c.bg);
    }
}

// Low digit 1 or 9 on background 0 means underline, and the 8 adds bold. A background other than 0
// shows as reverse, so 0x1F is reverse and bold rather than blue. 0x87 looks the same as 0x07.
TEST(TerminalRender, MonochromeLooks) {
    struct Case {
        uint8_t attr;
        bool invisible, reverse, bold, underline;
    } cases[] = {
        {0x07, false, false, false, false}, {0x0F, false, false, true, false},
        {0x70, false, true, false, false},  {0x1F, false, true, true, false},
        {0x01, false, false, false, true},  {0x09, false, false, true, true},
        {0x00, true, false, false, false},  {0x87, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.attr));
        MonoLook m = mono_look(c.attr);
        EXPECT_EQ(m.invisible, c.invisible);
        EXPECT_EQ(m.reverse, c.reverse);
        EXPECT_EQ(m.bold, c.bold);
        EXPECT_EQ(m.underline, c.underline);
    }
}

// Fills the 4 x 8 pixel block of text cell (row, col): `upper` colours for
// its four upper pixel rows, `lower` for the rest, one colour a pixel row.
void fill_cell(std::vector<uint8_t>& p, int row, int col, const int upper[4], const int lower[4]) {
    // Cell (12, 40) covers x 160 to 163 and y 96 to 103, with the halves meeting between y 99 and
    // 100.
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 4; ++dx)
            set_cga_pixel(p.data(), col * 4 + dx, row * 8 + dy, dy < 4 ? upper[dy] : lower[dy - 4]);
}

// A half has 16 pixels, four for each row given here. {0, 0, 2, 2} is a tie of 8 to 8 and gives 2,
// while {1, 1, 3, 0} gives 1 because its 8 pixels beat 4 and 4, although 3 is the higher colour.
TEST(TerminalRender, PictureCellsTakeTheMajorityColourOfEachHalf) {
    struct Case {
        int upper[4], lower[4];
        int want_upper, want_lower;
    } cases[] = {
        {{1, 1, 1, 1}, {2, 2, 2, 2}, 1, 2},
        {{3, 3, 3, 0}, {0, 0, 0, 1}, 3, 0},   // three rows of four beat one
        {{0, 0, 2, 2}, {1, 1, 3, 0}, 2, 1},   // a tie goes to the higher colour
        {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> p(cga_picture_bytes, 0);
        // Around the cell under test, cells of another colour that must not leak in.
        const int other[4] = {3, 3, 3, 3};
        fill_cell(p, 11, 40, other, other);
        fill_cell(p, 13, 40, other, other);
        fill_cell(p, 12, 39, other, other);
        fill_cell(p, 12, 41, other, other);
        fill_cell(p, 12, 40, c.upper, c.lower);
        CellHalves h = cga_cell_halves(p.data(), 12, 40);
        EXPECT_EQ(h.upper, c.want_upper);
        EXPECT_EQ(h.lower, c.want_lower);
    }
}

// The two cells are the far corners of the 320 x 200 picture, where a wrong row or column factor
// would show up first.
TEST(TerminalRender, PictureCornerCellsCoverTheWholePicture) {
    // Cell (0, 0) is pixels 0-3 of rows 0-7; cell (24, 79) pixels 316-319 of
    // rows 192-199.
    const int one[4] = {1, 1, 1, 1}, two[4] = {2, 2, 2, 2}, three[4] = {3, 3, 3, 3};
    std::vector<uint8_t> p(cga_picture_bytes, 0);
    fill_cell(p, 0, 0, two, one);
    fill_cell(p, 24, 79, one, three);
    CellHalves first = cga_cell_halves(p.data(), 0, 0);
    CellHalves last = cga_cell_halves(p.data(), 24, 79);
    EXPECT_EQ(first.upper, 2);
    EXPECT_EQ(first.lower, 1);
    EXPECT_EQ(last.upper, 1);
    EXPECT_EQ(last.lower, 3);
    // The cell to the left was never painted, so it must still be 0; a fill or read one cell off
    // would show here.
    EXPECT_EQ(cga_cell_halves(p.data(), 24, 78).upper, 0);
}

// Pixel values 0 to 3 become the PC colours black, bright cyan, bright magenta and white.
TEST(TerminalRender, PicturePaletteIsTheBrightCgaPalette) {
    EXPECT_EQ(cga_palette_colour(0), 0);
    EXPECT_EQ(cga_palette_colour(1), 11);
    EXPECT_EQ(cga_palette_colour(2), 13);
    EXPECT_EQ(cga_palette_colour(3), 15);
}

}  // namespace
}  // namespace zel
