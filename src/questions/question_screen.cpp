/*
 * Draws through the Screen's numbered windows: labels and answer marks go to window 0, the stem
 * and choice marks to the question window. make_question_screen only defines the windows; opening
 * them is left to the caller. The answer mark is addressed by bracket index, which wrap_cursor
 * keeps in range and put_mark turns into a column.
 */
#include "question_screen.h"

#include <cstdio>

#include "passage_viewer.h"

namespace zel {

void make_question_screen(Screen& screen, const std::string& title, int frame, const Rectangle& question,
                          bool passages) {
    screen.startup_video_check();
    screen.clear_screen();
    screen.set_cursor(0, 0);
    screen.make_window(0, title, 0, 0, 24, 78, frame);
    screen.make_window(question_window, "", question.top, question.left, question.bottom, question.right, 0);
    // The full view is defined either way, with the same rectangle as in make_passage_windows, so
    // a change to one must be made in both.
    if (passages) make_passage_windows(screen);
    else screen.make_window(full_view_window, "", 3, 4, 24, 77, 1);
}

void show_question_number(Screen& screen, int row, int number, const char* format) {
    char text[16];
    std::snprintf(text, sizeof text, format, number);
    screen.window_xy(0, row, 2);
    screen.window_puts(0, "QUESTION: ", attr::normal);
    screen.window_xy(0, row, 12);
    screen.window_puts(0, text, attr::yellow);
}

void show_student(Screen& screen, const std::string& name) {
    screen.window_xy(0, 0, 2);
    screen.window_puts(0, "STUDENT: ", attr::normal);
    screen.window_xy(0, 0, 11);
    screen.window_puts_text(0, name, attr::cyan);
}

void show_topic(Screen& screen, int topic) {
    screen.window_xy(0, 0, 51);
    screen.window_puts(0, "TOPIC: ", attr::normal);
    // The label fills columns 51 to 57, so the name overwrites its trailing space and must be
    // written second.
    screen.window_xy(0, 0, 57);
    screen.window_puts(0, topic_name(topic), attr::cyan);
}

void show_stem(Screen& screen, const QuestionFile& file, int start) {
    show_stem(screen, file, read_record(file, start, test_header_layout));
}

void show_stem(Screen& screen, const QuestionFile& file, const QuestionRecord& record) {
    screen.clear_window(question_window);
    screen.window_xy(question_window, 0, 0);
    for (int i = record.stem.first; i <= record.stem.last && !screen.window_filled(question_window); ++i)
        screen.window_puts(question_window, file.line(i), attr::cyan);
}

// The letters skip E and I: choice 2 with a letter offset of 4 gives index 6, "G ".
const char* choice_label(int index) {
    static const char* const labels[] = {" ", "A ", "B ", "C ", "D ", "F ", "G ", "H ", "J "};
    return index >= 1 && index <= 8 ? labels[index] : labels[0];
}

void mark_choice(Screen& screen, const QuestionRecord& record, int choice, const std::string& text,
                 int attribute) {
    if (choice < 1 || choice > 4) return;
    int row = record.choice_rows[static_cast<std::size_t>(choice - 1)];
    const Window& w = screen.window_table[question_window];
    // The height comes from the window as defined, since a program may set its own question
    // rectangle; the test's 10..22 leaves rows 0 to 10.
    if (row < 0 || row >= w.bottom - w.top - 1) return;   // no row of the window
    screen.window_xy(question_window, row, 0);
    screen.window_puts(question_window, text, attribute);
}

static void put_mark(Screen& screen, const AnswerMarks& marks, int cursor, const char* mark,
                     int attribute) {
    if (cursor < 0 || cursor >= static_cast<int>(marks.columns.size())) return;
    screen.window_xy(0, marks.row, marks.columns[static_cast<std::size_t>(cursor)]);
    screen.window_puts(0, mark, attribute);
}

void show_answer_mark(Screen& screen, const AnswerMarks& marks, int cursor) {
    put_mark(screen, marks, cursor, "X", attr::cyan);
}

void erase_answer_mark(Screen& screen, const AnswerMarks& marks, int cursor) {
    put_mark(screen, marks, cursor, " ", attr::normal);
}

int wrap_cursor(const AnswerMarks& marks, int cursor) {
    int count = static_cast<int>(marks.columns.size());
    if (count == 0) return 0;
    // In C++ the remainder of a negative number is not positive: with four brackets, -1 % 4 is -1,
    // and adding 4 gives 3, the last one; a cursor of 4 gives 0.
    return ((cursor % count) + count) % count;
}

}  // namespace zel
