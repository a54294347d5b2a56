// The class report's few calls to the operating system: what a file's
// status says about it (which file it is, whose, when it was last saved),
// and the login of an account.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace zel::class_report {

enum class FileKind { regular, folder, other };

struct FileFacts {
    FileKind kind = FileKind::other;
    std::uint64_t device = 0, inode = 0;   // which file it is, whatever path leads to it
    unsigned owner = 0;                    // the user id that owns it
    std::time_t saved = 0;                 // its last modification
};

// The status of `path`, through symbolic links; unset (and `error` set to
// the errno) when there is none.
std::optional<FileFacts> file_facts(const std::string& path, int& error);

// The names of the folders in `folder` (not links to folders), unsorted;
// false (and `error` set to the errno) when it cannot be read.
bool list_subfolders(const std::string& folder, std::vector<std::string>& names, int& error);

// Reads a small regular file whole, in one read where it can: true, or
// false with `error` set (EISDIR for a folder, EINVAL for anything else that
// is not a regular file; a FIFO is never waited on). At most `max_bytes`.
bool read_small_file(const std::string& path, std::size_t max_bytes, std::string& bytes, int& error);

// The login of the user id, or "" when the user database has none.
// Answers are kept, so each user id is looked up once.
std::string login_of(unsigned user_id);

// The user id this process runs as.
unsigned running_user();

}  // namespace zel::class_report
