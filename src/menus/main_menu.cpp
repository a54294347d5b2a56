/*
 * Runs the main menu as an endless loop: read the scores, work out which options their status
 * offers, draw, take a choice, start the program behind it. The Skill Builder replaces this
 * program by exec, while the other options are spawned and waited for, after which the loop reads
 * the scores afresh. An option's number is also its index in the program table and in the table of
 * menu lines, so both must keep one order.
 */
#include "course_files.h"
#include "main_menu.h"

#include <string>
#include <vector>

#include "help_viewer.h"
#include "menu_options.h"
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

// What the menu offers: the window-0 row of each option offered, the
// program behind it and the letters that choose them.
struct MenuLayout {
    // The three members run parallel: entry i of each describes the i-th option offered.
    std::vector<int> rows;
    std::vector<int> programs;
    std::string letters;
};

// The options the status offers (menu_options.h), each on its own row.
MenuLayout layout_for(int status) {
    MenuLayout layout;
    layout.letters = offered_options(status);
    for (char letter : layout.letters) {
        const int option = option_of_letter(letter);
        // Option 3 lands on row 5 + 2 * 3 = 11. The row comes from the option number and not from
        // the place among the offered ones, so an option keeps its row when others are left out.
        layout.rows.push_back(first_option_row + 2 * option);
        layout.programs.push_back(option);
    }
    return layout;
}

struct MainMenu {
    Screen screen;
    MenuVariant variant;
    HelpBuffer help;

    MainMenu(Console& console, MenuVariant v) : screen(console), variant(v) {}

    void draw(const ScoreRecord& scores, const MenuLayout& layout) {
        open_full_screen(screen, " ZEL ENGLISH MENU : TEST #2 ", 1);
        screen.window_xy(0, 1, 0);
        screen.window_puts(0, "STATUS:  ", attr::normal);
        screen.window_xy(0, 1, 9);
        screen.window_puts(0, progress_text(scores.status), attr::cyan);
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
        for (int row : layout.rows) {
            // The line printed at column 22 has its two stars at columns 23 and 24. The brackets
            // cover them and the space after, which leaves column 24 for the selector's mark.
            // Options not offered keep their stars.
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
            const MenuLayout layout = layout_for(scores.status);
            draw(scores, layout);
            int choice = choose_menu_option(screen, help, menu_prompt, layout.rows, layout.letters);
            if (choice == selector_esc) {
                screen.close_window(0, 1);
                screen.clear_screen();
                exit_program(status::regular);
            }
            // The choice counts offered options only: with options 0 and 4 offered, choice 1
            // starts program 4.
            int program = layout.programs[choice];
            // Window 0 is closed before the launch, since draw makes and opens it again on the
            // next pass.
            screen.close_window(0, 1);
            launch(program);
        }
    }

    void launch(int program) {
        Console& console = screen.console;
        if (program == menu_option::skill_builder) {
            console.exec(program_files[program], {"prepskil.exe", "execl", "two"});
            // Reached only when exec returns, that is, when this program was not replaced.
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
