// The course as the launcher's child: the launcher waits for it, so that
// the command's exit status tells a student's normal end from a fault.
#pragma once

#include <string>
#include <vector>

namespace zel {

// The command's exit status for the way the course ended: 0 for its regular
// end (157) and for leaving the title screen (168), the course's own status
// otherwise (99 after a fault it showed on the screen), and 128 + N when it
// was killed by signal N, as a shell reports it.
int command_status(int wait_status);

struct CourseEnd {
    int error = 0;    // why the course could not be started (an errno); 0 when it ran
    int status = 0;   // command_status() of its end
};

// Starts `program` with `args` (argument 0 included) and this environment,
// and waits for it to end. Meanwhile Ctrl-C, Ctrl-\ and Ctrl-Z, which the
// terminal sends to the course as well, leave the launcher waiting; a
// hang-up or SIGTERM sent to the launcher (the process the lock file names)
// is passed on to the course, which saves its work and ends.
CourseEnd run_course(const std::string& program, const std::vector<std::string>& args);

}  // namespace zel
