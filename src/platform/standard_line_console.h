// The line console on standard input and output: a pipe, a file or a
// terminal in its ordinary line mode (the terminal echoes and edits the
// line; nothing here changes its modes). SIGHUP, SIGTERM, SIGINT and
// SIGQUIT end the input instead of the program, so the course can save
// first; a reader gone away (SIGPIPE) ends it too.
#pragma once

#include <csignal>
#include <string>

#include "line_console.h"

namespace zel {

class StandardLineConsole : public LineConsole {
public:
    StandardLineConsole();
    ~StandardLineConsole() override;
    StandardLineConsole(const StandardLineConsole&) = delete;
    StandardLineConsole& operator=(const StandardLineConsole&) = delete;

    void write(std::string_view text) override;
    void note(std::string_view line) override;
    Read read_line(long deadline = no_deadline) override;
    long now() override;
    bool unicode() override { return unicode_; }

private:
    // Takes a whole line out of pending_, if one is there.
    bool take_line(std::string& line);
    // Waits for input until the deadline: false when it passed first.
    bool wait_for_input(long deadline);

    std::string pending_;
    bool input_ended_ = false;
    bool unicode_ = false;
    struct sigaction previous_[5]{};
};

}  // namespace zel
