/*
 * Draws numbered windows straight into video memory, reads keys for them and ends the program on
 * fatal errors. Opening a window saves the cells beneath it and closing puts them back, so
 * overlapping windows have to be closed in reverse order. Window text passes through
 * put_at_cursor, which drops what falls outside the interior, to screen_putchar, which drops what
 * falls off the screen. Checks end in fatal_error, which does not return, so the code after them
 * relies on their having passed.
 */
#include "screen.h"

#include <cstdio>
#include <cstring>

namespace zel {

namespace {

struct FrameStyle {
    uint8_t vertical, horizontal, top_left, top_right, bottom_left, bottom_right, attribute;
};

// Frame characters (code page 437) of styles 1 to 4.
constexpr FrameStyle frame_styles[] = {
    {179, 196, 218, 191, 192, 217, 7},    // 1 single line
    {186, 205, 201, 187, 200, 188, 7},    // 2 double line
    {179, 196, 218, 191, 192, 217, 112},  // 3 single line, reverse
    {186, 196, 214, 183, 211, 189, 7},    // 4 double sides, single top and bottom
};

// Indexed by the err codes 0 to 6; codes 7 and 8 take their text from fault_text.
const char* const fatal_messages[] = {
    "RECORD ZERO NOT USED",
    "too many windows",
    "range error",
    "window won't fit",
    "can't allocate enough memory to run program",
    "video must be in 80 column text mode",
    "window not active",
};

}  // namespace

const char* fatal_message(int code) {
    // The two file codes must be caught first: they pass the range test below, yet the table ends
    // at index 6. An unknown code such as 9 gives an empty text.
    if (code == err::cannot_open) return fault_text(FileFault::cannot_open);
    if (code == err::io_error) return fault_text(FileFault::io_error);
    if (code < 0 || code > 8) return "";
    return fatal_messages[code];
}

void fail_on(Screen& screen, const FileProblem& problem, const char* label) {
    if (!problem) return;
    const int code = problem.fault == FileFault::cannot_open ? err::cannot_open : err::io_error;
    screen.fatal_error(code, problem_label(problem, label).c_str());
}

// Stops at a NUL and compares unsigned bytes, so characters above 127 match whatever the sign of
// char. In "yn", 'n' gives 2.
int char_position(const std::string& text, int ch) {
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        if (static_cast<unsigned char>(text[i]) == static_cast<unsigned char>(ch))
            return static_cast<int>(i) + 1;
    return 0;
}

void wait_for_space(Screen& screen) {
    while (key_char(screen.window_getche(0)) != character::space) {
    }
}

Screen::Screen(Console& c) : console(c), video_(c.video_memory()) {}

// --- windows -----------------------------------------------------------------

void Screen::make_window(int n, const std::string& title, int top, int left, int bottom,
                         int right, int border) {
    if (n < 0 || n >= window_count) fatal_error(err::too_many_windows, "MAKE_WINDOW");
    if (top < 0 || top > 24 || left < 0 || left > 78) fatal_error(err::range_error, "MAKE_WINDOW");
    if (bottom > 24 || right > 79) fatal_error(err::wont_fit, "MAKE_WINDOW");
    Window& w = window_table[n];
    w.top = top;
    w.bottom = bottom;
    w.left = left;
    w.right = right;
    // The frame covers screen cells too, so it counts in: rows 3 to 23 and columns 7 to 73 give 21
    // * 67 = 1407 cells, or 2814 bytes of character and attribute.
    int cells = (bottom - top + 1) * (right - left + 1);
    w.saved.assign(cells > 0 ? static_cast<std::size_t>(cells) * 2 : 0, 0);
    w.defined = true;
    w.title = title;
    w.border = border;
    w.open = false;
    w.row = 0;
    w.col = 0;
}

void Screen::open_window(int n, int style) {
    if (n < 0 || n >= window_count) fatal_error(err::too_many_windows, "OPEN_WINDOW");
    Window& w = window_table[n];
    if (!w.defined) fatal_error(err::not_active, "OPEN_WINDOW");
    // Only a closed window saves: opening an open one again would store the window's own cells and
    // lose the screen beneath.
    if (!w.open) {
        save_window_screen(n);
        w.open = true;
    }
    if (w.border) draw_border(n, style);
    draw_title(n);
    set_cursor(w.top + w.row + 1, w.left + w.col + 1);
}

// A number out of range or a window that is not up is no error here. After release 1, make_window
// must run again before open_window.
void Screen::close_window(int n, int release) {
    if (n < 0 || n >= window_count) return;
    Window& w = window_table[n];
    w.row = 0;
    w.col = 0;
    if (w.open) restore_window_screen(n);
    if (release == 1 && w.defined) {
        w.saved.clear();
        w.saved.shrink_to_fit();
        w.defined = false;
    }
}

// Walks column by column, character before attribute, and restore_window_screen must read in the
// same order. Attributes are left in place, so the old colours stay until something is written.
void Screen::save_window_screen(int n) {
    Window& w = window_table[n];
    std::size_t i = 0;
    for (int c = w.left; c <= w.right; ++c)
        for (int r = w.top; r <= w.bottom; ++r) {
            w.saved[i++] = cell_char(r, c);
            w.saved[i++] = cell_attr(r, c);
            cell_char(r, c) = ' ';
        }
}

void Screen::restore_window_screen(int n) {
    Window& w = window_table[n];
    std::size_t i = 0;
    for (int c = w.left; c <= w.right; ++c)
        for (int r = w.top; r <= w.bottom; ++r) {
            cell_char(r, c) = w.saved[i++];
            cell_attr(r, c) = w.saved[i++];
        }
    w.open = false;
}

void Screen::draw_border(int n, int style) {
    const Window& w = window_table[n];
    // Styles other than 1 to 4 are not used; they draw the single line.
    const FrameStyle& f = frame_styles[(style >= 1 && style <= 4) ? style - 1 : 0];
    for (int r = w.top + 1; r <= w.bottom - 1; ++r) {
        screen_putchar(r, w.left, f.vertical, f.attribute);
        screen_putchar(r, w.right, f.vertical, f.attribute);
    }
    for (int c = w.left + 1; c <= w.right - 1; ++c) {
        screen_putchar(w.top, c, f.horizontal, f.attribute);
        screen_putchar(w.bottom, c, f.horizontal, f.attribute);
    }
    screen_putchar(w.top, w.left, f.top_left, f.attribute);
    screen_putchar(w.top, w.right, f.top_right, f.attribute);
    screen_putchar(w.bottom, w.left, f.bottom_left, f.attribute);
    screen_putchar(w.bottom, w.right, f.bottom_right, f.attribute);
}

void Screen::draw_title(int n) {
    const Window& w = window_table[n];
    if (w.title.empty()) return;
    // Centres the title: in columns 7 to 73, one of 10 characters starts at 7 + (66 - 10) / 2 =
    // 35. A title exactly as wide as the window gives -1 / 2, which truncates to 0, and is still
    // drawn; a longer one is left out.
    int offset = (w.right - w.left - static_cast<int>(w.title.size())) / 2;
    if (offset >= 0) screen_puts(w.top, w.left + offset, w.title, attr::normal);
}

Window& Screen::checked_open(int n, const char* label) {
    if (n < 0 || n >= window_count) fatal_error(err::too_many_windows, label);
    Window& w = window_table[n];
    if (!w.open) fatal_error(err::not_active, label);
    return w;
}

int Screen::window_puts(int n, const std::string& text, int attribute) {
    checked_open(n, "WINDOW_PUTS");
    for (char c : text) {
        if (c == '\0') break;
        window_putchar(n, static_cast<unsigned char>(c), attribute);
    }
    return 1;
}

// A markup character changes the shared mode and takes up no cell. The mode lasts across calls and
// windows until the next markup character, and reverse or yellow overrides `attribute`.
int Screen::window_putchar(int n, int ch, int attribute) {
    Window& w = checked_open(n, "WINDOW_PUTCHAR");
    switch (ch) {
        case '{': markup_mode = 1; return 1;
        case '}': markup_mode = 0; return 1;
        case '@': markup_mode = 2; return 1;
        default: break;
    }
    if (markup_mode == 1) attribute = attr::reverse;
    else if (markup_mode == 2) attribute = attr::yellow;
    put_at_cursor(w, n, ch, attribute);
    return 1;
}

int Screen::window_puts_text(int n, const std::string& text, int attribute) {
    Window& w = checked_open(n, "WINDOW_PUTS");
    for (char c : text) {
        if (c == '\0') break;
        put_at_cursor(w, n, static_cast<unsigned char>(c), attribute);
    }
    return 1;
}

void Screen::put_at_cursor(Window& w, int n, int ch, int attribute) {
    int screen_row = w.top + w.row + 1;
    int screen_col = w.left + w.col + 1;
    // The frame's row and column are out of bounds, so long text is cut at the right edge, not
    // wrapped.
    if (screen_col >= w.right || screen_row >= w.bottom) return;
    if (ch == '\n') {
        ++w.row;
        w.col = 0;
    } else {
        screen_putchar(screen_row, screen_col, ch, attribute);
        ++w.col;
    }
    window_xy(n, w.row, w.col);
}

int Screen::window_xy(int n, int row, int col) {
    if (n < 0 || n >= window_count) fatal_error(err::too_many_windows, "WINDOW_XY");
    Window& w = window_table[n];
    // Checks that the window has an interior, not that the position lies inside it: the cursor may
    // stand past the last row or column, which window_filled depends on.
    if (row < 0 || w.top >= w.bottom - 1 || col < 0 || w.left >= w.right - 1)
        fatal_error(err::range_error, "WINDOW_XY");
    w.row = row;
    w.col = col;
    set_cursor(w.top + row + 1, w.left + col + 1);
    return 1;
}

int Screen::window_getchx(int n) {
    Window& w = checked_open(n, "WINDOW_GETCHX");
    window_xy(n, w.row, w.col);
    int k = read_key();
    int ch = key_char(k);
    if (ch == 0) return k;
    if (ch == character::backspace) {
        if (w.col > 0) --w.col;
        window_xy(n, w.row, w.col);
        screen_putchar(w.top + w.row + 1, w.left + w.col + 1, ' ', attr::normal);
    } else if (ch != character::enter) {
        // The last interior column still takes a character; the cursor then rests on the frame
        // column and further characters are not echoed.
        if (w.left + w.col < w.right - 1) {
            screen_putchar(w.top + w.row + 1, w.left + w.col + 1, ch, attr::normal);
            ++w.col;
        }
    }
    if (w.row < 0) w.row = 0;
    if (w.top + w.row > w.bottom - 2) --w.row;
    window_xy(n, w.row, w.col);
    return k;
}

// Reads a key as window_getchx does but echoes nothing, so the caller decides what the key draws.
int Screen::window_getche(int n) {
    Window& w = checked_open(n, "WINDOW_GETCHE");
    window_xy(n, w.row, w.col);
    int k = read_key();
    if (key_char(k) == 0) return k;
    if (w.row < 0) w.row = 0;
    if (w.top + w.row > w.bottom - 2) --w.row;
    window_xy(n, w.row, w.col);
    return k;
}

int Screen::window_gets(int n, std::string& buffer, std::size_t capacity) {
    buffer.clear();
    for (;;) {
        int ch = key_char(window_getchx(n));
        if (ch == character::enter) return character::enter;
        // Esc ends the whole program from inside this call, so callers never see it.
        if (ch == character::esc) exit_program(status::gets_esc);
        if (ch == character::backspace) {
            if (!buffer.empty()) buffer.pop_back();
        } else if (buffer.size() < capacity) {
            buffer += static_cast<char>(ch);
        }
    }
}

void Screen::clear_window(int n) {
    if (n < 0 || n >= window_count) fatal_error(err::too_many_windows, "CLEAR_WINDOW");
    Window& w = window_table[n];
    for (int r = w.top + 1; r <= w.bottom - 1; ++r)
        for (int c = w.left + 1; c <= w.right - 1; ++c) screen_putchar(r, c, ' ', attr::normal);
    w.row = 0;
    w.col = 0;
}

// With top 3 and bottom 23 the interior rows are 0 to 18; at row 19, 3 + 19 + 1 reaches 23 and the
// window is full. A bad number counts as full, which stops a writing loop.
bool Screen::window_filled(int n) const {
    if (n < 0 || n >= window_count) return true;
    const Window& w = window_table[n];
    return w.top + w.row + 1 >= w.bottom;
}

void Screen::clear_window_line(int n) {
    Window& w = checked_open(n, "WINDOW_PUTCHAR");
    // Copies, because each window_putchar moves the window's own cursor and it has to come back
    // here.
    int row = w.row, col = w.col;
    window_xy(n, row, col);
    for (int c = w.left + col + 1; c < w.right; ++c) window_putchar(n, ' ', attr::normal);
    window_xy(n, row, col);
}

void Screen::fill_window_line(int n, int attribute) {
    Window& w = checked_open(n, "WINDOW_PUTCHAR");
    for (int c = w.left + w.col + 1; c < w.right; ++c) window_putchar(n, ' ', attribute);
}

void Screen::screen_puts(int row, int col, const std::string& text, int attribute) {
    for (char c : text) {
        if (c == '\0') break;
        screen_putchar(row, col++, static_cast<unsigned char>(c), attribute);
    }
}

void Screen::screen_putchar(int row, int col, int ch, int attribute) {
    // Video memory ends at the last cell; writes past the screen are dropped
    // instead of running into other memory.
    if (row < 0 || row >= screen_rows || col < 0 || col >= screen_cols) return;
    cell_char(row, col) = static_cast<uint8_t>(ch);
    cell_attr(row, col) = static_cast<uint8_t>(attribute);
}

// --- console services ----------------------------------------------------------

void Screen::startup_video_check() {
    set_cursor_shape(0, 0);
    int mode = get_video_mode();
    if (mode != 2 && mode != 3 && mode != 7) fatal_error(err::not_text_mode, "MAIN");
}

void Screen::clear_screen() {
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) screen_putchar(r, c, ' ', attr::normal);
}

