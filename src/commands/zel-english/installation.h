// Where the installed programs and course are: found from the launcher's
// own place (PREFIX/bin), so an installation works under any prefix.
#pragma once

#include <filesystem>

namespace zel::launcher {

struct Installation {
    std::filesystem::path program_folder;   // PREFIX/lib/zel-english
    std::filesystem::path course_folder;    // PREFIX/share/zel-english/course
    std::filesystem::path start_program() const { return program_folder / "prepmain"; }
    std::filesystem::path review_program() const { return program_folder / "preprevw"; }
    // The course in the line mode.
    std::filesystem::path line_mode_program() const { return program_folder / "prepline"; }
};

// The installation that the running launcher belongs to.
Installation this_installation();

// LauncherError unless the installed course (with its stamp) and the
// program the course starts with (prepmain, or prepline for the line mode)
// are there.
void check_installation(const Installation& installation, bool line_mode = false);

}  // namespace zel::launcher
