#include "course_files.h"
#include "main_menu.h"

#include <string>
#include <vector>

#include "help_viewer.h"
#include "menu_screen.h"
#include "score_file.h"
#include "screen.h"
#include "selector.h"
#include "title_screen.h"

namespace zel {

namespace {

// Programs the menu starts, by program number.
const char* const program_files[] = {
    "preptest.exe", "prepexpl.exe", "preptutr.exe", "prepscor.exe", "prepname.exe", "prepskil.exe",
};
constexpr int skill_builder_program = 5;

const char* const option_lines[] = {
    " ** A.  Test Mode\n\n",
    " ** B.  Explanation Mode\n\n",
    " ** C.  Tutorial Mode\n\n",
    " ** D.  Score & Analysis\n\n",
    " ** E.  Enter Name \\ Clear Score File\n\n",
    " ** F.  Skill Builder Exercises\n\n",
};
constexpr const char* short_option_e = " ** E.  Clear Score File\n\n";
constexpr int first_option_row = 5;
const std::string menu_prompt = std::string(30, ' ') + "\n" + " <ESC> EXIT :  <F1> HELP      \n";

struct MenuLayout {
    std::vector<int> rows;       // window-0 rows of the options offered
    std::vector<int> programs;   // program number behind each
    const char* letters;
};

// What the menu offers in each status. Statuses the system never writes
// (2, 3, 6, 7 and above 8) offer the two options that are always there.
const MenuLayout layout_none{{5, 9, 13, 15}, {0, 2, 4, 5}, "acef"};
const MenuLayout layout_test{{5, 13, 15}, {0, 4, 5}, "aef"};
const MenuLayout layout_review{{7, 11, 13, 15}, {1, 3, 4, 5}, "bdef"};
const MenuLayout layout_tutorial{{9, 13, 15}, {2, 4, 5}, "cef"};
const MenuLayout layout_fallback{{13, 15}, {4, 5}, "ef"};

// The options offered, by status code (the status line's text is the score
// file's own, progress_text).
struct StatusRow {
    int status;
    const MenuLayout* layout;
};
const StatusRow status_rows[] = {
    {progress::none, &layout_none},
    {progress::test_in_progress, &layout_test},
    {progress::test_completed, &layout_review},
    {progress::tutorial_in_progress, &layout_tutorial},
    {progress::tutorial_completed, &layout_review},
};
const StatusRow unknown_status{-1, &layout_fallback};

const StatusRow& status_row(int status) {
    for (const StatusRow& row : status_rows)
        if (row.status == status) return row;
    return unknown_status;
}

struct MainMenu {
    Screen screen;
    MenuVariant variant;
    HelpBuffer help;

    MainMenu(Console& console, MenuVariant v) : screen(console), variant(v) {}

    void draw(const ScoreRecord& scores, const StatusRow& status) {
        open_full_screen(screen, " ZEL ENGLISH MENU : TEST #2 ", 1);
        screen.window_xy(0, 1, 0);
        screen.window_puts(0, "STATUS:  ", attr::normal);
        screen.window_xy(0, 1, 9);
        screen.window_puts(0, progress_text(status.status), attr::cyan);
        screen.window_xy(0, 3, 0);
        screen.window_puts(0, "STUDENT: ", attr::normal);
        screen.window_xy(0, 3, 9);
        screen.window_puts_text(0, scores.name, attr::cyan);
        // Each line starts at column 22 of its own row: the newlines that end
        // a line bring the cursor back to column 0.
        for (int i = 0; i < 6; ++i) {
            const char* line = option_lines[i];
            if (i == 4 && variant == MenuVariant::without_title) line = short_option_e;
            screen.window_xy(0, first_option_row + 2 * i, 22);
            screen.window_puts(0, line, attr::normal);
        }
        for (int row : status.layout->rows) {
            screen.window_xy(0, row, 23);
            screen.window_puts(0, "[ ]", attr::normal);
        }
    }

    [[noreturn]] void run() {
        screen.startup_video_check();
        load_help_file(screen, help, "menu1.hlp");
        if (variant == MenuVariant::with_title) show_title(screen);
        // A number line missing from the file keeps the value of the pass before.
        ScoreRecord scores;
        for (;;) {
            scores = read_scores(screen, scores);
            const StatusRow& status = status_row(scores.status);
            draw(scores, status);
            const MenuLayout& layout = *status.layout;
            int choice = choose_menu_option(screen, help, menu_prompt, layout.rows, layout.letters);
            if (choice == selector_esc) {
                screen.close_window(0, 1);
                screen.clear_screen();
                exit_program(status::regular);
            }
            int program = layout.programs[choice];
            screen.close_window(0, 1);
            launch(program);
        }
    }

    void launch(int program) {
        Console& console = screen.console;
        if (program == skill_builder_program) {
            console.exec(program_files[program], {"prepskil.exe", "execl", "two"});
            exit_program(status::fatal);
        }
        run_mode_program(screen, program_files[program], {"exec"});
    }
};

}  // namespace

int menu_program(Console& console, MenuVariant variant) {
    MainMenu menu(console, variant);
    menu.run();
}

int prepmain_main(Console& console, int, char**) { return menu_program(console, MenuVariant::with_title); }
int prepmenu_main(Console& console, int, char**) { return menu_program(console, MenuVariant::without_title); }

}  // namespace zel
