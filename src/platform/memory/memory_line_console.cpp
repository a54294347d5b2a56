/*
 * Feeds a program scripted lines and waits on a virtual clock, keeping its plain output apart from
 * a transcript that also shows what was read. A wait moves the clock only inside read_line, which
 * may use it up in parts over several reads.
 */
#include "memory_line_console.h"

namespace zel {

MemoryLineConsole& MemoryLineConsole::lines(std::initializer_list<std::string> typed) {
    for (const std::string& line : typed) script_.push_back({false, 0, line});
    return *this;
}

MemoryLineConsole& MemoryLineConsole::wait(long seconds) {
    script_.push_back({true, seconds, {}});
    return *this;
}

void MemoryLineConsole::write(std::string_view text) {
    output.append(text);
    transcript.append(text);
}

LineConsole::Read MemoryLineConsole::read_line(long deadline) {
    for (;;) {
        // Tested before the script, so a line that is ready stays queued once the deadline has
        // passed.
        if (clock > deadline) return {Input::deadline_passed, {}};
        if (script_.empty()) {
            transcript += "> (end of input)\n";
            return {Input::ended, {}};
        }
        Step& step = script_.front();
        if (step.is_wait) {
            // The program notices the deadline the second after it; the rest
            // of the wait still comes before the next line.
            if (deadline != no_deadline && clock + step.seconds > deadline) {
                // With clock 100, deadline 104 and a wait of 10, this read uses 5 seconds and ends
                // at 105; the other 5 stay queued.
                step.seconds -= deadline + 1 - clock;
                clock = deadline + 1;
                if (step.seconds <= 0) script_.pop_front();
                return {Input::deadline_passed, {}};
            }
            clock += step.seconds;
            script_.pop_front();
            continue;
        }
        const std::string line = step.line;
        script_.pop_front();
        transcript += "> " + line + "\n";
        return {Input::line, line};
    }
}

}  // namespace zel
