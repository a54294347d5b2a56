/*
 * Draws one passage buffer in two ways: a small window whose rows move one slot at a time, and a
 * paged view that holds the keyboard until it is closed. Showing a passage resets the slot range
 * in PassageView, which scrolling then shifts as a pair. The paged view only reads that state, so
 * closing it leaves the small window's position as it was.
 */
#include "course_files.h"
#include "passage_viewer.h"

#include <algorithm>

namespace zel {

namespace {

// Tied to the rectangles in make_passage_windows: 9 - 2 - 1 gives 6 rows inside the passage
// window, and 24 - 3 - 1 gives 20 in the full view, 19 for text and the last for the key hint.
constexpr int window_rows = 6;
constexpr int page_lines = 19;
constexpr const char* full_view_hint = " <Pg Up> :  <Pg Dn> :  <End> ";

// An index outside the buffer yields an empty line. The result is a reference, so that empty
// string has to be static to outlive the call.
const std::string& slot(const PassageView& view, int i) {
    static const std::string none;
    if (i < 1 || i >= passage_slots) return none;
    return view.buffer.lines[static_cast<std::size_t>(i)];
}

void put_line(Screen& screen, int window, const PassageView& view, int i) {
    screen.window_puts(window, slot(view, i), passage_line_colour(view.colours, i));
}

// The lines of one page of the full view and how Pg Up / Pg Dn move it.
struct Page {
    int first = 1, end = page_lines;
    bool at_end = false;
    // The unclipped end of the last page, kept so that back() can undo the clipping. With
    // last_line 41, the second forward() turns 20..38 into 39..57, stores 57 and clips to 39..41;
    // back() then gives 20..38.
    int saved_end = 0;

    void forward(int last_line) {
        if (at_end) return;
        first += page_lines;
        end += page_lines;
        if (end >= last_line) {
            saved_end = end;
            end = last_line;
            at_end = true;
        }
    }
    void back() {
        first -= page_lines;
        end -= page_lines;
        if (at_end) {
            end = saved_end - page_lines;
            at_end = false;
        } else if (first < 1) {
            // Going back from the first page would give -18..0, so the range is reset.
            first = 1;
            end = page_lines;
        }
    }
};

void draw_page(Screen& screen, const PassageView& view, const Page& page, int last_line) {
    screen.clear_window(full_view_window);
    screen.window_xy(full_view_window, 0, 0);
    // Slots past the passage may still hold an earlier, longer passage.
    for (int i = page.first; i <= std::min(page.end, last_line); ++i)
        put_line(screen, full_view_window, view, i);
    screen.window_xy(full_view_window, page_lines, 0);
    screen.window_puts(full_view_window, full_view_hint, attr::normal);
}

}  // namespace

int passage_line_colour(PassageColours colours, int line) {
    if (colours == PassageColours::cyan) return attr::cyan;
    // Colour follows the slot, not the screen row, so a line keeps its colour while it scrolls:
    // slot 2 is cyan, slot 3 yellow.
    return line % 2 != 0 ? attr::yellow : attr::cyan;
}

void make_passage_windows(Screen& screen) {
    screen.make_window(passage_window, "", 2, 3, 9, 75, 1);
    screen.make_window(full_view_window, "", 3, 4, 24, 77, 1);
    screen.scroll_top = 3;
    screen.scroll_left = 4;
    screen.scroll_bottom = 8;
    screen.scroll_right = 74;
}

void show_passage(Screen& screen, PassageView& view) {
    view.passage_lines = passage_line_count(view.buffer);
    // The passage is lines 2..N+1; a short one shows all of them.
    int last = std::min(window_rows + 1, view.passage_lines + 1);
    view.passage_top = 2;
    view.passage_bottom = window_rows + 1;
    screen.clear_window(passage_window);
    screen.window_xy(passage_window, 0, 0);
    for (int i = 2; i <= last; ++i) put_line(screen, passage_window, view, i);
}

void change_passage(Screen& screen, PassageView& view, int number, const char* file_name) {
    if (number == view.current_passage) return;
    load_passage_file(screen, view.buffer, file_name);
    show_passage(screen, view);
    view.current_passage = number;
}

void scroll_passage(Screen& screen, PassageView& view, Scroll direction) {
    if (direction == Scroll::forward) {
        // The passage ends at slot N+1, so a step is allowed while the bottom is at most N. With N
        // = 7 the bottom goes from 7 to 8 and stops; with N = 6 it starts at the limit.
        if (view.passage_bottom > view.passage_lines) return;
        screen.scroll_region(6);
        ++view.passage_top;
        ++view.passage_bottom;
        screen.window_xy(passage_window, window_rows - 1, 0);
        put_line(screen, passage_window, view, view.passage_bottom);
    } else {
        // Slot 1 can be brought in too, one line above where show_passage starts.
        if (view.passage_top <= 1) return;
        screen.scroll_region(7);
        --view.passage_top;
        --view.passage_bottom;
        screen.window_xy(passage_window, 0, 0);
        put_line(screen, passage_window, view, view.passage_top);
    }
}

void show_full_passage(Screen& screen, const PassageView& view) {
    const int last_line = view.passage_lines + 1;
    Page page;
    screen.open_window(full_view_window, 1);
    draw_page(screen, view, page, last_line);
    for (;;) {
        switch (key_scan(screen.window_getche(0))) {
            case scan::page_up:
                page.forward(last_line);
                draw_page(screen, view, page, last_line);
                break;
            case scan::page_down:
                page.back();
                draw_page(screen, view, page, last_line);
                break;
            case scan::end:
                screen.close_window(full_view_window, 0);
                return;
            default:
                break;
        }
    }
}

std::string passage_hint(const char* label) {
    std::string hint = label;
    hint += " <";
    hint += static_cast<char>(24);
    hint += "> <";
    hint += static_cast<char>(25);
    hint += ">, Full <Home>";
    return hint;
}

void show_passage_hint(Screen& screen, int row, int col, const char* label) {
    screen.screen_puts(row, col, passage_hint(label), attr::normal);
}

}  // namespace zel
