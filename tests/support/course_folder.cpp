#include "course_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dos_file.h"

namespace zel::testing {

CourseFolder::CourseFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zel-course-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

CourseFolder::~CourseFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

void CourseFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
}

void CourseFolder::write_dos(const std::string& name, const std::string& text) const {
    write(name, to_dos_text(text));
}

std::string CourseFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool CourseFolder::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

void CourseFolder::remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

std::string fresh_score_file(const std::string& name) {
    return name + "\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0');
}

}  // namespace zel::testing
