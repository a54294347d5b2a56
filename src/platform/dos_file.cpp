#include "dos_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zel {

std::string from_dos_text(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\x1A') break;                                   // Ctrl-Z ends the file
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += c;
    }
    return text;
}

std::string to_dos_text(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    return bytes;
}

namespace {

// Opens `path` for reading when it is a regular file; -1 (and errno)
// otherwise. The open does not wait for a FIFO's writer: O_NONBLOCK, cleared
// again for the read.
int open_regular_file(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = err;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Appends at most `max_bytes` of the file to `bytes`; false (and errno) on a
// read error.
bool read_up_to(int fd, std::size_t max_bytes, std::string& bytes) {
    char chunk[16384];
    while (bytes.size() < max_bytes) {
        ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, max_bytes - bytes.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

TextFile::TextFile(const std::string& path, std::size_t max_bytes) {
    int fd = open_regular_file(path);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    std::string bytes;
    bool read_ok = read_up_to(fd, max_bytes, bytes);
    if (!read_ok) error_ = errno;
    ::close(fd);
    if (!read_ok) {
        status_ = FileStatus::read_error;
        return;
    }
    text_ = from_dos_text(bytes);
    status_ = FileStatus::ok;
}

TextFile TextFile::from_text(std::string text) {
    TextFile f;
    f.text_ = std::move(text);
    f.status_ = FileStatus::ok;
    return f;
}

bool TextFile::read_line(std::string& line, std::size_t buffer_size) {
    line.clear();
    if (buffer_size < 2 || at_end()) return false;
    while (!at_end() && line.size() < buffer_size - 1) {
        char c = text_[pos_++];
        line += c;
        if (c == '\n') break;
    }
    return true;
}

int TextFile::get_char() {
    if (at_end()) return -1;
    return static_cast<unsigned char>(text_[pos_++]);
}

// A number too large for an int reads as the largest int of its sign, as
// strtol does, so that a long run of digits never comes out small.
static int saturated_int(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

static bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool TextFile::scan_int(int& value) {
    while (!at_end() && is_space(text_[pos_])) ++pos_;
    std::size_t p = pos_;
    bool negative = false;
    if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) negative = text_[p++] == '-';
    if (p >= text_.size() || text_[p] < '0' || text_[p] > '9') return false;
    long long v = 0;
    while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9') {
        if (v <= INT_MAX) v = v * 10 + (text_[p] - '0');
        ++p;
    }
    pos_ = p;
    value = saturated_int(negative ? -v : v);
    return true;
}

std::optional<std::vector<uint8_t>> read_binary_file(const std::string& path, std::size_t max_bytes) {
    int fd = open_regular_file(path);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    read_up_to(fd, max_bytes, bytes);   // a read error keeps what came before it
    ::close(fd);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

int atoi_prefix(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' ||
           *text == '\f')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    long long v = 0;
    while (*text >= '0' && *text <= '9') {
        if (v <= INT_MAX) v = v * 10 + (*text - '0');
        ++text;
    }
    return saturated_int(negative ? -v : v);
}

}  // namespace zel
