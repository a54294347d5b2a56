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
        if (clock > deadline) return {Input::deadline_passed, {}};
        if (script_.empty()) {
            transcript += "> (end of input)\n";
            return {Input::ended, {}};
        }
        Step step = script_.front();
        script_.pop_front();
        if (step.is_wait) {
            clock += step.seconds;
            continue;
        }
        transcript += "> " + step.line + "\n";
        return {Input::line, step.line};
    }
}

}  // namespace zel
