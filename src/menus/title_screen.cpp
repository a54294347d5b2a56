/*
 * Opens the course with a logo picture, where graphics are available, and then a text title that
 * waits for a key. The text screen is restored after the picture, because the title is drawn
 * through window 0.
 */
#include "title_screen.h"

#include "dos_file.h"
#include "menu_screen.h"

namespace zel {

namespace {

struct TitleLine {
    int row, col, attribute;
    const char* text;
};

// The title screen, in window 0 interior positions.
const TitleLine title_lines[] = {
    {5, 36, attr::light_green, "ZEL TEAM"},
    {7, 29, attr::normal, "ZEL ENGLISH TEST #2:"},
    {9, 16, attr::normal, "A Self-Study Course for the College-Entrance English Test"},
    {11, 29, attr::light_green, "(C) 2026 The ZEL Team"},
    {13, 27, attr::cyan, "All Rights Reserved Worldwide"},
    {15, 13, attr::cyan, "Written, programmed and produced by"},
    {16, 13, attr::cyan, "The ZEL Team, makers of ZEL ENGLISH study software"},
    {18, 13, attr::cyan, "No part of this course may be copied or passed on"},
    {19, 13, attr::cyan, "without the written permission of The ZEL Team."},
};

void show_logo(Screen& screen) {
    // The file is read before the display switches to the picture, so a missing one is reported
    // while the text screen still shows.
    std::vector<uint8_t> picture = read_logo(screen);
    Console& console = screen.console;
    console.show_cga_picture(picture.data());
    screen.set_cursor(24, 0);
    // Five to six whole seconds; keys typed meanwhile wait for the title screen.
    console.sleep_past(console.now() + 5);
    console.show_text_screen();
}

}  // namespace

std::vector<uint8_t> read_logo(Screen& screen) {
    auto data = read_binary_file(logo_file_name, cga_picture_bytes);
    if (!data) screen.fatal_error(err::cannot_open, "DISPLAY");
    // A file of 16000 bytes gains 384 bytes of 255, so show_cga_picture gets a full buffer.
    data->resize(cga_picture_bytes, 255);
    return *data;
}

void show_title(Screen& screen) {
    if (screen.console.graphics_available()) show_logo(screen);
    open_full_screen(screen, "", 0);
    for (const TitleLine& line : title_lines) {
        screen.window_xy(0, line.row, line.col);
        screen.window_puts(0, line.text, line.attribute);
    }
    screen.window_xy(0, 22, 0);
    screen.window_puts(0, " <SPACE BAR> CONTINUE         \n", attr::normal);
    // Keys other than Esc and Space are read and dropped. Esc ends the program with the window
    // still open; Space closes it and returns to the caller.
    for (;;) {
        int ch = key_char(screen.window_getche(0));
        if (ch == character::esc) exit_program(status::title_esc);
        if (ch == character::space) break;
    }
    screen.close_window(0, 1);
}

}  // namespace zel
