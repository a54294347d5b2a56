// A console in memory for tests: keys come from a script, the clock is
// virtual and advances only when the script says so, launches are recorded
// (and answered by the test) instead of performed, and the printer answers as
// the test scripts it and keeps what it is sent.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console.h"

namespace zel {

// Thrown when a program waits for a key that the script does not have.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

struct Launch {
    bool exec = false;                 // exec (replace) rather than spawn-and-wait
    std::string name;                  // as the program named it, e.g. "preptest.exe"
    std::vector<std::string> args;
};

class MemoryConsole : public Console {
public:
    MemoryConsole();

    // --- the script -----------------------------------------------------
    // key::hangup stands for SIGHUP / SIGTERM / Ctrl-C / Ctrl-\ arriving at that point.
    MemoryConsole& keys(std::initializer_list<int> values);
    MemoryConsole& type(const std::string& text);     // printable characters, Enter as '\r'
    MemoryConsole& advance(long seconds);             // the clock moves while the program waits
    // The answers of the next printer checks, in turn; later checks answer `printer`.
    MemoryConsole& printer_states(std::initializer_list<PrinterState> states);
    std::size_t keys_left() const;

    // --- what tests look at ---------------------------------------------
    std::array<uint8_t, video_bytes> video{};
    int mode = 3;
    bool graphics = true;                  // answer of the graphics probe
    long clock = 1000000;                  // virtual time()
    int cursor_row = 0, cursor_col = 0;
    int cursor_start = -1, cursor_end = -1;
    std::vector<Launch> launches;
    std::vector<std::vector<uint8_t>> pictures;   // every picture shown
    bool showing_picture = false;
    int presents = 0;

    PrinterState printer = PrinterState::ready;   // the printer's state once the scripted ones are used
    bool printer_refuses_jobs = false;             // a job is refused even after a ready check
    int printer_checks = 0;
    std::vector<std::string> printed;              // the text of every job the printer took
    std::vector<std::string> printed_titles;

    // Called for each spawn; returns the child's outcome (default: status 157).
    std::function<LaunchResult(const Launch&)> on_spawn;
    // Called for each exec; returns 0 for success (the program then ends
    // with ProgramExit status 0) or an errno for a failure.
    std::function<int(const Launch&)> on_exec;

    char char_at(int row, int col) const { return static_cast<char>(video[row * 160 + col * 2]); }
    int attr_at(int row, int col) const { return video[row * 160 + col * 2 + 1]; }
    std::string row_text(int row) const;                      // 80 characters
    std::string text(int row, int col, int length) const;
    std::string screen_text() const;                          // 25 lines joined by '\n'

    // --- Console --------------------------------------------------------
    uint8_t* video_memory() override { return video.data(); }
    int video_mode() override { return mode; }
    bool graphics_available() override { return graphics; }
    void show_cga_picture(const uint8_t* picture) override;
    void show_text_screen() override { showing_picture = false; }
    void set_cursor(int row, int col) override { cursor_row = row; cursor_col = col; }
    void set_cursor_shape(int start, int end) override { cursor_start = start; cursor_end = end; }
    void present() override { ++presents; }
    int read_key() override;
    bool wait_for_key(int timeout_ms) override;
    int ms_to_next_second() override { return 1000; }
    long now() override { return clock; }
    void sleep_past(long t) override;
    LaunchResult spawn_wait(const std::string& name, const std::vector<std::string>& args) override;
    int exec(const std::string& name, const std::vector<std::string>& args) override;
    PrinterState printer_state() override;
    bool print_text(const std::string& title, const std::string& text) override;

private:
    struct Step {
        int key;         // 0: a clock step
        long seconds;
    };
    std::deque<Step> script_;
    std::deque<PrinterState> printer_script_;
};

}  // namespace zel
