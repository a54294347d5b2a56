// The title picture in CGA mode-4 layout.
#include <gtest/gtest.h>

#include <set>

#include "logo.h"

namespace zel::tools {
namespace {

TEST(Logo, CgaLayoutOfRowsAndPixels) {
    Canvas c;
    c.set(0, 0, white);    // even row 0: byte 0, two high bits
    c.set(3, 0, cyan);     // same byte, two low bits
    c.set(4, 1, magenta);  // odd row 1: second half, byte 8192 + 1
    c.set(319, 199, white);
    std::vector<uint8_t> b = pack_cga(c);
    ASSERT_EQ(b.size(), 16384u);
    EXPECT_EQ(b[0], 0xC1);
    EXPECT_EQ(b[8192 + 1], 0x80);
    EXPECT_EQ(b[8192 + 99 * 80 + 79], 0x03);
    EXPECT_EQ(unpack_cga(b).px, c.px);
}

TEST(Logo, DrawnPictureUsesTheFourColoursAndLeavesTheGapsEmpty) {
    Canvas c = draw_logo();
    std::set<uint8_t> colours(c.px.begin(), c.px.end());
    EXPECT_EQ(colours, (std::set<uint8_t>{black, cyan, magenta, white}));
    std::vector<uint8_t> b = pack_cga(c);
    for (std::size_t half : {0u, 8192u})
        for (std::size_t i = half + 8000; i < half + 8192; ++i) EXPECT_EQ(b[i], 0) << i;
    std::vector<uint8_t> png = png_of(c, 1);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
}

}  // namespace
}  // namespace zel::tools
