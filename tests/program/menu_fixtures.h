// Course files the menu programs read: the score file and a small menu help file.
#pragma once

#include <string>

#include "course_folder.h"

namespace zel::testing {

inline std::string score_file_with(const std::string& name, int status) {
    return name + "\r\n1500\r\n1500\r\n" + std::to_string(status) + "\r\n99\r\n" + std::string(75, '0');
}

// Page 0 covers lines 2 and 3.
inline const std::string menu_help_text =
    "  2" + std::string(24, ' ') + "  3\n"
    "Menu help, first line\n"
    "Menu help, second line\n";

inline void write_menu_course(const CourseFolder& folder, const std::string& scores) {
    folder.write("se_zel.dat", scores);
    folder.write_dos("menu1.hlp", menu_help_text);
}

}  // namespace zel::testing