void Screen::scroll_region(int direction) {
    // Clipped to the screen first, because memmove below has no bounds test such as screen_putchar
    // has.
    int top = scroll_top < 0 ? 0 : scroll_top, left = scroll_left < 0 ? 0 : scroll_left;
    int bottom = scroll_bottom > 24 ? 24 : scroll_bottom, right = scroll_right > 79 ? 79 : scroll_right;
    if (top > bottom || left > right) return;
    int width = (right - left + 1) * 2;
    if (direction == 6) {
        // Goes from the top down so that each row is read before it is overwritten; the other
        // direction starts at the bottom for the same reason.
        for (int r = top; r < bottom; ++r)
            std::memmove(&cell_char(r, left), &cell_char(r + 1, left), static_cast<std::size_t>(width));
        for (int c = left; c <= right; ++c) screen_putchar(bottom, c, ' ', 0);
    } else {
        for (int r = bottom; r > top; --r)
            std::memmove(&cell_char(r, left), &cell_char(r - 1, left), static_cast<std::size_t>(width));
        for (int c = left; c <= right; ++c) screen_putchar(top, c, ' ', 0);
    }
}

// Writes `lines` on a cleared screen from the top and ends the program with
// status 99; the same lines are printed again once the terminal has left full
// screen, so they stay readable.
[[noreturn]] static void end_with_lines(Screen& s, const std::vector<std::string>& lines) {
    s.clear_screen();
    std::string after_exit;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < static_cast<std::size_t>(screen_rows)) s.screen_puts(static_cast<int>(i), 0, lines[i], attr::normal);
        after_exit += lines[i] + "\n";
    }
    // The cursor goes below the text: row 23 after the 23 lines of fatal_error. The 25 lines of
    // launch_failed fill the screen, so there it goes to row 24.
    s.set_cursor(lines.size() < static_cast<std::size_t>(screen_rows) ? static_cast<int>(lines.size()) : 24, 0);
    s.console.present();
    exit_program(status::fatal, after_exit);
}

// Draws without any window, so it works whatever state the window table is in. snprintf cuts the
// line to 127 characters.
void Screen::fatal_error(int code, const char* label) {
    char line[128];
    std::snprintf(line, sizeof line, "ERROR : %s %s", fatal_message(code), label);
    end_with_lines(*this, std::vector<std::string>(23, line));
}

void Screen::launch_failed(int error) {
    end_with_lines(*this, std::vector<std::string>(25, std::strerror(error)));
}

}  // namespace zel
