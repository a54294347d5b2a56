// A line console in memory for tests: the student's lines come from a
// script, the clock is virtual and moves only when the script says the
// student waits, and everything written is kept.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>

#include "line_console.h"

namespace zel {

class MemoryLineConsole : public LineConsole {
public:
    // --- the script -----------------------------------------------------
    // Lines the student types, in turn.
    MemoryLineConsole& lines(std::initializer_list<std::string> typed);
    // The student waits this long before typing the next line; a deadline
    // within the wait is noticed the second after it, and the rest of the
    // wait still comes before the next line.
    MemoryLineConsole& wait(long seconds);
    // When the script runs out the input ends, as at the end of a file.
    std::size_t steps_left() const { return script_.size(); }

    // --- what tests look at ---------------------------------------------
    std::string output;        // every byte the program wrote
    std::string transcript;    // the same with each line read shown as "> line"
    std::string notes;         // the lines for standard error, each with its line end
    long clock = 1000000;      // virtual time()
    bool unicode_output = true;

    // --- LineConsole ----------------------------------------------------
    void write(std::string_view text) override;
    void note(std::string_view line) override { (notes += line) += '\n'; }
    Read read_line(long deadline = no_deadline) override;
    long now() override { return clock; }
    bool unicode() override { return unicode_output; }

private:
    struct Step {
        bool is_wait;
        long seconds;
        std::string line;
    };
    std::deque<Step> script_;
};

}  // namespace zel
