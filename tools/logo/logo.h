// The title picture: drawn in code on a 320 x 200 four-colour canvas and
// stored as CGA mode-4 video memory.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel::tools {

constexpr int logo_width = 320;
constexpr int logo_height = 200;

// Palette indexes of mode 4, palette 1 with intensity.
enum Colour : uint8_t { black = 0, cyan = 1, magenta = 2, white = 3 };

struct Canvas {
    std::array<uint8_t, logo_width * logo_height> px{};  // one palette index a pixel
    uint8_t at(int x, int y) const { return px[static_cast<std::size_t>(y * logo_width + x)]; }
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && x < logo_width && y >= 0 && y < logo_height)
            px[static_cast<std::size_t>(y * logo_width + x)] = c;
    }
};

Canvas draw_logo();

// CGA layout: even rows in the first 8192 bytes, odd rows in the second,
// 80 bytes a row, four pixels a byte with the leftmost in the two high bits;
// the last 192 bytes of each half stay 0. Always 16384 bytes.
std::vector<uint8_t> pack_cga(const Canvas& c);
Canvas unpack_cga(const std::vector<uint8_t>& bytes);

// A PNG of the canvas, each pixel drawn `scale` x `scale`, for looking at it.
std::vector<uint8_t> png_of(const Canvas& c, int scale);

}  // namespace zel::tools
