#include "dos_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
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

static int write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file a path names, through any symbolic links (the last name need not
// exist yet). A link is kept: its target is what gets replaced.
static std::string resolve_links(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0) return path;
        target.resize(static_cast<std::size_t>(n));
        std::size_t slash = path.rfind('/');
        path = target[0] == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return path;
}

// Temporary files are named "<file>.tmp-<pid>-XXXXXX" after the process
// that makes them; one whose process is gone was left by a save that never
// finished (a kill, a power cut) and is removed.
static std::string temporary_prefix(const std::string& path) { return path + ".tmp-"; }

static void remove_stale_temporaries(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder_part = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string prefix = temporary_prefix(path.substr(folder_part.size()));
    DIR* dir = ::opendir(folder_part.empty() ? "." : folder_part.c_str());
    if (dir == nullptr) return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* digits = name.c_str() + prefix.size();
        char* end = nullptr;
        long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0) continue;
        bool alive = pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        const std::string file = folder_part + name;
        struct stat st {};
        if (!alive && ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(file.c_str());
    }
    ::closedir(dir);
}

static int sync_and_close(int fd, int err) {
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

// Writes the file over its old bytes, then cuts it to the new length: the
// way left when its folder takes no new file. Not atomic, but flushed.
static int write_in_place(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno;
    int err = write_all(fd, bytes);
    if (err == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) err = errno;
    return sync_and_close(fd, err);
}

int write_text_file_atomic(const std::string& path, const std::string& text) {
    return write_file_atomic(path, to_dos_text(text));
}

int write_file_atomic(const std::string& path, const std::string& bytes) {
    const std::string target = resolve_links(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    // A file that may not be written is not replaced either.
    if (exists && ::access(target.c_str(), W_OK) != 0) return errno;
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    remove_stale_temporaries(target);
    std::string temp = temporary_prefix(target) + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        // The folder takes no new file (not writable, full): the file
        // itself may still be written.
        int err = errno;
        return exists ? write_in_place(target, bytes) : err;
    }
    ::fchmod(fd, mode);
    int err = sync_and_close(fd, write_all(fd, bytes));
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        // A sticky folder lets us make a file but not replace another's.
        err = errno;
        ::unlink(temp.c_str());
        return exists ? write_in_place(target, bytes) : err;
    }
    if (err != 0) ::unlink(temp.c_str());
    return err;
}

// Hands what `produce` makes to `fd`; the errno of a failed write, or 0.
static int write_produced(int fd, const std::function<void(const ByteSink&)>& produce, off_t& size) {
    int err = 0;
    size = 0;
    produce([&](std::string_view piece) {
        if (err == 0) err = write_all(fd, std::string(piece));
        if (err == 0) size += static_cast<off_t>(piece.size());
        return err == 0;
    });
    return err;
}

static int write_produced_in_place(const std::string& path, const std::function<void(const ByteSink&)>& produce) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno;
    off_t size = 0;
    int err = write_produced(fd, produce, size);
    if (err == 0 && ::ftruncate(fd, size) != 0) err = errno;
    return sync_and_close(fd, err);
}

// Copies the finished temporary file into `path` in place, for a folder that
// let us make the file but not replace another's.
static int copy_in_place(const std::string& temp, const std::string& path) {
    int in = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    int err = write_produced_in_place(path, [in](const ByteSink& sink) {
        char chunk[65536];
        for (ssize_t n; (n = ::read(in, chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || !sink(std::string_view(chunk, static_cast<std::size_t>(n)))) return;
        }
    });
    ::close(in);
    return err;
}

int write_file_atomic_streamed(const std::string& path, const std::function<void(const ByteSink&)>& produce) {
    const std::string target = resolve_links(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (exists && ::access(target.c_str(), W_OK) != 0) return errno;
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    remove_stale_temporaries(target);
    std::string temp = temporary_prefix(target) + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        int err = errno;
        return exists ? write_produced_in_place(target, produce) : err;
    }
    ::fchmod(fd, mode);
    off_t size = 0;
    int err = sync_and_close(fd, write_produced(fd, produce, size));
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        if (exists) err = copy_in_place(temp, target);
        ::unlink(temp.c_str());
        return err;
    }
    if (err != 0) ::unlink(temp.c_str());
    return err;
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
