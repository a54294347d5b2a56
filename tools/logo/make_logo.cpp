// make_logo OUT.pic [PREVIEW.png]: draws the title picture and writes it as
// CGA mode-4 memory (16384 bytes), and optionally a PNG to look at.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "logo.h"

static bool write(const char* path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make_logo OUT.pic [PREVIEW.png]\n";
        return 2;
    }
    zel::tools::Canvas canvas = zel::tools::draw_logo();
    if (!write(argv[1], zel::tools::pack_cga(canvas))) {
        std::cerr << "make_logo: cannot write " << argv[1] << "\n";
        return 1;
    }
    if (argc == 3 && !write(argv[2], zel::tools::png_of(canvas, 2))) {
        std::cerr << "make_logo: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
