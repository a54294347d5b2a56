/*
 * Each TempFolder owns one uniquely named folder, and its file methods resolve names against that
 * path. The constructor may also make the folder the current directory. The destructor then steps
 * back out, lets learning records be copied elsewhere and deletes the tree, in that order.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace zel::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder(Enter enter) {
    std::string pattern = (fs::temp_directory_path() / "zel-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so path_ takes the string after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    // previous_ stays empty unless the folder is entered; the destructor relies on that.
    if (enter == Enter::yes) {
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
}

namespace {

// The learning records the programs wrote here are kept for the xAPI check
// when the suite collects them (ZEL_COLLECT_RECORDS names the folder).
void collect_learning_records(const fs::path& folder) {
    const char* into = std::getenv("ZEL_COLLECT_RECORDS");
    if (!into || !*into) return;
    // Filesystem errors go into ec instead of being thrown, since this runs inside a destructor.
    std::error_code ec;
    fs::create_directories(into, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Direct children have depth 0, so files are found down to depth 4 and folders there are
        // not entered.
        if (it.depth() > 3) it.disable_recursion_pending();
        if (it->path().filename() != "learning-record.jsonl" || !it->is_regular_file(ec)) continue;
        // mkstemp reserves an unused name, so records from several folders don't overwrite one
        // another.
        std::string pattern = (fs::path(into) / "record-XXXXXX").string();
        int fd = ::mkstemp(pattern.data());
        if (fd < 0) continue;
        ::close(fd);
        fs::copy_file(it->path(), pattern, fs::copy_options::overwrite_existing, ec);
        fs::rename(pattern, pattern + ".jsonl", ec);
    }
}

}  // namespace

TempFolder::~TempFolder() {
    std::error_code ec;
    // Leave first: relative paths must not depend on a folder about to vanish.
    if (!previous_.empty()) fs::current_path(previous_, ec);
    collect_learning_records(path_);
    fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
}

void TempFolder::write_dos(const std::string& name, const std::string& text) const { write(name, dos_lines(text)); }

// A file that can't be opened reads as an empty string; use exists() to tell the two apart.
std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempFolder::exists(const std::string& name) const { return fs::exists(path_ / name); }

void TempFolder::remove(const std::string& name) const { fs::remove(path_ / name); }

std::string TempFolder::copy_program(const std::string& from, const std::string& name) const {
    fs::path to = path_ / name;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    return to.string();
}

// Expects bare newlines: "a\n" becomes "a\r\n", but an existing CR LF would gain a second CR.
std::string dos_lines(const std::string& text) {
    std::string s;
    for (char c : text) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

}  // namespace zel::testing
