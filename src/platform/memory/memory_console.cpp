/*
 * Plays a script to a program under test and records what the program does in return. The builder
 * calls queue keys and clock steps in one deque, where a step with key 0 moves the clock; reading
 * or waiting for a key consumes that deque from the front. Printer answers have a queue of their
 * own, and launches are recorded before the test's callbacks answer them.
 */
#include "memory_console.h"

namespace zel {

MemoryConsole::MemoryConsole() {
    // A cell is two bytes, the character and then its attribute; 7 is light grey on black, so the
    // screen starts blank but visible.
    for (int i = 0; i < video_bytes; i += 2) {
        video[i] = ' ';
        video[i + 1] = 7;
    }
}

MemoryConsole& MemoryConsole::keys(std::initializer_list<int> values) {
    for (int k : values) script_.push_back({k, 0});
    return *this;
}

MemoryConsole& MemoryConsole::type(const std::string& text) {
    for (char c : text) script_.push_back({key_for_char(static_cast<unsigned char>(c)), 0});
    return *this;
}

MemoryConsole& MemoryConsole::advance(long seconds) {
    if (seconds > 0) script_.push_back({0, seconds});
    return *this;
}

MemoryConsole& MemoryConsole::printer_states(std::initializer_list<PrinterState> states) {
    printer_script_.insert(printer_script_.end(), states);
    return *this;
}

std::size_t MemoryConsole::keys_left() const {
    std::size_t n = 0;
    for (const Step& s : script_) n += s.key != 0;
    return n;
}

std::string MemoryConsole::text(int row, int col, int length) const {
    std::string s;
    // Stops at the right edge instead of running into the next row: on 80 columns, text(0, 78, 5)
    // gives two characters.
    for (int c = col; c < col + length && c < screen_cols; ++c) s += char_at(row, c);
    return s;
}

std::string MemoryConsole::row_text(int row) const { return text(row, 0, screen_cols); }

std::string MemoryConsole::screen_text() const {
    std::string s;
    for (int r = 0; r < screen_rows; ++r) s += row_text(r) + "\n";
    return s;
}

void MemoryConsole::show_cga_picture(const uint8_t* picture) {
    pictures.emplace_back(picture, picture + cga_picture_bytes);
    showing_picture = true;
}

int MemoryConsole::read_key() {
    present();
    // Clock steps before the next key pass while the program waits for it.
    while (!script_.empty() && script_.front().key == 0) {
        clock += script_.front().seconds;
        script_.pop_front();
    }
    if (script_.empty()) throw ScriptExhausted();
    int k = script_.front().key;
    script_.pop_front();
    // As on the terminal: a program that does not take a hang-up as a key
    // ends at once with its regular status.
    if (k == key::hangup && !hangup_as_key) exit_program(157);
    return k;
}

bool MemoryConsole::wait_for_key(int timeout_ms) {
    present();
    if (script_.empty()) throw ScriptExhausted();
    Step& s = script_.front();
    if (s.key != 0) return true;
    // A clock step passes one second per wait, so a program that redraws
    // every second sees each second go by.
    if (timeout_ms <= 0) return false;
    // A step of 3 seconds thus takes three waits, each answering false, and only the fourth sees
    // the step behind it. With a time-out of 0 the clock stands still.
    clock += 1;
    if (--s.seconds <= 0) script_.pop_front();
    return false;
}

void MemoryConsole::sleep_past(long t) {
    present();
    // Never moves the clock back: a time already past t is kept.
    if (clock <= t) clock = t + 1;
}

LaunchResult MemoryConsole::spawn_wait(const std::string& name, const std::vector<std::string>& args) {
    launches.push_back({false, name, args});
    if (on_spawn) return on_spawn(launches.back());
    return {157, 0};
}

int MemoryConsole::exec(const std::string& name, const std::vector<std::string>& args) {
    launches.push_back({true, name, args});
    int err = on_exec ? on_exec(launches.back()) : 0;
    if (err == 0) exit_program(0);
    // Reached only with a failure's errno, since a success ends the program above.
    return err;
}

PrinterState MemoryConsole::printer_state() {
    present();
    ++printer_checks;
    if (printer_script_.empty()) return printer;
    PrinterState state = printer_script_.front();
    printer_script_.pop_front();
    return state;
}

bool MemoryConsole::print_text(const std::string& title, const std::string& text) {
    present();
    if (printer_refuses_jobs) return false;
    printed.push_back(text);
    printed_titles.push_back(title);
    return true;
}

}  // namespace zel
