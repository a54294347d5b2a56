/*
 * Draws the topics, waits for a choice and hands over to another program: the chosen topic's
 * exercise, or the main menu on Esc. One object holds the screen and the help text for the whole
 * run. The help is loaded once, before the loop, while the menu is drawn again on each pass.
 */
#include "course_files.h"
#include "skill_menu.h"

#include <string>

#include "help_viewer.h"
#include "menu_screen.h"
#include "screen.h"
#include "selector.h"
#include "skill_topics.h"

namespace zel {

namespace {

constexpr const char* topic_letters = "abcdef";
const std::string skill_prompt = std::string(27, ' ') + "\n" + " <ESC> EXIT :  <F1>  HELP  \n";
constexpr int first_topic_row = 3;

struct SkillMenu {
    Screen screen;
    HelpBuffer help;

    explicit SkillMenu(Console& console) : screen(console) {}

    void draw() {
        open_full_screen(screen, " ZEL ENGLISH SKILL BUILDER MENU ", 1);
        int row = first_topic_row;
        for (const SkillTopic& topic : skill_topics) {
            screen.window_xy(0, row, 22);
            screen.window_puts(0, topic.line, attr::normal);
            row += 2;
        }
    }

    // The chosen topic's index, or selector_esc.
    int select() {
        std::vector<int> rows;
        // These rows must match the ones draw() uses, two apart: 3, 5, 7 and so on, up to 13 for
        // the sixth topic. Otherwise the choice would be marked beside the wrong line.
        for (int i = 0; i < skill_topic_count; ++i) rows.push_back(first_topic_row + 2 * i);
        return choose_menu_option(screen, help, skill_prompt, rows, topic_letters);
    }

    // Back to the main menu, without its title screen.
    [[noreturn]] void leave() {
        screen.close_window(0, 1);
        screen.clear_screen();
        screen.console.exec("prepmenu.exe", {"prepmenu.exe", "execl", "two"});
        // leave() must not return, so the program ends here should exec come back.
        exit_program(status::regular);
    }

    void start_exercise(const SkillTopic& topic) {
        screen.close_window(0, 1);
        run_mode_program(screen, exercise_files[topic.program],
                         {"exec", topic.topic, topic.first_file, topic.last_file});
    }

    [[noreturn]] void run() {
        screen.startup_video_check();
        load_help_file(screen, help, "menu1.hlp");
        for (;;) {
            draw();
            int choice = select();
            if (choice == selector_esc) leave();
            start_exercise(skill_topics[choice]);
        }
    }
};

}  // namespace

int prepskil_main(Console& console, int, char**) {
    SkillMenu menu(console);
    menu.run();
}

}  // namespace zel
