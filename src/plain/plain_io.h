// The line mode's talk with the student: whole lines out, one line in at a
// time. A line that the test's clock must come before (its minutes-left
// notices) goes through a hook, so the notice is the next line printed and
// never breaks into one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "file_problem.h"
#include "line_console.h"
#include "score_file.h"
#include "plain_text.h"

namespace zel {

// Thrown when the input has ended (its end, or a request to stop): each part
// saves what it must on the way out, and the line mode ends.
struct InputEnded {};

// Thrown when a course file cannot be read or written: the part in which it
// happened ends with `message` ("ERROR : can't open file READ_FILE ..."),
// as a program of the suite ends with its fatal error.
struct CourseFault {
    std::string message;
};

// Ends the part with a CourseFault when there is a problem.
void check(const FileProblem& problem, const char* label);

// The score file over `record` (READ_SCORES), and its save (WRITE_SCORES).
ScoreRecord read_score_record(ScoreRecord record = {});
void save_score_record(const ScoreRecord& record, int answer_count);

class PlainIo {
public:
    explicit PlainIo(LineConsole& console) : console(console) {}

    LineConsole& console;
    // Called before each line is written (the test's time notices).
    std::function<void()> before_line;

    // One line of our own text (printable already) and its line end.
    void say(const std::string& line);
    void say(const std::vector<std::string>& lines);
    // A blank line between the parts of a transcript.
    void pause();
    // The next line typed; InputEnded when there is none.
    std::string ask();
    // The same, but nothing once now() has passed `deadline`.
    std::optional<std::string> ask_until(long deadline);
    // A renderer of course text for this console's character set.
    TextRenderer renderer() const { return TextRenderer(console.unicode()); }

    // A line for standard error once the course has ended (said once however
    // often it comes), and their saying.
    void note_at_exit(const std::string& line);
    void say_notes();

private:
    bool in_hook_ = false;
    std::vector<std::string> notes_;
};

// Sets PlainIo::before_line for a scope.
class LineHook {
public:
    LineHook(PlainIo& io, std::function<void()> hook) : io_(io) { io_.before_line = std::move(hook); }
    ~LineHook() { io_.before_line = nullptr; }
    LineHook(const LineHook&) = delete;
    LineHook& operator=(const LineHook&) = delete;

private:
    PlainIo& io_;
};

}  // namespace zel
