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
};

// The installation that the running launcher belongs to.
Installation this_installation();

// LauncherError unless the installed course (with its stamp) and the
// program the course starts with are there.
void check_installation(const Installation& installation);

}  // namespace zel::launcher
