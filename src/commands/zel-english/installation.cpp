/*
 * Works out the program and course folders from the launcher's own folder, and stops a start with
 * a LauncherError when the stamp or the program to run is not there.
 */
#include "installation.h"

#include "launch.h"
#include "student_folder.h"

namespace zel::launcher {

Installation this_installation() {
    std::filesystem::path bin = program_directory();
    return {(bin / ZEL_PROGRAMS_FROM_BIN).lexically_normal(),
            (bin / ZEL_COURSE_FROM_BIN).lexically_normal()};
}

void check_installation(const Installation& installation, bool line_mode) {
    // With an error_code, a path that cannot be looked at counts as missing and gets the same
    // message, instead of a filesystem_error.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(installation.course_folder / stamp_file_name, ec))
        throw LauncherError("the installed course is missing: " +
                            installation.course_folder.string() + " (reinstall zel-english)");
    const std::filesystem::path program = line_mode ? installation.line_mode_program() : installation.start_program();
    if (!std::filesystem::is_regular_file(program, ec))
        throw LauncherError("the course program is missing: " + program.string() + " (reinstall zel-english)");
}

}  // namespace zel::launcher
