/*
 * Passes lines between the parts of the line mode and the console, and turns file problems and the
 * end of input into exceptions that end the part. Text sent through say first runs the before_line
 * hook, while pause and say_notes write without it. Notes gather in notes_ until say_notes writes
 * and empties them.
 */
#include "plain_io.h"

#include "printable_text.h"

namespace zel {

void check(const FileProblem& problem, const char* label) {
    if (!problem) return;
    throw CourseFault{std::string("ERROR : ") + fault_text(problem.fault) + " " + problem_label(problem, label)};
}

ScoreRecord read_score_record(ScoreRecord record) {
    check(read_scores(record), file_label::read_scores);
    return record;
}

void save_score_record(const ScoreRecord& record, int answer_count) {
    check(write_scores(record, answer_count), file_label::write_scores);
}

void PlainIo::say(const std::string& line) {
    // The hook may itself call say; in_hook_ keeps that inner call from starting the hook again
    // without end.
    if (before_line && !in_hook_) {
        in_hook_ = true;
        before_line();
        in_hook_ = false;
    }
    console.write(line + "\n");
}

void PlainIo::say(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) say(line);
}

void PlainIo::note_at_exit(const std::string& line) {
    for (const std::string& note : notes_)
        if (note == line) return;
    notes_.push_back(line);
}

void PlainIo::say_notes() {
    for (const std::string& note : notes_) console.note(printable_text(note));
    notes_.clear();
}

void PlainIo::pause() { console.write("\n"); }

std::string PlainIo::ask() {
    LineConsole::Read read = console.read_line();
    if (read.input != LineConsole::Input::line) throw InputEnded{};
    return read.text;
}

std::optional<std::string> PlainIo::ask_until(long deadline) {
    LineConsole::Read read = console.read_line(deadline);
    // A passed deadline is an ordinary result that the caller can act on; only the end of the
    // input throws.
    if (read.input == LineConsole::Input::deadline_passed) return std::nullopt;
    if (read.input == LineConsole::Input::ended) throw InputEnded{};
    return read.text;
}

}  // namespace zel
