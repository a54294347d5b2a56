// Starting sibling programs: the programs of the suite live in one folder
// and start each other by DOS file name ("preptest.exe").
#pragma once

#include <string>
#include <vector>

#include "console.h"

namespace zel {

// The folder holding the running executable (from /proc/self/exe), without
// a trailing slash.
std::string program_directory();

// The file that the DOS program name `name` stands for: "preptest.exe" (any
// case of ".exe") and "preptest" are both the executable "preptest" in
// `directory`. Never looked up on PATH or in the current folder. Empty for a
// name that is not a plain file name (empty, "." or "..", or holding '/').
std::string sibling_program_path(const std::string& name, const std::string& directory);
std::string sibling_program_path(const std::string& name);   // in program_directory()

struct EnvSetting {
    std::string name;
    std::string value;
};

// Runs the executable `path` with `args` as its argv (args[0] is its
// argument 0; no args: the file name) and this process's environment with
// `env` added or replacing, and waits for it. The status is the exit status
// (0-255), or 128 + the signal number for a program that died of a signal.
// A program that could not be started gives status -1 and its errno (the
// child reports the failed exec back through a close-on-exec pipe).
LaunchResult run_program(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<EnvSetting>& env = {});

// Replaces this process with `path` (argv and environment as above).
// Returns only when that failed: the errno.
int replace_program(const std::string& path, const std::vector<std::string>& args,
                    const std::vector<EnvSetting>& env = {});

}  // namespace zel
