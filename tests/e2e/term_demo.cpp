// A small program on the terminal console for the end-to-end tests: it draws
// boxes, colours and special characters, shows every key it reads with its
// BIOS value, and on Ctrl keys exercises the rest of the console.
//
//   Ctrl-X  end (status 0)            Ctrl-E  end through ProgramExit (status 5)
//   Ctrl-F  fatal error text (99)     Ctrl-T  throw std::runtime_error
//   Ctrl-K  crash (SIGSEGV)           Ctrl-P  spawn zel_stub_child.exe
//   Ctrl-N  spawn a missing program   Ctrl-G  exec zel_stub_child.exe
//   Ctrl-L  show a picture until a key  Ctrl-W  wait_for_key(1500)
//   Ctrl-Y  sleep_past(now() + 1)
//
// ZEL_DEMO_HANGUP_AS_KEY=1 makes a hangup arrive as key::hangup (the demo
// then ends with status 42).
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "cga_picture.h"
#include "console.h"
#include "program_main.h"

namespace {

using zel::Console;

// A real crash: a store through a null pointer. The undefined-behaviour
// sanitizer is kept out of it, so that a sanitizer build crashes too.
__attribute__((no_sanitize("undefined"))) void crash() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

void put(Console& con, int row, int col, const std::string& text, uint8_t attr) {
    uint8_t* v = con.video_memory();
    for (std::size_t i = 0; i < text.size() && col + static_cast<int>(i) < zel::screen_cols; ++i) {
        int at = row * 160 + (col + static_cast<int>(i)) * 2;
        v[at] = static_cast<uint8_t>(text[i]);
        v[at + 1] = attr;
    }
}

void put_char(Console& con, int row, int col, uint8_t ch, uint8_t attr) {
    put(con, row, col, std::string(1, static_cast<char>(ch)), attr);
}

void clear(Console& con) {
    for (int r = 0; r < zel::screen_rows; ++r) put(con, r, 0, std::string(80, ' '), 7);
}

void box(Console& con, int top, int left, int bottom, int right, const uint8_t corners_and_lines[6],
         uint8_t attr) {
    const uint8_t* b = corners_and_lines;   // top-left, top-right, bottom-left, bottom-right, horizontal, vertical
    for (int c = left + 1; c < right; ++c) {
        put_char(con, top, c, b[4], attr);
        put_char(con, bottom, c, b[4], attr);
    }
    for (int r = top + 1; r < bottom; ++r) {
        put_char(con, r, left, b[5], attr);
        put_char(con, r, right, b[5], attr);
    }
    put_char(con, top, left, b[0], attr);
    put_char(con, top, right, b[1], attr);
    put_char(con, bottom, left, b[2], attr);
    put_char(con, bottom, right, b[3], attr);
}

void draw(Console& con, int mode) {
    clear(con);
    put(con, 0, 0, std::string(80, ' '), 0x1F);
    put(con, 0, 2, "ZEL TERMINAL DEMO", 0x1F);
    static const uint8_t double_box[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
    static const uint8_t single_box[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
    box(con, 2, 2, 6, 31, double_box, 0x1E);
    put(con, 4, 4, "DOUBLE BOX", 0x1E);
    box(con, 2, 40, 6, 60, single_box, 0x07);
    put(con, 4, 42, "SINGLE BOX", 0x07);
    put(con, 8, 0, "FG", 7);
    for (int i = 0; i < 16; ++i) put_char(con, 8, 10 + i * 2, '#', static_cast<uint8_t>(i));
    put(con, 9, 0, "BG", 7);
    for (int i = 0; i < 8; ++i) put_char(con, 9, 10 + i * 2, 'o', static_cast<uint8_t>(i << 4 | 15));
    put(con, 10, 2, " REVERSE ", 112);
    put(con, 10, 14, " BLINK ", 0x8E);
    put(con, 11, 0, "CHARS", 7);
    static const uint8_t specials[] = {24, 25, 26, 27, 0x82, 0xB0, 0xB1, 0xB2, 0xDB, 0x01, 0xE1, 0x9C, 0xFE};
    for (std::size_t i = 0; i < sizeof specials; ++i) put_char(con, 11, 10 + static_cast<int>(i), specials[i], 7);
    char line[80];
    std::snprintf(line, sizeof line, "MODE %d GRAPHICS %d", mode, con.graphics_available() ? 1 : 0);
    put(con, 12, 0, line, 7);
    put(con, 14, 0, "KEY ----  COUNT 0", 7);
    put(con, 23, 0, "^X end  ^F fatal  ^K crash  ^P spawn  ^N missing  ^G exec  ^L picture", 0x70);
    con.set_cursor(14, 4);
}

std::vector<uint8_t> demo_picture() {
    // Three upright bands (cyan, magenta, white) on black, with a black
    // frame of 8 pixel rows at top and bottom.
    std::vector<uint8_t> p(zel::cga_picture_bytes, 0);
    for (int y = 8; y < 192; ++y)
        for (int x = 0; x < 320; ++x) {
            int colour = x < 100 ? 1 : x < 200 ? 2 : x < 300 ? 3 : 0;
            zel::set_cga_pixel(p.data(), x, y, colour);
        }
    return p;
}

void message(Console& con, const std::string& text) {
    put(con, 16, 0, std::string(80, ' '), 7);
    put(con, 16, 0, text, 7);
}

int demo_main(Console& con, int, char**) {
    con.set_cursor_shape(0, 0);
    int mode = con.video_mode();
    if (mode != 3 && mode != 7)
        zel::exit_program(99, "DEMO ERROR : video must be in 80 column text mode\n");
    const char* as_key = std::getenv("ZEL_DEMO_HANGUP_AS_KEY");
    con.hangup_as_key = as_key != nullptr && as_key[0] == '1';
    draw(con, mode);

    int count = 0;
    std::string history;   // the last keys, newest last
    auto ctrl = [](char letter) { return zel::key_for_char(static_cast<unsigned char>(letter - 'A' + 1)); };
    for (;;) {
        int k = con.read_key();
        ++count;
        char line[80];
        std::snprintf(line, sizeof line, "KEY %04X  COUNT %d   ", static_cast<unsigned>(k), count);
        put(con, 14, 0, line, 7);
        std::snprintf(line, sizeof line, " %04X", static_cast<unsigned>(k));
        history += line;
        if (history.size() > 8 * 5) history.erase(0, history.size() - 8 * 5);
        put(con, 15, 0, std::string(80, ' '), 7);
        put(con, 15, 0, "LAST" + history, 7);
        if (k == zel::key::hangup) {
            message(con, "HANGUP");
            con.present();
            return 42;
        }
        if (k == ctrl('X')) return 0;
        if (k == ctrl('E')) zel::exit_program(5);
        if (k == ctrl('T')) throw std::runtime_error("demo failure");
        if (k == ctrl('F')) {
            std::string text;
            for (int i = 1; i <= 23; ++i) text += "FATAL LINE " + std::to_string(i) + "\n";
            zel::exit_program(99, text);
        }
        if (k == ctrl('K')) {
            crash();
        }
        if (k == ctrl('P') || k == ctrl('N')) {
            std::string name = k == ctrl('P') ? "zel_stub_child.exe" : "no_such_program.exe";
            zel::LaunchResult r = con.spawn_wait(name, {"exec", "one", "two"});
            std::snprintf(line, sizeof line, "SPAWN %d ERRNO %d", r.status, r.error);
            message(con, line);
        }
        if (k == ctrl('G')) {
            int err = con.exec("zel_stub_child.exe", {"exec", "replaced"});
            std::snprintf(line, sizeof line, "EXEC FAILED %d", err);
            message(con, line);
        }
        if (k == ctrl('L')) {
            std::vector<uint8_t> picture = demo_picture();
            con.show_cga_picture(picture.data());
            con.read_key();
            con.show_text_screen();
            message(con, "PICTURE SHOWN");
        }
        if (k == ctrl('W')) {
            bool got = con.wait_for_key(1500);
            message(con, got ? "WAIT KEY" : "WAIT TIMEOUT");
        }
        if (k == ctrl('Y')) {
            con.sleep_past(con.now() + 1);
            message(con, "SLEPT");
        }
    }
}

}  // namespace

int main(int argc, char** argv) { return zel::run_on_terminal(argc, argv, demo_main); }
