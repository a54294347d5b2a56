// A temporary course folder for a test: made fresh, entered as the current
// directory (the programs open their files there), removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace zel::testing {

class CourseFolder {
public:
    CourseFolder();
    ~CourseFolder();
    CourseFolder(const CourseFolder&) = delete;
    CourseFolder& operator=(const CourseFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` exactly as given (no line-end conversion).
    void write(const std::string& name, const std::string& bytes) const;
    // Writes `text` with each newline turned into CR LF, as DOS files are.
    void write_dos(const std::string& name, const std::string& text) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The score file a fresh course holds: name "none", full time, status 0.
std::string fresh_score_file(const std::string& name = "none");

}  // namespace zel::testing
