// Running a program's main routine in a test: the program ends by throwing
// ProgramExit (or runs out of scripted keys while it waits for one).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "memory_console.h"

namespace zel::testing {

struct RunResult {
    bool exited = false;        // false: the program was waiting for a key when the script ended
    int status = -1;
    std::string after_exit_text;
};

// Runs `program` until it exits or waits for a key the script does not hold.
inline RunResult run_program(const std::function<void()>& program) {
    RunResult result;
    try {
        program();
        ADD_FAILURE() << "the program returned instead of exiting";
    } catch (const ProgramExit& e) {
        result.exited = true;
        result.status = e.status;
        result.after_exit_text = e.after_exit_text;
    } catch (const ScriptExhausted&) {
    }
    return result;
}

// The launches a program made, written one a line ("spawn preptest.exe exec")
// so that a failed comparison shows them all.
inline std::string launch_list(const std::vector<Launch>& launches) {
    std::string text;
    for (const Launch& l : launches) {
        text += l.exec ? "exec " : "spawn ";
        text += l.name;
        for (const std::string& a : l.args) text += " " + a;
        text += "\n";
    }
    return text;
}

// True when `text` stands at (row, col) with a blank (or the screen's edge) after it.
inline ::testing::AssertionResult shows(const MemoryConsole& con, int row, int col, const std::string& text) {
    const int length = static_cast<int>(text.size());
    std::string found = con.text(row, col, length);
    bool ends = col + length >= screen_cols || con.char_at(row, col + length) == ' ';
    if (found == text && ends) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << " column " << col << " shows \""
                                         << con.text(row, col, length + 1) << "\", not \"" << text << "\"";
}

// What MemoryConsole::screen_text() gives for a cleared screen.
inline std::string blank_screen_text() {
    std::string text;
    for (int row = 0; row < screen_rows; ++row) text += std::string(screen_cols, ' ') + "\n";
    return text;
}

// The first line of a fatal error's text as it is left on the terminal.
inline std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

// Runs a piece of a program: the first line of the fatal error it ended with
// (a fatal error always ends with status 99), or "" when it returned.
inline std::string fatal_line(const std::function<void()>& body) {
    try {
        body();
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.status, 99);
        return first_line(e.after_exit_text);
    }
    return "";
}

}  // namespace zel::testing
