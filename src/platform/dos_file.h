// Files as the programs see them on DOS: text mode turns CR LF (or a lone LF)
// into one newline and stops at Ctrl-Z; writing turns each newline into CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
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

// What a save does with what it finds at the path.
enum class LinkAtPath {
    follow,    // a symbolic link is followed: the file it names is replaced, in its own folder
    replace,   // a symbolic link is replaced by the new file, its target left alone
};

struct WriteOptions {
    LinkAtPath link = LinkAtPath::follow;
    // For a file made new (the umask applies); a replaced file keeps the old one's.
    unsigned new_file_permissions = 0666;
    // A file made new gets the owner and group of its folder, where the writer
    // may give them (root setting up another account's folder).
    bool new_file_owned_like_folder = false;
};

// Replaces `path` with `bytes` atomically: the bytes go to a temporary file
// in the same folder, are flushed to disk and renamed over the old file, so
// a reader sees either the old file or the new one. The new file keeps the
// old one's permissions, owner and group; a file that may not be written is
// refused, and so is one that is not a regular file (EISDIR for a folder,
// else EINVAL). Links are followed only as write_target() allows (a link
// another account planted is refused, and nothing is written). Temporary
// files left by saves that never finished are removed first.
// Returns no error, or the errno (or FileError) of the step that failed.
std::error_code write_file_atomic(const std::string& path, const std::string& bytes, const WriteOptions& options = {});

// The same for text, written in DOS text mode. Where no new file can be had
// beside the old one (a folder that takes no new file, a sticky folder that
// lets no other's file be replaced, an owner that cannot be kept, or a full
// disk when the text is not longer than the file), the file is written in
// place instead, so that whenever that stops, a reader sees the old text or
// the new: the file is first lengthened by end-of-file marks (Ctrl-Z, where
// every text-mode reader stops) to the new length, then overwritten by the
// new text with end-of-file marks over the rest of the old, and flushed; a
// write that fails part way puts the old bytes back. It is never cut short.
std::error_code write_text_file_atomic(const std::string& path, const std::string& text,
                                       const WriteOptions& options = {});

// The same as write_file_atomic for bytes made piece by piece, so that a
// large file is never held whole: `produce` hands each piece, in order, to
// the sink it is given, which returns false once writing has failed (nothing
// more need be made).
using ByteSink = std::function<bool(std::string_view)>;
using ByteProducer = std::function<void(const ByteSink&)>;
std::error_code write_file_atomic_streamed(const std::string& path, const ByteProducer& produce,
                                           const WriteOptions& options = {});

// Reads a regular file in binary mode, at most `max_bytes` of it; nothing
// when it cannot be opened or is not a regular file.
std::optional<std::vector<uint8_t>> read_binary_file(const std::string& path,
                                                     std::size_t max_bytes = default_read_limit);

// The C standard library's conversion of the number at the start of `text`
// (leading blanks, optional sign, digits up to the first non-digit; none: 0).
// A number beyond the range of int gives INT_MAX or INT_MIN.
int atoi_prefix(const char* text);

}  // namespace zel
