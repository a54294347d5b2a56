/*
 * Works out video modes, colours and glyphs as plain values, with no terminal calls and nothing
 * kept between calls. Text goes through text_cell, which splits the attribute with
 * attribute_colours or mono_look. Pictures are first reduced to two palette indices per cell by
 * cga_cell_halves, then picture_cell turns these into a glyph and pen. Both paths map PC colours
 * with terminal_colour.
 */
#include "terminal_render.h"

#include "cga_picture.h"
#include "console.h"
#include "cp437.h"

namespace zel {

int video_mode_for_terminal(int rows, int cols, bool colours) {
    if (rows < screen_rows || cols < screen_cols) return 0;
    return colours ? 3 : 7;
}

int terminal_colour(int pc_colour) {
    // PC order is blue, green, red in bits 0-2; ANSI order is red, green, blue.
    static const int base[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    // Bit 3, brightness, passes through unchanged: PC 1 (blue) gives 4, PC 9 gives 12.
    return base[pc_colour & 7] | (pc_colour & 8);
}

AttributeColours attribute_colours(uint8_t attr) {
    return {attr & 0x0F, (attr >> 4) & 0x07};
}

MonoLook mono_look(uint8_t attr) {
    MonoLook look;
    int fg = attr & 0x07;
    int bg = (attr >> 4) & 0x07;
    look.bold = (attr & 0x08) != 0;
    if (fg == 0 && bg == 0) {
        look.invisible = true;
    } else if (bg != 0) {
        // A background other than black beats the underline test: 0x71 is reversed, not
        // underlined.
        look.reverse = true;
    } else if (fg == 1) {
        look.underline = true;
    }
    return look;
}

static int majority(const int counts[4]) {
    int best = 0;
    // >= moves a tie to the later index: counts {8, 0, 0, 8} give 3.
    for (int i = 1; i < 4; ++i)
        if (counts[i] >= counts[best]) best = i;
    return best;
}

CellHalves cga_cell_halves(const uint8_t* picture, int row, int col) {
    int upper[4] = {0, 0, 0, 0};
    int lower[4] = {0, 0, 0, 0};
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 4; ++dx) {
            // The pixel value indexes the counts, so it must be 0-3.
            int p = cga_pixel(picture, col * 4 + dx, row * 8 + dy);
            ++(dy < 4 ? upper : lower)[p];
        }
    return {majority(upper), majority(lower)};
}

int cga_palette_colour(int index) {
    static const int colours[4] = {0, 11, 13, 15};
    return colours[index & 3];
}

TermCell text_cell(uint8_t ch, uint8_t attr, const RenderStyle& style) {
    TermCell cell;
    if (style.colour) {
        AttributeColours c = attribute_colours(attr);
        if (style.sixteen_colours) {
            cell.pen.fg = static_cast<int16_t>(terminal_colour(c.fg));
        } else {
            // With eight colours, PC 12 becomes ANSI 1 plus bold.
            cell.pen.fg = static_cast<int16_t>(terminal_colour(c.fg & 7));
            if (c.fg & 8) cell.pen.attrs |= look::bold;
        }
        cell.pen.bg = static_cast<int16_t>(terminal_colour(c.bg));
    } else {
        MonoLook m = mono_look(attr);
        // Must come before the glyph is looked up below.
        if (m.invisible) ch = ' ';
        if (m.reverse) cell.pen.attrs |= look::reverse;
        if (m.bold) cell.pen.attrs |= look::bold;
        if (m.underline) cell.pen.attrs |= look::underline;
    }
    // Through unsigned char, so a negative char cannot sign-extend into a huge code point.
    cell.glyph = style.unicode ? cp437_to_unicode(ch) : static_cast<char32_t>(static_cast<unsigned char>(cp437_to_ascii(ch)));
    return cell;
}

TermCell picture_cell(const CellHalves& h, const RenderStyle& style) {
    constexpr char32_t upper_half = 0x2580, lower_half = 0x2584, full_block = 0x2588;
    TermCell cell;
    cell.glyph = h.upper == h.lower ? U' ' : upper_half;
    if (style.colour && style.sixteen_colours) {
        cell.pen.fg = static_cast<int16_t>(terminal_colour(cga_palette_colour(h.upper)));
        cell.pen.bg = static_cast<int16_t>(terminal_colour(cga_palette_colour(h.lower)));
    } else if (style.colour) {
        cell.pen.fg = static_cast<int16_t>(terminal_colour(cga_palette_colour(h.upper) & 7));
        // Bold can stand only for the upper half's brightness; the lower half, as background,
        // drops its bright bit: 11 & 7 = 3.
        cell.pen.bg = static_cast<int16_t>(terminal_colour(cga_palette_colour(h.lower) & 7));
        if (h.upper != 0) cell.pen.attrs |= look::bold;
    } else {
        // No colours: light pixels as blocks.
        static const char32_t blocks[2][2] = {{U' ', lower_half}, {upper_half, full_block}};
        cell.glyph = blocks[h.upper != 0][h.lower != 0];
    }
    // Runs last, to replace whichever block glyph was chosen above.
    if (!style.unicode) cell.glyph = cell.glyph == U' ' ? U' ' : U'#';
    return cell;
}

}  // namespace zel
