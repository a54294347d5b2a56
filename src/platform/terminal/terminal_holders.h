// What the terminal console takes over from the shell, each in a holder that
// gives it back when it goes: the terminal's descriptor, its modes and the
// signal handlers. The console builds them one after the other, so that a
// failure half-way gives back exactly what had been taken.
#pragma once

#include <string>
#include <termios.h>

namespace zel {

// A descriptor of the terminal on standard output of the console's own
// (close-on-exec). Throws std::runtime_error when standard input and output
// are not a terminal, or when this process already has a terminal console.
class TerminalOutput {
public:
    TerminalOutput();
    ~TerminalOutput();
    TerminalOutput(const TerminalOutput&) = delete;
    TerminalOutput& operator=(const TerminalOutput&) = delete;

    int fd() const { return fd_; }
    // Writes all of `bytes`, retrying after an interruption.
    void write(const std::string& bytes) const;
    // The terminal's size; false when it tells none.
    bool size(int& rows, int& cols) const;

private:
    int fd_ = -1;
};

// The terminal modes found at the start (put back when this goes) and the
// program's own: no echo, no line editing, no flow control (Ctrl-S, Ctrl-Q),
// no suspend (Ctrl-Z), no literal-next or discard (Ctrl-V, Ctrl-O), CR and LF
// as they are; Ctrl-C and Ctrl-\ still ask the program to stop.
class TerminalModes {
public:
    explicit TerminalModes(int fd);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    void use_program_modes();
    void use_saved_modes();
    const termios& saved() const { return saved_; }

private:
    int fd_;
    termios saved_{};
    bool have_saved_ = false;
    bool changed_ = false;
};

// The console's signal handlers (terminal_signals.h), with the ones before
// them put back when this goes.
class SignalHandlers {
public:
    SignalHandlers() = default;
    ~SignalHandlers() { uninstall(); }
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

    void install();
    void uninstall();

private:
    bool installed_ = false;
    bool saved_ = false;
};

}  // namespace zel
