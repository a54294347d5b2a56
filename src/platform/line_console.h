// The line mode's one way to the student: lines of text out, lines typed in,
// and the clock. Nothing is ever drawn, placed or erased: a screen reader or
// a braille display gets each line once, in order. The standard streams
// implement it for the student (standard_line_console.h); the memory one
// (memory/memory_line_console.h) runs a script of lines on a virtual clock.
#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace zel {

class LineConsole {
public:
    virtual ~LineConsole() = default;

    static constexpr long no_deadline = LONG_MAX;

    enum class Input {
        line,              // the student typed a line
        deadline_passed,   // now() went past the deadline first
        ended,             // no more input: its end, a write that could not go out, or a
                           // request to stop (SIGHUP, SIGTERM, Ctrl-C, Ctrl-\)
    };
    struct Read {
        Input input = Input::ended;
        std::string text;  // the line without its line end (CR LF or LF)
    };

    // Writes `text` as it stands.
    virtual void write(std::string_view text) = 0;
    // Writes a line (without its line end) on standard error, apart from the
    // course's own talk: the notes of a learning record that could not be written.
    virtual void note(std::string_view line) = 0;
    // Waits for the next line, but no longer than until now() > deadline.
    // Once input has ended every later read ends too.
    virtual Read read_line(long deadline = no_deadline) = 0;
    // Whole seconds, as the C library's time().
    virtual long now() = 0;
    // True when text may go out as UTF-8; otherwise only ASCII may.
    virtual bool unicode() = 0;
};

}  // namespace zel
