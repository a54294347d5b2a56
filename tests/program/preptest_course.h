// A course folder for Test Mode on the memory console, and a way to run the
// program until it ends or waits for a key the script does not have.
#pragma once

#include <functional>
#include <string>

#include "course_folder.h"
#include "memory_console.h"
#include "preptest.h"
#include "question_file.h"
#include "question_course_files.h"

namespace zel::testing {

// The memory console with a look at each key as the program takes it.
struct WatchedConsole : MemoryConsole {
    std::function<void(int key)> on_key;
    int read_key() override {
        int k = MemoryConsole::read_key();
        if (on_key) on_key(k);
        return k;
    }
};

struct TestCourse {
    TestCourse();                       // writes every file, with a fresh score file
    CourseFolder folder;
    WatchedConsole con;

    // How a run ended: by leaving (with the exit status) or by waiting for a
    // key the script does not have.
    struct Outcome {
        bool waiting = false;
        int status = -1;
        std::string exit_text;
    };
    Outcome run(QuestionLoadHook on_load = {});

    std::string scores() const { return folder.read("se_zel.dat"); }
    // The answer digits of the score file.
    std::string saved_answers() const;
    // Row and column texts of the screen.
    std::string at(int row, int col, int length) const { return con.text(row, col, length); }
    // The question number on screen, from "QUESTION: " on row 10.
    int question_on_screen() const;
    // The column of the "X" on the mark row, or -1.
    int mark_column() const;
};

}  // namespace zel::testing
