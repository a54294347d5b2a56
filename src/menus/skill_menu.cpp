/*
 * Shows the six exercise topics and runs the chosen one. The loop draws the menu, takes a choice,
 * spawns the exercise with its topic and question files as arguments, waits for it and draws
 * again. Esc leaves the loop by starting the main menu in place of this program. One table drives
 * both the drawn lines and the launches, and a topic's index in it must agree with its letter and
 * its row.
 */
#include "skill_menu.h"

#include <string>

#include "help_file.h"
#include "screen.h"
#include "selector.h"

namespace zel {

namespace {

// Exercise programs, by program number.
const char* const exercise_files[] = {"prepsk1.exe", "prepsk2.exe", "prepsk3.exe"};

struct SkillTopic {
    const char* line;                 // menu line, brackets included
    int program;                      // index into exercise_files
    const char* topic;                // the exercise's arguments: status topic,
    const char* first_file;           // first and last skill question file
    const char* last_file;
};

// Choosing D gives index 3, so prepsk3.exe starts with the arguments 4, 1 and 2 after "exec". The
// menu order is neither program order nor file order, so each row spells its numbers out.
const SkillTopic skill_topics[] = {
    {" [ ] A.  PUNCTUATION        \n", 0, "1", "3", "4"},
    {" [ ] B.  GRAMMAR / USAGE    \n", 0, "2", "5", "6"},
    {" [ ] C.  SENTENCE STRUCTURE \n", 0, "3", "7", "8"},
    {" [ ] D.  STRATEGY           \n", 2, "4", "1", "2"},
    {" [ ] E.  ORGANIZATION       \n", 1, "5", "11", "12"},
    {" [ ] F.  STYLE              \n", 0, "6", "9", "10"},
};
constexpr const char* topic_letters = "abcdef";
constexpr int first_topic_row = 3;

struct SkillMenu {
    Screen screen;
    HelpBuffer help;

    explicit SkillMenu(Console& console) : screen(console) {}

    void draw() {
        screen.clear_screen();
        screen.set_cursor(0, 0);
        screen.make_window(0, " ZEL ENGLISH SKILL BUILDER MENU ", 0, 0, 24, 78, 1);
        screen.open_window(0);
        screen.clear_window(0);
        int row = first_topic_row;
        for (const SkillTopic& topic : skill_topics) {
            screen.window_xy(0, row, 22);
            screen.window_puts(0, topic.line, attr::normal);
            row += 2;
        }
    }

    // The chosen topic's index, or selector_esc.
    int select() {
        screen.window_xy(0, 21, 0);
        screen.window_puts(0, std::string(27, ' ') + "\n", attr::normal);
        screen.window_puts(0, " <ESC> EXIT :  <F1>  HELP  \n", attr::normal);
        Selector s;
        // Gives rows 3, 5, 7, 9, 11 and 13, the same steps draw uses. Column 24 is the blank
        // between the brackets of a line printed at column 22. The count 6 has to follow the size
        // of skill_topics.
        for (int i = 0; i < 6; ++i) s.marks.push_back({first_topic_row + 2 * i, 24});
        s.letters = topic_letters;
        s.previous_scans = {scan::up};
        s.next_scans = {scan::down};
        s.on_f1 = [this] { show_help_page(screen, help, 0, menu_help_window); };
        return run_selector(screen, s);
    }

    // Back to the main menu, without its title screen.
    [[noreturn]] void leave() {
        screen.close_window(0, 1);
        screen.clear_screen();
        screen.console.exec("prepmenu.exe", {"prepmenu.exe", "execl", "two"});
        // Runs only if exec comes back without having started the menu.
        exit_program(status::regular);
    }

    void start_exercise(const SkillTopic& topic) {
        screen.close_window(0, 1);
        LaunchResult result = screen.console.spawn_wait(
            exercise_files[topic.program], {"exec", topic.topic, topic.first_file, topic.last_file});
        if (result.status == -1) screen.launch_failed(result.error);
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
