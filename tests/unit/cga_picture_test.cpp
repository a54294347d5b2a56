#include <gtest/gtest.h>

#include <vector>

#include "cga_picture.h"
#include "console.h"

namespace zel {
namespace {

TEST(CgaPicture, EachPixelLivesInItsHalfRowAndBits) {
    // Even rows in the first 8192 bytes, odd rows in the second, 80 bytes a
    // row, the leftmost of a byte's four pixels in its two highest bits.
    struct Case {
        int x, y, colour;
        int offset;
        uint8_t byte;
    } cases[] = {
        {0, 0, 3, 0, 0xC0},
        {5, 0, 2, 1, 0x20},
        {6, 2, 1, 80 + 1, 0x04},
        {0, 198, 2, 99 * 80, 0x80},
        {1, 1, 1, 8192, 0x10},
        {319, 1, 3, 8192 + 79, 0x03},
        {10, 7, 2, 8192 + 3 * 80 + 2, 0x08},
        {319, 199, 1, 8192 + 99 * 80 + 79, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pixel " + std::to_string(c.x) + ", " + std::to_string(c.y));
        std::vector<uint8_t> picture(cga_picture_bytes, 0);
        set_cga_pixel(picture.data(), c.x, c.y, c.colour);
        std::vector<uint8_t> expected(cga_picture_bytes, 0);
        expected[c.offset] = c.byte;
        EXPECT_EQ(picture, expected);
        EXPECT_EQ(cga_pixel(picture.data(), c.x, c.y), c.colour);
    }
}

TEST(CgaPicture, ReadsTheFourPixelsOfAByteLeftToRight) {
    std::vector<uint8_t> picture(cga_picture_bytes, 0xFF);
    picture[8192 + 3 * 80 + 2] = 0x1B;   // 00 01 10 11: row 7, pixels 8 to 11
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cga_pixel(picture.data(), 8 + i, 7), i);
    EXPECT_EQ(cga_pixel(picture.data(), 7, 7), 3);
    EXPECT_EQ(cga_pixel(picture.data(), 12, 7), 3);
    EXPECT_EQ(cga_pixel(picture.data(), 8, 6), 3);   // the even row beside it is in the other half
}

TEST(CgaPicture, SettingAPixelKeepsItsNeighbours) {
    std::vector<uint8_t> picture(cga_picture_bytes, 0xFF);
    set_cga_pixel(picture.data(), 9, 4, 0);
    EXPECT_EQ(picture[2 * 80 + 2], 0xCF);
    set_cga_pixel(picture.data(), 9, 4, 2);
    EXPECT_EQ(picture[2 * 80 + 2], 0xEF);
}

}  // namespace
}  // namespace zel
