// The one interface between the programs and the machine they run on.
//
// The programs were written for a PC text screen: an 80 x 25 video memory of
// character/attribute pairs, BIOS key codes, a seconds clock, a way to start
// sibling programs and a printer. A Console provides exactly that. The
// terminal console (terminal_console.h) draws on a real terminal with a
// screen writer of its own (the terminal's capabilities from terminfo) and
// prints through CUPS; the memory console (memory_console.h) runs
// scripted keys on a virtual clock for tests and records what is printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;
constexpr int video_bytes = screen_rows * screen_cols * 2;
constexpr int cga_picture_bytes = 16384;

// BIOS key values: scan code in the high byte, character in the low byte
// (0 for extended keys).
namespace key {
constexpr int backspace = 0x0E08;
constexpr int tab = 0x0F09;
constexpr int enter = 0x1C0D;
constexpr int esc = 0x011B;
constexpr int space = 0x3920;
constexpr int f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00;
constexpr int f6 = 0x4000, f7 = 0x4100, f8 = 0x4200, f9 = 0x4300, f10 = 0x4400;
constexpr int home = 0x4700, up = 0x4800, page_up = 0x4900, left = 0x4B00;
constexpr int right = 0x4D00, end = 0x4F00, down = 0x5000, page_down = 0x5100;
constexpr int insert = 0x5200, del = 0x5300;
// Not a BIOS key: the terminal went away (SIGHUP) or the program was asked to
// stop (SIGTERM, Ctrl-C, Ctrl-\ or SIGQUIT). Delivered only to programs that set
// Console::hangup_as_key.
constexpr int hangup = 0xFF00;
}  // namespace key

// Character codes as the programs test them (low byte of a key value).
namespace character {
constexpr int backspace = 8, enter = 13, esc = 27, space = 32;
}  // namespace character

// Scan codes as the programs test them (high byte of a key value).
namespace scan {
constexpr int f1 = 0x3B, f2 = 0x3C, f3 = 0x3D, f5 = 0x3F, f6 = 0x40, f7 = 0x41;
constexpr int f8 = 0x42, f9 = 0x43, home = 0x47, up = 0x48, page_up = 0x49;
constexpr int left = 0x4B, right = 0x4D, end = 0x4F, down = 0x50, page_down = 0x51;
}  // namespace scan

inline int key_char(int k) { return k & 0xFF; }
inline int key_scan(int k) { return (k >> 8) & 0xFF; }

// The BIOS value of a plain character typed on a US keyboard.
int key_for_char(unsigned char ch);

// The printer as its old status byte told it: ready, busy, or not selected
// (off line, or no printer at all).
enum class PrinterState { ready, busy, not_selected };

// The outcome of starting a sibling program.
struct LaunchResult {
    int status = 0;      // exit status 0-255 when started (-1 when it could not be)
    int error = 0;       // errno when status is -1
};

class Console {
public:
    virtual ~Console() = default;

    // A program that must save its work when the terminal goes away sets this:
    // a pending SIGHUP, SIGTERM, Ctrl-C or Ctrl-\ then arrives as key::hangup from read_key()
    // (and makes wait_for_key() return true). Otherwise such a signal ends the
    // program (ProgramExit with status 157) at its next wait.
    bool hangup_as_key = false;

    // 4000 bytes: cell (r, c) is at r * 160 + c * 2, character then attribute.
    virtual uint8_t* video_memory() = 0;

    // 3 (80 x 25 colour), 7 (80 x 25 monochrome) or 0 (too small for 80 x 25).
    virtual int video_mode() = 0;

    // The graphics probe: asks for the 320 x 200 four-colour mode. True when
    // the display can show such a picture; the text screen stays as it was.
    virtual bool graphics_available() = 0;
    // Shows a picture in the CGA mode-4 memory layout (16384 bytes) until the
    // next call of show_text_screen().
    virtual void show_cga_picture(const uint8_t* picture) = 0;
    virtual void show_text_screen() = 0;

    virtual void set_cursor(int row, int col) = 0;
    virtual void set_cursor_shape(int start, int end) = 0;

    // Puts what video memory holds on the display. Called before every wait.
    virtual void present() = 0;

    // Waits for a key and takes it (BIOS value). Presents the screen first.
    virtual int read_key() = 0;
    // Waits at most timeout_ms for a key without taking it; true when one is
    // waiting. Presents the screen first. Never busy-waits.
    virtual bool wait_for_key(int timeout_ms) = 0;
    // Milliseconds left until the clock's next whole second.
    virtual int ms_to_next_second() = 0;
    // Whole seconds, as the C library's time().
    virtual long now() = 0;
    // Sleeps until now() > t; keys typed meanwhile stay queued.
    virtual void sleep_past(long t) = 0;

    // Starts the sibling program `name` (with args[0] as its argument 0) and
    // waits for it; the screen is handed to it and taken back afterwards.
    virtual LaunchResult spawn_wait(const std::string& name,
                                    const std::vector<std::string>& args) = 0;
    // Replaces this program with the sibling `name`. Returns only on failure
    // (the errno); on success the program ends here (see ProgramExit).
    virtual int exec(const std::string& name, const std::vector<std::string>& args) = 0;

    // The printer's state now. Presents the screen first, so that what the
    // program shows meanwhile is seen; takes at most about two seconds.
    virtual PrinterState printer_state() = 0;
    // Prints `text` (lines ending in line feeds) as one job named `title`.
    // False when the printer did not take it. Presents the screen first and
    // takes at most about two seconds.
    virtual bool print_text(const std::string& title, const std::string& text) = 0;

    // A line for standard error once the program has left the screen (a
    // side matter such as a learning record that could not be written);
    // the same line is kept once.
    virtual void note_at_exit(const std::string& line) {
        for (const std::string& l : exit_notes_)
            if (l == line) return;
        exit_notes_.push_back(line);
    }
    const std::vector<std::string>& exit_notes() const { return exit_notes_; }

private:
    std::vector<std::string> exit_notes_;
};

// Exit statuses of the suite's programs, as DOS reports them.
namespace status {
constexpr int regular = 157;   // -99
constexpr int fatal = 99;
constexpr int title_esc = 168; // -88
constexpr int gets_esc = 179;  // -77
}  // namespace status

// Thrown to end the program from any depth; main() catches it, restores the
// terminal, prints `after_exit_text` (the fatal error lines) and returns `status`.
struct ProgramExit {
    int status;                    // as DOS reports it: 0-255
    std::string after_exit_text;   // written to the shell once full screen is left
};

[[noreturn]] inline void exit_program(int status, std::string text = {}) {
    throw ProgramExit{status & 0xFF, std::move(text)};
}

}  // namespace zel
