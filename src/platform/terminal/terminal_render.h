// What the terminal console draws, worked out without a terminal: the video
// mode a terminal gets, how a text-mode attribute looks in colour and in
// monochrome, and how a CGA picture is boiled down to character cells.
#pragma once

#include <cstdint>

#include "terminal_cells.h"

namespace zel {

// 3 for a colour terminal of at least 80 x 25, 7 for one without colours,
// 0 for anything smaller.
int video_mode_for_terminal(int rows, int cols, bool colours);

// The terminal colour number (0-7 the ANSI colours black, red, green,
// yellow, blue, magenta, cyan, white; 8-15 their bright forms) of a PC
// text colour (0-15: black, blue, green, cyan, red, magenta, brown, light
// grey, then the bright ones).
int terminal_colour(int pc_colour);

// The colours of an attribute: foreground from the low nibble, background
// from bits 4-6 (the blink bit 7 is ignored). Both are PC colour numbers.
struct AttributeColours {
    int fg;   // 0-15
    int bg;   // 0-7
};
AttributeColours attribute_colours(uint8_t attr);

// How a monochrome adapter shows an attribute.
struct MonoLook {
    bool invisible = false;   // foreground = background: nothing shows
    bool reverse = false;     // dark on light (attribute 0x70 and other backgrounds)
    bool bold = false;        // intensity bit
    bool underline = false;   // foreground 1 on black
};
MonoLook mono_look(uint8_t attr);

// The two halves of text cell (row, col) when the picture is shown on the
// 80 x 25 text grid: each cell covers 4 x 8 pixels, the upper four pixel rows
// becoming the upper half of the cell and the lower four the lower half.
// Each half takes the palette index most of its 16 pixels have (a tie goes
// to the higher index, so thin light lines on black stay visible).
struct CellHalves {
    int upper;
    int lower;
};
CellHalves cga_cell_halves(const uint8_t* picture, int row, int col);

// The PC text colour of a picture palette index: black, light cyan, light
// magenta, white.
int cga_palette_colour(int index);

// How the terminal shows the PC's cells.
struct RenderStyle {
    bool colour = false;            // colours (else the monochrome looks)
    bool sixteen_colours = false;   // bright colours as colours 8-15 (else bold)
    bool unicode = false;           // code page 437 as Unicode (else ASCII stand-ins)
};

// The terminal cell for a text cell: its character and attribute.
TermCell text_cell(uint8_t ch, uint8_t attr, const RenderStyle& style);

// The terminal cell for a picture cell: the upper half block in the upper
// half's colour over the lower half's (blocks of light pixels without colours).
TermCell picture_cell(const CellHalves& halves, const RenderStyle& style);

}  // namespace zel
