// Files as the programs see them on DOS: text mode turns CR LF (or a lone LF)
// into one newline and stops at Ctrl-Z; writing turns each newline into CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

enum class FileStatus { ok, cannot_open, read_error };

// Data files are read with a bound taken from their format; one without a
// bound of its own is read no further than this.
constexpr std::size_t default_read_limit = 1 << 20;

// A text file read whole at open and then consumed like a C stream.
class TextFile {
public:
    // Opens `path` and reads at most `max_bytes` of it; status() tells
    // whether that worked. Only a regular file is opened: a folder, a FIFO
    // or a device is cannot_open (a FIFO is never waited on).
    explicit TextFile(const std::string& path, std::size_t max_bytes = default_read_limit);
    // A stream over text already in memory (as a text-mode reader sees it).
    static TextFile from_text(std::string text);

    FileStatus status() const { return status_; }
    bool is_open() const { return status_ == FileStatus::ok; }
    // The errno of a failed open or read (0 when the file was read).
    int error() const { return error_; }

    // fgets: at most buffer_size - 1 characters, up to and including a
    // newline. False (and `line` empty) when nothing is left.
    bool read_line(std::string& line, std::size_t buffer_size);
    // fgetc: the next character (0-255) or -1 at the end.
    int get_char();
    // fscanf("%d"): skips white space, reads an optional sign and digits
    // (beyond the range of int: INT_MAX or INT_MIN). False when no number
    // stands there (the position is then after the white space, as with scanf).
    bool scan_int(int& value);
    bool at_end() const { return pos_ >= text_.size(); }

private:
    TextFile() = default;
    std::string text_;
    std::size_t pos_ = 0;
    FileStatus status_ = FileStatus::cannot_open;
    int error_ = 0;
};

// Converts DOS text-mode bytes to what a text-mode reader sees.
std::string from_dos_text(const std::string& bytes);
// Converts text to the bytes a DOS text-mode writer puts on disk.
std::string to_dos_text(const std::string& text);

// Replaces `path` with `text` (in DOS text mode) atomically: the bytes go to a
// temporary file in the same folder, are flushed to disk and renamed over the
// old file, so a reader sees either the old file or the new one. The new file
// keeps the old one's permissions; a file that may not be written is refused,
// and so is one that is not a regular file (EISDIR for a folder, else EINVAL).
// A symbolic link stays: the file it points to is replaced, in its own folder.
// Temporary files left by saves that never finished are removed first. When
// the folder takes no new file (or a sticky folder no replacement) but the
// file itself may be written, it is written in place and flushed.
// Returns 0, or the errno of the step that failed.
int write_text_file_atomic(const std::string& path, const std::string& text);
// The same for bytes written as they are (binary mode).
int write_file_atomic(const std::string& path, const std::string& bytes);

// The same for bytes made piece by piece, so a large file is never held
// whole: `produce` hands each piece, in order, to the sink it is given,
// which returns false once writing has failed (nothing more need be made).
// When the folder takes no new file the pieces go into the file in place.
using ByteSink = std::function<bool(std::string_view)>;
int write_file_atomic_streamed(const std::string& path, const std::function<void(const ByteSink&)>& produce);

// Reads a regular file in binary mode, at most `max_bytes` of it; nothing
// when it cannot be opened or is not a regular file.
std::optional<std::vector<uint8_t>> read_binary_file(const std::string& path,
                                                     std::size_t max_bytes = default_read_limit);

// The C standard library's conversion of the number at the start of `text`
// (leading blanks, optional sign, digits up to the first non-digit; none: 0).
// A number beyond the range of int gives INT_MAX or INT_MIN.
int atoi_prefix(const char* text);

}  // namespace zel
