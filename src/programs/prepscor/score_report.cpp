/*
 * Shows the instructions, then the score report, and prints it on F9 as often as asked. The scores
 * and the key data are read first and analysed once; the screen and the printer both use those
 * counts. run() alternates between the tables, which wait for a key, and the print step, until Esc
 * ends the program. ScoreReport holds the screen, the help text, the scores and the counts that
 * these steps share.
 */
#include "course_files.h"
#include "score_report.h"

#include <string>

#include "analysis.h"
#include "help_viewer.h"
#include "report_text.h"
#include "score_file.h"
#include "screen.h"

namespace zel {

namespace {

constexpr int page_window = 0;      // the report
constexpr int help_window = 4;      // the instructions
constexpr int printer_window = 9;   // the printing notice and the printer's messages

constexpr const char* help_file_name = "prepscor.hlp";
constexpr int instructions_page = 0, grouping_page = 1;

// Window-0 rows of the report.
struct SummaryRow {
    int row;
    const char* label;
};
constexpr SummaryRow total_row{2, "Total Questions     = "};
constexpr SummaryRow correct_row{3, "Questions Correct   = "};
constexpr SummaryRow incorrect_row{4, "Questions Incorrect = "};
constexpr SummaryRow percent_row{5, "Percent Correct     = "};
constexpr int label_col = 11, value_col = 35;
// Rows 8 to 10 leave room for three topics above the second header, and rows 12 to 21 for ten
// items above the key line.
constexpr int topic_header_row = 7, first_topic_row = 8;
constexpr int item_header_row = 11, first_item_row = 12;
constexpr int key_line_row = 22;

// A function key has character 0, so both halves are tested: the scan code counts only when no
// character came with it.
bool is_f9(int k) { return key_char(k) == 0 && key_scan(k) == scan::f9; }

struct ScoreReport {
    Screen screen;
    HelpBuffer help;
    ScoreRecord scores;
    AnalysisCounts counts;

    explicit ScoreReport(Console& console) : screen(console) {}

    // Clears and goes to the top left first, since the pages follow each other in the same window.
    void show_page(int page) {
        screen.clear_window(help_window);
        screen.window_xy(help_window, 0, 0);
        write_help_page(screen, help, page);
    }

    // Page 0 until Space; F9 shows page 1 until Space, then page 0 again.
    void show_instructions() {
        screen.open_window(help_window, report_help_window.frame_style);
        show_page(instructions_page);
        for (;;) {
            int k = screen.window_getche(page_window);
            // Space leaves from page 0. On page 1 it is taken by wait_for_space below, so it leads
            // back to page 0 and a second Space is needed to leave.
            if (key_char(k) == character::space) break;
            if (is_f9(k)) {
                show_page(grouping_page);
                wait_for_space(screen);
                show_page(instructions_page);
            }
        }
        screen.close_window(help_window, 0);
    }

    void put(int row, int col, const std::string& text, int attribute) {
        screen.window_xy(page_window, row, col);
        screen.window_puts(page_window, text, attribute);
    }

    void show_summary() {
        put(0, 1, "STUDENT: ", attr::normal);
        screen.window_xy(page_window, 0, 11);
        screen.window_puts_text(page_window, scores.name, attr::cyan);
        put(total_row.row, label_col, total_row.label, attr::normal);
        // Fixed text, while the percentage below divides by scored_questions: the two must be
        // changed together, and the printed report has its own "75".
        put(total_row.row, value_col, "75", attr::cyan);
        put(correct_row.row, label_col, correct_row.label, attr::normal);
        put(correct_row.row, value_col, count_text(counts.total_correct), attr::cyan);
        put(incorrect_row.row, label_col, incorrect_row.label, attr::normal);
        put(incorrect_row.row, value_col, count_text(counts.total_incorrect()), attr::cyan);
        put(percent_row.row, label_col, percent_row.label, attr::normal);
        put(percent_row.row, value_col, percent_text(percent(counts.total_correct, scored_questions)), attr::cyan);
    }

    // The tables and the key line; then Esc ends the program and F9 returns.
    void show_report_tables() {
        // Drawn again on each call, so the tables and the key line are written afresh after every
        // print.
        put(topic_header_row, 0, screen_topic_header, attr::normal);
        for (int t = 1; t <= topic_count; ++t) {
            const std::size_t i = static_cast<std::size_t>(t);
            // Topic 1 goes on first_topic_row itself, hence the - 1.
            put(first_topic_row + t - 1, 0,
                screen_table_row(topic_names[t], counts.topic_question_count[i], counts.topic_correct_count[i]),
                attr::cyan);
        }
        put(item_header_row, 0, screen_item_header, attr::normal);
        for (int item = 1; item <= item_count; ++item) {
            const std::size_t i = static_cast<std::size_t>(item);
            put(first_item_row + item - 1, 0,
                screen_table_row(item_names[item], counts.item_question_count[i], counts.item_correct_count[i]),
                attr::cyan);
        }
        put(key_line_row, 0, "<ESC> EXIT :  <F9> PRINT  ", attr::normal);
        for (;;) {
            int k = screen.window_getche(page_window);
            if (key_char(k) == character::esc) exit_program(status::regular);
            // Returning means print: run() calls print_report next. Keys other than Esc and F9 are
            // read and ignored.
            if (is_f9(k)) return;
        }
    }

    void print_report() {
        screen.open_window(printer_window);
        screen.window_xy(printer_window, 1, 7);
        screen.window_puts(printer_window, "P R I N T I N G", attr::light_green);
        // The job is sent only if the check gives 0, as && stops there otherwise. A job that fails
        // after a good check gets the message below.
        if (printer_ready(screen) == 0 &&
            !screen.console.print_text(print_job_title(scores.name), printed_report(scores.name, counts))) {
            // The printer went away between the check and the job.
            show_printer_message(screen, printer_not_selected_message);
        }
        // Reached whether or not the job was printed, so the report is back in view before the
        // next key.
        screen.close_window(printer_window, 0);
    }

    [[noreturn]] void run() {
        screen.startup_video_check();
        screen.clear_screen();
        screen.set_cursor(0, 0);
        screen.make_window(page_window, " ZEL ENGLISH - [Score & Analysis] ", 0, 0, 24, 78, 1);
        screen.make_window(help_window, "", 1, 1, 23, 77, 1);
        screen.make_window(printer_window, "", 19, 25, 23, 55, 1);
        screen.open_window(page_window);

        load_help_file(screen, help, help_file_name);
        scores = read_scores(screen);
        AnalysisData data;
        // All input is read before the instructions appear, so a key data error is dealt with
        // before the student starts reading.
        fail_on(screen, read_key_data(data), file_label::read_scores);

        show_instructions();
        // The counts must be filled before show_summary and the tables, which read them from the
        // member. The key data is not needed after this.
        counts = compute_analysis(scores.answers, data);
        show_summary();
        // Has no exit of its own: the program ends inside show_report_tables, on Esc.
        for (;;) {
            show_report_tables();
            print_report();
        }
    }
};

}  // namespace

// Needs no return statement, because run() does not come back.
int prepscor_main(Console& console, int, char**) {
    ScoreReport program(console);
    program.run();
}

}  // namespace zel
