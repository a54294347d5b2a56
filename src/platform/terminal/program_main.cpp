/*
 * Runs the program body between taking over the terminal and giving it back. Whatever is to be
 * said afterwards is collected in locals that outlive the console, and printed once it is gone.
 * The inner try turns the body's exceptions into a status and text while the console still exists;
 * the outer one covers the console itself.
 */
#include "program_main.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "terminal_console.h"

namespace zel {

namespace {

void write_out(const std::string& text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (text.back() != '\n') std::fputc('\n', stdout);
}

}  // namespace

int run_on_terminal(int argc, char** argv, int (*body)(Console&, int argc, char** argv),
                    const PrinterDriver* printer) {
    int status = 0;
    std::string text;
    int small_rows = 0, small_cols = 0;
    std::vector<std::string> notes;
    try {
        TerminalConsole console(printer);
        try {
            // Only the low eight bits are kept, so 256 becomes 0.
            status = body(console, argc, argv) & 0xFF;
        } catch (const ProgramExit& e) {
            status = e.status & 0xFF;
            text = e.after_exit_text;
        } catch (const std::exception& e) {
            status = 99;
            text = std::string("zel: ") + e.what();
        } catch (...) {
            status = 99;
            text = "zel: the program ended with an unexpected error";
        }
        if (console.reported_too_small()) {
            small_rows = console.too_small_rows();
            small_cols = console.too_small_cols();
        }
        // The notes are copied out here because the console is destroyed at the end of this block.
        notes = console.exit_notes();
        console.restore();
    } catch (const std::exception& e) {
        // The terminal could not be taken over.
        status = 99;
        text = std::string("zel: ") + e.what();
    }
    write_out(text);
    // Stays 0 unless the console reported a terminal that was too small.
    if (small_rows > 0) {
        std::printf("zel: this terminal is %d x %d; ZEL ENGLISH needs 80 x 25.\n", small_cols, small_rows);
    }
    // Standard output is buffered; flushing it first keeps the text ahead of the notes when both
    // streams go to the same place.
    std::fflush(stdout);
    for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
    return status;
}

}  // namespace zel
