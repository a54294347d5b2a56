/*
 * Paints the logo on a Canvas of small colour numbers and turns such a canvas into bytes.
 * draw_logo lays down frame, book, words and rule, where later shapes cover earlier ones. Its
 * canvas can go to pack_cga, which makes a CGA screen image that unpack_cga reads back, or to
 * png_of, which builds a palette PNG with its own checksums and an uncompressed zlib stream. The
 * pixel layout in pack_cga and unpack_cga must stay the same on both sides.
 */
#include "logo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zel::tools {

namespace {

// Block letters of our own, 5 cells wide and 7 high ('#' = filled).
struct Glyph {
    char c;
    const char* rows[7];
};
// Only letters with an entry here can be drawn; these eight cover "ZEL" and "ENGLISH". Lookup is
// by exact character, so lower case finds nothing.
const Glyph glyphs[] = {
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'N', {"#   #", "##  #", "##  #", "# # #", "#  ##", "#  ##", "#   #"}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
};

const Glyph* glyph(char c) {
    for (const Glyph& g : glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Both corners are included, so a square of s pixels runs from x to x + s - 1.
void fill_rect(Canvas& cv, int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cv.set(x, y, c);
}

// Text in block letters: each cell a square of `s` pixels with a gap of one
// pixel to the next, a magenta shadow below right.
int text_width(const std::string& text, int s) {
    int cell = s;
    // A letter takes 5 cells plus 2 of space, and the space after the last letter is taken off:
    // "ZEL" at s = 7 is 3 * 49 - 14 = 133 pixels. The shadow is not counted.
    return static_cast<int>(text.size()) * (5 * cell + 2 * cell) - 2 * cell;
}

void draw_text(Canvas& cv, const std::string& text, int x, int y, int s, uint8_t face,
               uint8_t shadow) {
    const int shift = std::max(2, s / 3);
    // All shadows go down before any face. In a single pass, the shadow of one cell would darken
    // the face of cells already drawn to its right or below.
    for (int pass = 0; pass < 2; ++pass) {
        int cx = x;
        for (char ch : text) {
            if (const Glyph* g = glyph(ch)) {
                for (int r = 0; r < 7; ++r)
                    for (int col = 0; col < 5; ++col)
                        if (g->rows[r][col] == '#') {
                            int px = cx + col * s, py = y + r * s;
                            if (pass == 0)
                                fill_rect(cv, px + shift, py + shift, px + s - 1 + shift,
                                          py + s - 1 + shift, shadow);
                            else
                                fill_rect(cv, px, py, px + s - 1, py + s - 1, face);
                        }
            }
            // The step is taken for a character without a glyph too, which leaves a blank of one
            // letter's width. It must agree with the 7 cells per letter in text_width, or centred
            // text shifts.
            cx += 7 * s;
        }
    }
}

struct Pt {
    double x, y;
};

// Fills a convex polygon given clockwise or anticlockwise.
void fill_convex(Canvas& cv, const std::vector<Pt>& p, uint8_t c) {
    double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
    for (const Pt& q : p) {
        minx = std::min(minx, q.x), maxx = std::max(maxx, q.x);
        miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
    }
    for (int y = static_cast<int>(miny); y <= static_cast<int>(maxy); ++y)
        for (int x = static_cast<int>(minx); x <= static_cast<int>(maxx); ++x) {
            // A pixel is inside when its centre lies on the same side of every edge; a zero counts
            // for neither side, so centres exactly on an edge are filled. Accepting all-positive
            // or all-negative makes the winding irrelevant. For the square (0,0), (10,0), (10,10),
            // (0,10), pixel (12,5) gives 125 on the first edge but -25 on the second, and stays
            // out.
            int pos = 0, neg = 0;
            for (std::size_t i = 0; i < p.size(); ++i) {
                const Pt& a = p[i];
                const Pt& b = p[(i + 1) % p.size()];
                double cross = (b.x - a.x) * (y + 0.5 - a.y) - (b.y - a.y) * (x + 0.5 - a.x);
                if (cross > 0) ++pos;
                if (cross < 0) ++neg;
            }
            if (pos == 0 || neg == 0) cv.set(x, y, c);
        }
}

void line(Canvas& cv, Pt a, Pt b, double width, uint8_t c) {
    double len = std::hypot(b.x - a.x, b.y - a.y);
    // Stamps discs less than half a pixel apart, so the stroke has no holes. The + 1 keeps the
    // division below valid when both ends coincide.
    int steps = static_cast<int>(len * 2) + 1;
    double r = width / 2;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        for (int dy = static_cast<int>(-r - 1); dy <= static_cast<int>(r + 1); ++dy)
            for (int dx = static_cast<int>(-r - 1); dx <= static_cast<int>(r + 1); ++dx)
                if (dx * dx + dy * dy <= r * r + 0.25)
                    cv.set(static_cast<int>(std::lround(x)) + dx,
                           static_cast<int>(std::lround(y)) + dy, c);
    }
}

// An open book seen from the front, with a pen lying across its right page.
void draw_book(Canvas& cv, double cx, double top) {
    // `w` is the width of one page, measured from the spine at `cx`, `h` its height, and `dip` how
    // far the page sinks towards the spine.
    const double w = 62, h = 40, dip = 7;
    // Cover, a little larger than the pages.
    fill_convex(cv, {{cx - w - 6, top + 2}, {cx, top + dip + 3}, {cx, top + h + dip + 6},
                     {cx - w - 6, top + h + 5}},
                cyan);
    fill_convex(cv, {{cx, top + dip + 3}, {cx + w + 6, top + 2}, {cx + w + 6, top + h + 5},
                     {cx, top + h + dip + 6}},
                cyan);
    // Pages.
    fill_convex(cv, {{cx - w, top - 2}, {cx - 1, top + dip}, {cx - 1, top + h + dip},
                     {cx - w, top + h}},
                white);
    fill_convex(cv, {{cx + 1, top + dip}, {cx + w, top - 2}, {cx + w, top + h},
                     {cx + 1, top + h + dip}},
                white);
    // Lines of text on the pages, following the slope of the page tops.
    for (int i = 0; i < 6; ++i) {
        double y = top + 6 + i * 6;
        double slope = (dip + 2) / w;
        line(cv, {cx - w + 8, y}, {cx - 8, y + slope * (w - 16)}, 1, cyan);
        // The right page mirrors the left but gets only four lines; its lower part stays white for
        // the pen's tip and the ink stroke.
        if (i < 4) line(cv, {cx + 8, y + slope * (w - 16)}, {cx + w - 8, y}, 1, cyan);
    }
    // Spine.
    line(cv, {cx, top + dip}, {cx, top + h + dip + 4}, 2, magenta);
    // The pen: a magenta barrel, white cap band, white nib.
    Pt tail{cx + w + 8, top - 9}, tip{cx + 22, top + h - 2};
    line(cv, tail, tip, 6, magenta);
    // Band and nib are placed as fractions of the way from tail to tip, so they follow the pen if
    // its ends move. Both must come after the barrel, which would cover them.
    Pt band{tail.x + (tip.x - tail.x) * 0.25, tail.y + (tip.y - tail.y) * 0.25};
    line(cv, band, {band.x + (tip.x - tail.x) * 0.06, band.y + (tip.y - tail.y) * 0.06}, 7, white);
    Pt nib{tail.x + (tip.x - tail.x) * 0.86, tail.y + (tip.y - tail.y) * 0.86};
    line(cv, nib, tip, 3, white);
    line(cv, {tip.x - 1, tip.y + 1}, {tip.x - 12, tip.y + 1}, 1, magenta);  // a stroke of ink
}

}  // namespace

Canvas draw_logo() {
    Canvas cv;
    // Frame: magenta outer line, cyan inner line.
    for (int x = 0; x < logo_width; ++x)
        for (int y : {2, 3, logo_height - 4, logo_height - 3}) cv.set(x, y, magenta);
    for (int y = 2; y < logo_height - 2; ++y)
        for (int x : {2, 3, logo_width - 4, logo_width - 3}) cv.set(x, y, magenta);
    for (int x = 6; x < logo_width - 6; ++x)
        for (int y : {6, logo_height - 7}) cv.set(x, y, cyan);
    for (int y = 6; y < logo_height - 6; ++y)
        for (int x : {6, logo_width - 7}) cv.set(x, y, cyan);

    draw_book(cv, logo_width / 2, 22);

    // The heights are fitted by hand: the book's cover ends at 22 + 53 = 75, "ZEL" with its shadow
    // covers rows 84 to 134, "ENGLISH" rows 146 to 175, and the rule starts at 180. A change of
    // size means moving what lies below.
    const int big = 7;
    draw_text(cv, "ZEL", (logo_width - text_width("ZEL", big)) / 2, 84, big, white, magenta);
    const int small = 4;
    draw_text(cv, "ENGLISH", (logo_width - text_width("ENGLISH", small)) / 2, 146, small, cyan,
              magenta);
    // A rule under the words.
    for (int x = 70; x < logo_width - 70; ++x)
        for (int y = 180; y < 182; ++y) cv.set(x, y, white);
    return cv;
}

std::vector<uint8_t> pack_cga(const Canvas& c) {
    std::vector<uint8_t> bytes(16384, 0);
    for (int y = 0; y < logo_height; ++y)
        for (int x = 0; x < logo_width; ++x) {
            // Even rows fill the first 8192 bytes and odd rows the second half, 80 bytes a row and
            // four pixels a byte, the leftmost in the top two bits. Pixel (5, 3) goes to byte 8192
            // + 80 + 1 = 8273, shifted left by 4.
            std::size_t i = static_cast<std::size_t>((y % 2) * 8192 + (y / 2) * 80 + x / 4);
            bytes[i] = static_cast<uint8_t>(bytes[i] | ((c.at(x, y) & 3) << (6 - 2 * (x % 4))));
        }
    return bytes;
}

Canvas unpack_cga(const std::vector<uint8_t>& bytes) {
    Canvas c;
    for (int y = 0; y < logo_height; ++y)
        for (int x = 0; x < logo_width; ++x) {
            std::size_t i = static_cast<std::size_t>((y % 2) * 8192 + (y / 2) * 80 + x / 4);
            // Input that is too short is accepted: pixels past its end keep the value the new
            // Canvas gave them.
            if (i < bytes.size()) c.set(x, y, static_cast<uint8_t>((bytes[i] >> (6 - 2 * (x % 4))) & 3));
        }
    return c;
}

namespace {

uint32_t crc32(const uint8_t* p, std::size_t n, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    // The inversion here and on return lets a result be passed back in as `crc` to continue over
    // more data.
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<uint8_t>& v, uint32_t x) {
    // Highest byte first, as PNG and the zlib checksum require: 320 becomes 00 00 01 40.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the checksum covers type and data, which is why the
    // two are joined in `body`.
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

}  // namespace

std::vector<uint8_t> png_of(const Canvas& c, int scale) {
    const int w = logo_width * scale, h = logo_height * scale;
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < w; ++x) raw.push_back(c.at(x / scale, y / scale));
    }
    // zlib stream of stored (uncompressed) deflate blocks.
    std::vector<uint8_t> z{0x78, 0x01};
    // A stored block holds at most 65535 bytes because its length field has 16 bits. 100000 bytes
    // make blocks of 65535 and 34465, and only the second carries the final flag. The test for
    // empty input lets one empty final block through.
    for (std::size_t pos = 0; pos < raw.size() || raw.empty();) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement: 34465 is written A1 86 5E
        // 79.
        z.push_back(static_cast<uint8_t>(n & 0xFF));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xFF));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
        if (last) break;
    }
    // Adler-32 of the raw bytes, not of the blocks, closes the zlib stream. `b` adds up the
    // already updated `a`, so the order within the loop matters.
    uint32_t a = 1, b = 0;
    for (uint8_t x : raw) a = (a + x) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit palette image
    chunk(png, "IHDR", ihdr);
    // Four RGB entries, indexed by the canvas's colour numbers: black, light cyan, light magenta,
    // white. The palette has to come before IDAT.
    chunk(png, "PLTE", {0, 0, 0, 0x55, 0xFF, 0xFF, 0xFF, 0x55, 0xFF, 0xFF, 0xFF, 0xFF});
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

}  // namespace zel::tools
