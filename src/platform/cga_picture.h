// Pictures in the memory layout of the CGA 320 x 200 four-colour mode: even
// pixel rows in the first 8192 bytes, odd rows in the second, 80 bytes a row,
// four pixels a byte with the leftmost pixel in the two highest bits.
#pragma once

#include <cstdint>

namespace zel {

constexpr int cga_width = 320;
constexpr int cga_height = 200;

// Colour 0-3 of pixel (x, y) of a 16384-byte picture.
inline int cga_pixel(const uint8_t* picture, int x, int y) {
    int offset = (y % 2) * 8192 + (y / 2) * 80 + x / 4;
    int shift = 6 - 2 * (x % 4);
    return (picture[offset] >> shift) & 3;
}

// Sets pixel (x, y) to `colour` (0-3).
inline void set_cga_pixel(uint8_t* picture, int x, int y, int colour) {
    int offset = (y % 2) * 8192 + (y / 2) * 80 + x / 4;
    int shift = 6 - 2 * (x % 4);
    picture[offset] = static_cast<uint8_t>((picture[offset] & ~(3 << shift)) | ((colour & 3) << shift));
}

}  // namespace zel
