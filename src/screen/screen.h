// The text window library and the console services every program draws with.
//
// A window is a numbered rectangle of the 80 x 25 screen with an optional frame
// and a title. It is defined once (make_window), shown (open_window saves the
// cells under it), written through its own cursor, and taken down again
// (close_window puts the saved cells back). All output goes straight into the
// console's video memory; text may carry the markup "{" (reverse), "}"
// (normal) and "@" (yellow).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console.h"
#include "file_problem.h"

namespace zel {

// Attribute bytes in use.
namespace attr {
constexpr int cyan = 3, red = 4, normal = 7, light_green = 10, light_red = 12;
constexpr int light_magenta = 13, yellow = 14, reverse = 112;
}  // namespace attr

// Error codes of fatal_error.
namespace err {
constexpr int too_many_windows = 1, range_error = 2, wont_fit = 3, no_memory = 4;
constexpr int not_text_mode = 5, not_active = 6, cannot_open = 7, io_error = 8;
}  // namespace err

constexpr int window_count = 10;

struct Window {
    int top = 0, bottom = 0, left = 0, right = 0;
    int row = 0, col = 0;                  // cursor, relative to the interior
    std::vector<uint8_t> saved;            // cells under the window, column by column
    bool defined = false;                  // holds a save buffer
    std::string title;
    int border = 0;
    bool open = false;
};

class Screen {
public:
    explicit Screen(Console& console);

    Console& console;
    std::array<Window, window_count> window_table{};
    int markup_mode = 0;                   // 0 normal, 1 reverse, 2 yellow; shared by all windows
    int scroll_top = 0, scroll_left = 0, scroll_bottom = 0, scroll_right = 0;

    // --- windows -------------------------------------------------------------
    void make_window(int n, const std::string& title, int top, int left, int bottom, int right,
                     int border);
    void open_window(int n, int style = 1);
    void close_window(int n, int release);
    void draw_border(int n, int style = 1);
    void draw_title(int n);
    void save_window_screen(int n);
    void restore_window_screen(int n);
    int window_puts(int n, const std::string& text, int attribute);
    int window_putchar(int n, int ch, int attribute);
    // Writes data such as a student's name as it is: its "{", "}" and "@"
    // are characters like any other, and the markup mode stays as it was.
    int window_puts_text(int n, const std::string& text, int attribute);
    int window_xy(int n, int row, int col);
    int window_getchx(int n);
    int window_getche(int n);
    // Reads a line into `buffer` (at most `capacity` characters); returns 13.
    int window_gets(int n, std::string& buffer, std::size_t capacity);
    void clear_window(int n);
    // True once window n's cursor stands below its last interior row: text
    // written now is dropped, so a writer may stop.
    bool window_filled(int n) const;
    void clear_window_line(int n);
    void fill_window_line(int n, int attribute);
    void screen_puts(int row, int col, const std::string& text, int attribute);
    void screen_putchar(int row, int col, int ch, int attribute);

    // --- console services ----------------------------------------------------
    // The start of every program: cursor shape, video mode check.
    void startup_video_check();
    void clear_screen();
    int get_video_mode() { return console.video_mode(); }
    void set_cursor(int row, int col) { console.set_cursor(row, col); }
    void set_cursor_shape(int start, int end) { console.set_cursor_shape(start, end); }
    int read_key() { return console.read_key(); }
    // Scrolls the scroll rectangle one line: up for 6, down otherwise; the
    // line that comes in is blank in attribute 0.
    void scroll_region(int direction);
    [[noreturn]] void fatal_error(int code, const char* label);
    // Ends the program after a launch that could not start: 25 lines of the
    // system's message for `error`, exit status 99.
    [[noreturn]] void launch_failed(int error);

    uint8_t& cell_char(int row, int col) { return video_[row * 160 + col * 2]; }
    uint8_t& cell_attr(int row, int col) { return video_[row * 160 + col * 2 + 1]; }

private:
    Window& checked_open(int n, const char* label);
    // One character at window n's cursor (a newline goes to the next row).
    void put_at_cursor(Window& w, int n, int ch, int attribute);
    uint8_t* video_;
};

// Reads keys with the cursor in window 0 (which must be open) until Space;
// every other key is ignored.
void wait_for_space(Screen& screen);

// The check before printing: 0 when the printer is ready. Otherwise its
// message ("     PRINTER BUSY" or " PRINTER NOT SELECTED") stands in window 9,
// which must be open, until Space is pressed, and the result is -1.
int printer_ready(Screen& screen);
// Shows `first_line` and "<Space Bar to Continue>" in red in window 9 and
// waits for Space.
void show_printer_message(Screen& screen, const char* first_line);
constexpr const char* printer_busy_message = "     PRINTER BUSY";
constexpr const char* printer_not_selected_message = " PRINTER NOT SELECTED";

// 1-based position of `ch` in `text`, 0 when it does not occur.
int char_position(const std::string& text, int ch);

// A course file's problem ends the program: fatal_error with cannot_open or
// io_error and `label`, followed by the problem's detail when it has one.
// Nothing happens when there is no problem.
void fail_on(Screen& screen, const FileProblem& problem, const char* label);

// The fixed messages of fatal_error, indexed by error code.
const char* fatal_message(int code);

}  // namespace zel
