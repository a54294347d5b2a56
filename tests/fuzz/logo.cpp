// The logo: read as the display takes it and drawn into cells.
#include <cstdlib>

#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "memory_console.h"
#include "terminal_render.h"
#include "title_screen.h"

using namespace zel;

void zel::fuzz::logo(const uint8_t* data, size_t size) {
    fuzz::write_input(logo_file_name, data, size);
    MemoryConsole con;
    Screen screen(con);
    fuzz::run_piece([&] {
        std::vector<uint8_t> picture = read_logo(screen);
        // The console and the cell loop get a bare pointer with no length, so a picture of any
        // other size would be read out of bounds. An abort is no exception: run_piece does not
        // hold it back.
        if (picture.size() != static_cast<std::size_t>(cga_picture_bytes)) std::abort();
        con.show_cga_picture(picture.data());
        // The sum is not checked; it is there so that every cell of the picture gets decoded.
        int lit = 0;
        for (int r = 0; r < screen_rows; ++r)
            for (int c = 0; c < screen_cols; ++c) lit += cga_cell_halves(picture.data(), r, c).upper;
        (void)lit;
    });
}
