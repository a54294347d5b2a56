#include "terminal_render.h"

#include "cga_picture.h"
#include "console.h"

namespace zel {

int video_mode_for_terminal(int rows, int cols, bool colours) {
    if (rows < screen_rows || cols < screen_cols) return 0;
    return colours ? 3 : 7;
}

int terminal_colour(int pc_colour) {
    // PC order is blue, green, red in bits 0-2; ANSI order is red, green, blue.
    static const int base[8] = {0, 4, 2, 6, 1, 5, 3, 7};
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
        look.reverse = true;
    } else if (fg == 1) {
        look.underline = true;
    }
    return look;
}

static int majority(const int counts[4]) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (counts[i] >= counts[best]) best = i;
    return best;
}

CellHalves cga_cell_halves(const uint8_t* picture, int row, int col) {
    int upper[4] = {0, 0, 0, 0};
    int lower[4] = {0, 0, 0, 0};
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 4; ++dx) {
            int p = cga_pixel(picture, col * 4 + dx, row * 8 + dy);
            ++(dy < 4 ? upper : lower)[p];
        }
    return {majority(upper), majority(lower)};
}

int cga_palette_colour(int index) {
    static const int colours[4] = {0, 11, 13, 15};
    return colours[index & 3];
}

}  // namespace zel
