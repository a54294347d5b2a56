// A console that stands between a program and the real one and hands a
// hang-up (SIGHUP, SIGTERM, Ctrl-C or Ctrl-\, delivered as key::hangup) to the program's own
// routine before any key loop sees it, whichever window is waiting.
#pragma once

#include <functional>

#include "console.h"

namespace zel {

class HangupConsole : public Console {
public:
    // `on_hangup` is expected to end the program (exit_program).
    HangupConsole(Console& inner, std::function<void()> on_hangup);

    uint8_t* video_memory() override { return inner_.video_memory(); }
    int video_mode() override { return inner_.video_mode(); }
    bool graphics_available() override { return inner_.graphics_available(); }
    void show_cga_picture(const uint8_t* picture) override { inner_.show_cga_picture(picture); }
    void show_text_screen() override { inner_.show_text_screen(); }
    void set_cursor(int row, int col) override { inner_.set_cursor(row, col); }
    void set_cursor_shape(int start, int end) override { inner_.set_cursor_shape(start, end); }
    void present() override { inner_.present(); }
    int read_key() override;
    bool wait_for_key(int timeout_ms) override { return inner_.wait_for_key(timeout_ms); }
    int ms_to_next_second() override { return inner_.ms_to_next_second(); }
    long now() override { return inner_.now(); }
    void sleep_past(long t) override { inner_.sleep_past(t); }
    LaunchResult spawn_wait(const std::string& name, const std::vector<std::string>& args) override {
        return inner_.spawn_wait(name, args);
    }
    int exec(const std::string& name, const std::vector<std::string>& args) override {
        return inner_.exec(name, args);
    }
    PrinterState printer_state() override { return inner_.printer_state(); }
    bool print_text(const std::string& title, const std::string& text) override {
        return inner_.print_text(title, text);
    }
    void note_at_exit(const std::string& line) override { inner_.note_at_exit(line); }

private:
    Console& inner_;
    std::function<void()> on_hangup_;
};

}  // namespace zel
