// The score file "se_zel.dat": the student's name, the test clock, the
// progress status and the answers, the only state the programs share.
#pragma once

#include <array>
#include <string>

#include "file_problem.h"

namespace zel {

constexpr const char* score_file_name = "se_zel.dat";
constexpr int question_total = 75;
// Answer codes: 0 never shown, 1..4 the choice made, 9 skipped.
constexpr int unseen_code = 0;
constexpr int skip_code = 9;
constexpr int full_time = 2700;      // 45 minutes
constexpr int reset_spare = 99;

// The time left is a signed 16-bit number of seconds wherever it goes: read
// from the file, counted by the clock, shown and written back. A value
// outside that range reads as its nearest end, so screen, deadline and file
// always agree.
constexpr int time_left_min = -32768, time_left_max = 32767;
int time_left_in_range(long long seconds);

// Status codes.
namespace progress {
constexpr int none = 0, test_in_progress = 1, test_completed = 4;
constexpr int tutorial_in_progress = 5, tutorial_completed = 8;
}  // namespace progress

// The menu's text for a status code; " " for the codes never written.
const char* progress_text(int status);

struct ScoreRecord {
    std::string name;             // the name line as read, newline included
    int time_left = 0;
    int status = 0;
    int spare = 0;
    // One code per character of the answer line (digit value, 0 for any other
    // character); room for more than the 86 the longest file yields.
    std::array<int, 105> answers{};

    // The code of question q (1..75); 0 for any other number.
    int answer(int q) const;
    // Stores the code of question q; a number outside 1..75 has no place.
    void set_answer(int q, int code);
    // The first question never shown (code 0), or 0 when every one has been.
    int first_unseen() const;
};

// Reads the score file into `record`; number lines that are missing keep
// the record's values. A missing or empty file is a problem.
FileProblem read_scores(ScoreRecord& record, const char* path = score_file_name);
// What the reader met on its way through a file, for a tool that must tell a
// file the programs wrote from a damaged one (the reader itself accepts both).
struct ScoreFileShape {
    bool name_line_ended = false;   // the name line fitted, its line end included
    int numbers_read = 0;           // of the four number lines
    std::string answer_characters;  // everything after the spare number's line end
};

// Parses the bytes of a score file as a text-mode reader sees them; `shape`,
// when given, tells what was found.
ScoreRecord parse_scores(const std::string& text, ScoreRecord record = {}, ScoreFileShape* shape = nullptr);

// The text of a score file with `answer_count` answer characters (75, or 85
// for the tutorial), before text mode turns newlines into CR LF.
std::string format_scores(const ScoreRecord& record, int answer_count);
// Replaces the score file atomically. cannot_open when nothing could be made
// in the folder or the file is no regular file; io_error when the bytes did
// not get out.
FileProblem write_scores(const ScoreRecord& record, int answer_count, const char* path = score_file_name);

// A fresh file's record: the name, 2700 seconds, status 0, spare 99, no answers.
ScoreRecord reset_record(const std::string& name);

// The name a reset takes: 1 to 22 characters (code page 437 bytes) from
// the blank to "z" ("{", "|", "}" and "~" lie above it and are refused),
// and the accented letters of the code page: on a UTF-8 terminal "é" or
// "ü" arrives as its one code page byte and is kept like any letter.
constexpr int longest_name = 22;
bool allowed_in_name(int ch);

}  // namespace zel
