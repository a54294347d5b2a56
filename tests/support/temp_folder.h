// The one temporary folder of the tests at every level: made fresh under the
// system's temporary folder, removed with everything in it at the end. A
// course folder is one that the test also enters as its current directory,
// because the programs open their files there.
#pragma once

#include <filesystem>
#include <string>

namespace zel::testing {

class TempFolder {
public:
    enum class Enter { no, yes };
    explicit TempFolder(Enter enter = Enter::no);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Writes `bytes` exactly as given (no line-end conversion).
    void write(const std::string& name, const std::string& bytes) const;
    // Writes `text` with each newline turned into CR LF, as DOS files are.
    void write_dos(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;
    // Copies an executable in under `name` (a copy, not a link: a program
    // finds its siblings next to its own real file).
    std::string copy_program(const std::string& from, const std::string& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;     // the current directory before, when entered
};

// A temporary course folder, entered as the current directory.
class CourseFolder : public TempFolder {
public:
    CourseFolder() : TempFolder(Enter::yes) {}
};

// CR LF line ends, as the suite's files have them.
std::string dos_lines(const std::string& text);

}  // namespace zel::testing
