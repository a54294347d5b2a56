/*
 * These helpers stand between the reading of a file and the checks of its contents, and report
 * what they find through Findings. read_bounded fetches bytes within a limit, and read_checked
 * turns a failed read into an error so that its caller can simply stop. The others examine parts
 * of a file already read: line lengths, numeric fields, markup and widths. Line numbers handed to
 * Findings count from 1, with 0 for the file as a whole, while columns count from 0.
 */
#include "check_support.h"

#include <filesystem>

#include "dos_file.h"
#include "text.h"

namespace zel::tools {

namespace fs = std::filesystem;

std::string n2s(long v) { return std::to_string(v); }

namespace {

void note_line_ends(const std::string& path, const DataFile& f, Findings& out) {
    if (f.lone_lf)
        out.warning(path, 0, "lines end in LF alone; DOS data files end their lines in CR LF");
}

}  // namespace

// The lines carry no newline, so the limit is compared with the characters alone. The text in why
// completes the message with what the split does to this kind of file.
void check_line_lengths(const std::string& path, const DataFile& f, int limit,
                        const std::string& why, Findings& out) {
    for (std::size_t i = 0; i < f.lines.size(); ++i)
        if (static_cast<int>(f.lines[i].size()) > limit)
            out.error(path, static_cast<int>(i) + 1,
                      "line is " + n2s(static_cast<long>(f.lines[i].size())) +
                          " characters: the loader splits it and " + why + " (at most " +
                          n2s(limit) + " plus the line end)");
}

// The field is looked at twice: as the three characters it should occupy, and as read_field reads
// it from the same column, which may go further. The value is set even after some errors, so
// callers have to test ok first.
Checked checked_field(const std::string& path, int line_no, const std::string& line,
                      std::size_t col, const std::string& name, Findings& out) {
    Checked c;
    // substr throws when it starts past the end, so a short line gives an empty cell instead.
    std::string cell = col < line.size() ? line.substr(col, 3) : "";
    for (char ch : cell)
        if (ch != ' ' && (ch < '0' || ch > '9')) {
            out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) +
                                         ") is \"" + cell + "\", not a number");
            c.ok = false;
            return c;
        }
    FieldRead r = read_field(line, col);
    // With "1234" at column 0 reading ends at 4, beyond the field's end at 3, so the number has
    // taken a digit of its neighbour.
    if (r.digits && r.end > col + 3) {
        out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) +
                                     ") runs into the next field: it reads as " + n2s(r.value) +
                                     " (three characters a field)");
        c.ok = false;
    }
    // A blank after a digit breaks the alignment: "  5" passes, "5  " and " 5 " do not. A cell of
    // blanks alone has no digit and passes this loop.
    bool seen_digit = false;
    for (char ch : cell) {
        if (ch != ' ') seen_digit = true;
        else if (seen_digit) {
            out.error(path, line_no, name + " (column " + n2s(static_cast<long>(col)) + ") \"" +
                                         cell + "\" is not right-aligned");
            c.ok = false;
            break;
        }
    }
    c.value = r.value;
    return c;
}

const char* field_name(Field f) {
    switch (f) {
        case Field::stem_count: return "stem_count";
        case Field::block1: return "block_count 1";
        case Field::block2: return "block_count 2";
        case Field::block3: return "block_count 3";
        case Field::block4: return "block_count 4";
        case Field::hint_count: return "hint_count";
        case Field::question_number: return "question_number";
        case Field::correct_choice: return "correct_choice";
        case Field::row1: return "choice_rows 1";
        case Field::row2: return "choice_rows 2";
        case Field::row3: return "choice_rows 3";
        case Field::row4: return "choice_rows 4";
        case Field::passage_number: return "passage_number";
        case Field::unused: return "unused field";
        case Field::answer_set: return "answer_set";
        case Field::topic_number: return "topic_number";
    }
    // Reached only by a value that matches none of the cases; a new enumerator needs its own case
    // or its messages will just say "field".
    return "field";
}

void check_lines_markup(const std::string& path, int first_line,
                        const std::vector<std::string>& lines, const std::string& what,
                        Findings& out) {
    MarkupProblem m = check_markup(lines);
    if (!m.ok) out.error(path, first_line + m.line, what + ": " + m.what);
}

void check_width(const std::string& path, int first_line, const std::vector<std::string>& lines,
                 int cols, const std::string& what, Findings& out) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Markup takes no cells on the screen, so the visible width is measured and not the
        // string's length.
        int w = visible_width(lines[i]);
        if (w > line_room(cols))
            out.error(path, first_line + static_cast<int>(i),
                      what + " line is " + n2s(w) + " columns wide (at most " + n2s(line_room(cols)) +
                          ": the window shows " + n2s(cols) + " and a full line loses its newline)");
    }
}

// first is a line number counting from 1: first 2 and count 3 give lines[1] to lines[3]. Positions
// outside the file are skipped, so the result can be shorter than count, and a count of 0 or less
// gives none.
std::vector<std::string> slice(const std::vector<std::string>& lines, int first, int count) {
    std::vector<std::string> s;
    for (int i = 0; i < count; ++i)
        if (first - 1 + i >= 0 && first - 1 + i < static_cast<int>(lines.size()))
            s.push_back(lines[static_cast<std::size_t>(first - 1 + i)]);
    return s;
}

FileBytes read_bounded(const std::string& path, std::size_t limit) {
    FileBytes r;
    std::error_code ec;
    // The overload with an error code does not throw. A path that does not exist returns with
    // neither bytes nor a reason, which callers report as missing.
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return r;
    // The type has to be known before opening, because opening a FIFO for reading waits for a
    // writer.
    if (!fs::is_regular_file(st)) {
        r.unreadable = "not a regular file: the programs cannot open it";
        return r;
    }
    // The one extra byte tells a file that is too long from one that just fits, without reading
    // all of it: with a limit of 100, getting 101 bytes means too long.
    r.bytes = read_binary_file(path, limit + 1);
    if (!r.bytes) {
        r.unreadable = "cannot be read";
    } else if (r.bytes->size() > limit) {
        r.unreadable = "more than " + n2s(static_cast<long>(limit)) + " bytes, more than the programs read";
        // Dropping the partial contents keeps the rule that bytes, when present, are the complete
        // file.
        r.bytes.reset();
    }
    return r;
}

std::optional<DataFile> read_checked(const std::string& path, Findings& out,
                                     const std::string& missing) {
    DataFile f = read_data_file(path);
    if (!f.found) {
        // The caller's own wording is used only when the file is absent; a file that is there but
        // cannot be used is reported with its reason.
        out.error(path, 0, f.unreadable.empty() ? missing : f.unreadable);
        return std::nullopt;
    }
    note_line_ends(path, f, out);
    return f;
}

}  // namespace zel::tools
