/*
 * Asks whether to clear the score file, takes a name, then writes a reset score record under that
 * name and notes a new attempt in the learning record. NameEntry owns the Screen that every step
 * draws through, and run() drives the steps in a fixed order: the windows are defined, then
 * opened, then written to. Answering No ends the program before write_scores is reached, and an
 * empty name starts the pass again from the question. The score file is thus written after a name
 * has been typed, although the CLEARING message appears earlier.
 */
#include "course_files.h"
#include "name_entry.h"

#include <string>

#include "cp437.h"
#include "learning_events.h"
#include "score_file.h"
#include "screen.h"
#include "selector.h"

namespace zel {

namespace {

constexpr int page_window = 0;      // the whole screen
constexpr int message_window = 9;   // CLEARING / UPDATING
constexpr int field_window = 1;     // the name field

const char* const explanation_lines[] = {
    "This function allows the user to clear the score file of any\n",
    "\n",
    "previously entered data.\n",
    "\n",
    "It will also reset the timer to 45 minutes.\n",
    "\n",
    "\n",
    "Enter 'Y' to clear score file and enter your name, or enter 'N'\n",
    "\n",
    "to return to the Menu without changing the score file.\n",
};
// The ten lines take rows 5 to 14, which leaves them clear of the choice on row 21.
constexpr int first_explanation_row = 5;
constexpr const char* choice_line = " Clear score file : No[ ]  or  Yes[ ] ";
constexpr int choice_row = 21;
constexpr int choice_yes = 1;

struct NameEntry {
    Screen screen;

    explicit NameEntry(Console& console) : screen(console) {}

    // Defining a window again replaces the record of an earlier pass.
    void make_windows() {
        screen.make_window(page_window, " ZEL ENGLISH - [Clear Score File] ", 0, 0, 24, 78, 1);
        screen.make_window(message_window, "", 1, 1, 23, 77, 0);
        screen.make_window(field_window, "", 21, 37, 23, 60, 0);
    }

    void explain() {
        int row = first_explanation_row;
        for (const char* line : explanation_lines) {
            screen.window_xy(page_window, row++, 8);
            screen.window_puts(page_window, line, attr::cyan);
        }
        screen.window_xy(page_window, choice_row, 0);
        screen.window_puts(page_window, choice_line, attr::normal);
    }

    bool wants_to_clear() {
        Selector s;
        // The marks sit inside the brackets of choice_line, which is written from column 0: column
        // 23 is the blank in "No[ ]" and column 35 the one in "Yes[ ]". Changing that text means
        // moving these columns too.
        s.marks = {{choice_row, 23}, {choice_row, 35}};
        s.letters = "ny";
        s.esc_leaves = false;
        s.previous_scans = {scan::left};
        s.next_scans = {scan::right};
        // The result is compared as a position in the marks, where No is 0 and Yes is 1, so the
        // order of marks, letters and choice_yes must agree.
        return run_selector(screen, s) == choice_yes;
    }

    // A cleared score file starts a new attempt: the learning record says so.
    void record_new_attempt(const std::string& name) {
        LearningRecord record(this_learner(name));
        // Set before the event is recorded, so that a failure to record it reaches the user as a
        // note at exit.
        record.on_failure = [this](const std::string& note) { screen.console.note_at_exit(note); };
        // The zel:: is needed: inside the struct the plain name finds this one-argument method,
        // not the function of the namespace.
        zel::record_new_attempt(record, "name-entry", screen.console.now());
    }

    // Leaves the message window open; the caller closes it, or the program ends with it showing.
    void show_message(const char* text) {
        screen.open_window(message_window);
        screen.window_xy(message_window, 12, 30);
        screen.window_puts(message_window, text, attr::light_red);
        screen.console.present();
    }

    // Makes the field show exactly `name`, the cursor after its last character.
    void show_field(const std::string& name) {
        const Window& field = screen.window_table[field_window];
        // Writes all longest_name cells, not just the name's: "AB" gives A, B and then blanks,
        // which wipes a key echoed past the end. The + 1 on each coordinate steps inside the
        // window's edge.
        for (int i = 0; i < longest_name; ++i)
            screen.screen_putchar(field.top + 1, field.left + 1 + i,
                                  i < static_cast<int>(name.size()) ? name[i] : ' ', attr::normal);
        screen.window_xy(field_window, 0, static_cast<int>(name.size()));
    }

    // The name typed (empty when Enter came first). Esc ends the program. A
    // key that is refused takes the last character away, as Backspace does.
    std::string read_name() {
        std::string name;
        for (;;) {
            int ch = key_char(screen.window_getchx(field_window));
            if (ch == character::enter) return name;
            if (ch == character::esc) exit_program(status::regular);
            if (allowed_in_name(ch)) {
                name += static_cast<char>(ch);
                // A full name is accepted at once, without Enter, so the result has at most
                // longest_name characters.
                if (static_cast<int>(name.size()) == longest_name) return name;
            } else if (!name.empty()) {
                // Reached with at least one character, because pop_back on an empty string is
                // undefined.
                name.pop_back();
            }
            // The field echoed the key, whatever it was.
            show_field(name);
        }
    }

    [[noreturn]] void run() {
        screen.startup_video_check();
        for (;;) {
            screen.clear_screen();
            screen.set_cursor(0, 0);
            make_windows();
            screen.open_window(page_window);
            explain();
            if (!wants_to_clear()) exit_program(status::regular);

            screen.clear_window(page_window);
            show_message("C L E A R I N G");
            screen.close_window(message_window, 0);

            screen.open_window(field_window);
            screen.window_xy(page_window, 21, 17);
            screen.window_puts(page_window, "Enter Student Name: ", attr::normal);
            std::string name = read_name();
            // Enter without a name goes back to the top of the loop, so the Yes or No question is
            // asked again and no record is written.
            if (name.empty()) continue;

            screen.clear_window(page_window);
            show_message("U P D A T I N G");
            // The score file is written before the attempt is recorded, and both must come before
            // exit_program, which ends the run.
            write_scores(screen, reset_record(name), question_total);
            record_new_attempt(name);
            exit_program(status::regular);
        }
    }
};

}  // namespace

int prepname_main(Console& console, int, char**) {
    NameEntry program(console);
    program.run();
}

}  // namespace zel
