#include "question_screen.h"

#include <cstdio>

namespace zel {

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
    screen.window_puts(0, name, attr::cyan);
}

void show_stem(Screen& screen, const QuestionFile& file, int start) {
    int stem_lines = header_field(file.line(start), field::stem_count);
    screen.clear_window(question_window);
    screen.window_xy(question_window, 0, 0);
    for (int i = start + 1; i <= start + stem_lines; ++i)
        screen.window_puts(question_window, file.line(i), attr::cyan);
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
    return ((cursor % count) + count) % count;
}

}  // namespace zel
