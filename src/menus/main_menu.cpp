#include "main_menu.h"

#include <string>
#include <vector>

#include "help_file.h"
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

const MenuLayout& layout_for(int status) {
    switch (status) {
        case progress::none: return layout_none;
        case progress::test_in_progress: return layout_test;
        case progress::test_completed: return layout_review;
        case progress::tutorial_in_progress: return layout_tutorial;
        case progress::tutorial_completed: return layout_review;
        default: return layout_fallback;
    }
}

const char* status_text(int status) {
    switch (status) {
        case progress::none: return "No options in progress";
        case progress::test_in_progress: return "Test Mode in progress";
        case progress::test_completed: return "Test Mode completed";
        case progress::tutorial_in_progress: return "Tutorial Mode in progress";
        case progress::tutorial_completed: return "Tutorial Mode completed";
        default: return " ";
    }
}

struct MainMenu {
    Screen screen;
    MenuVariant variant;
    HelpBuffer help;

    MainMenu(Console& console, MenuVariant v) : screen(console), variant(v) {}

    void draw(const ScoreRecord& scores, const MenuLayout& layout) {
        screen.clear_screen();
        screen.set_cursor(0, 0);
        screen.make_window(0, " ZEL ENGLISH MENU : TEST #2 ", 0, 0, 24, 78, 1);
        screen.open_window(0);
        screen.clear_window(0);
        screen.window_xy(0, 1, 0);
        screen.window_puts(0, "STATUS:  ", attr::normal);
        screen.window_xy(0, 1, 9);
        screen.window_puts(0, status_text(scores.status), attr::cyan);
        screen.window_xy(0, 3, 0);
        screen.window_puts(0, "STUDENT: ", attr::normal);
        screen.window_xy(0, 3, 9);
        screen.window_puts(0, scores.name, attr::cyan);
        // Each line starts at column 22 of its own row: the newlines that end
        // a line bring the cursor back to column 0.
        for (int i = 0; i < 6; ++i) {
            const char* line = option_lines[i];
            if (i == 4 && variant == MenuVariant::without_title) line = short_option_e;
            screen.window_xy(0, first_option_row + 2 * i, 22);
            screen.window_puts(0, line, attr::normal);
        }
        for (int row : layout.rows) {
            screen.window_xy(0, row, 23);
            screen.window_puts(0, "[ ]", attr::normal);
        }
    }

    int select(const MenuLayout& layout) {
        screen.window_xy(0, 21, 0);
        screen.window_puts(0, std::string(30, ' ') + "\n", attr::normal);
        screen.window_puts(0, " <ESC> EXIT :  <F1> HELP      \n", attr::normal);
        Selector s;
        for (int row : layout.rows) s.marks.push_back({row, 24});
        s.letters = layout.letters;
        s.previous_scans = {scan::up};
        s.next_scans = {scan::down};
        s.on_f1 = [this] { show_help_page(screen, help, 0, menu_help_window); };
        return run_selector(screen, s);
    }

    [[noreturn]] void run() {
        screen.startup_video_check();
        load_help_file(screen, help, "menu1.hlp");
        if (variant == MenuVariant::with_title) show_title(screen);
        const MenuLayout* layout = &layout_none;
        for (;;) {
            ScoreRecord scores = read_scores(screen);
            layout = &layout_for(scores.status);
            draw(scores, *layout);
            int choice = select(*layout);
            if (choice == selector_esc) {
                screen.close_window(0, 1);
                screen.clear_screen();
                exit_program(status::regular);
            }
            int program = layout->programs[choice];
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
        LaunchResult result = console.spawn_wait(program_files[program], {"exec"});
        if (result.status == -1) screen.launch_failed(result.error);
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
