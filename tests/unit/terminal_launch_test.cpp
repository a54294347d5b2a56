/*
 * Checks how DOS-style program names become paths beside the running executable, and how programs
 * are started. The RunProgram tests write small shell scripts into a temporary folder, run them,
 * and compare the reported status, the errno or the text a script leaves in a file. run_program
 * waits for the child and returns its result, while replace_program is tried here with paths that
 * cannot start, because a success would end the test program.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "launch.h"
#include "temp_folder.h"

namespace zel {
namespace {

// The .exe ending goes in any letter case, but the rest of the name keeps its case. A name that is
// nothing but ".exe" stays whole. Empty names, ".." and names with a slash give an empty path, so
// a name cannot lead out of the folder.
TEST(SiblingPath, DosNamesMeanFilesInTheProgramFolder) {
    struct Case {
        std::string name, directory, path;
    } cases[] = {
        {"preptest.exe", "/opt/zel/bin", "/opt/zel/bin/preptest"},
        {"PREPTEST.EXE", "/opt/zel/bin", "/opt/zel/bin/PREPTEST"},
        {"prepsk1.Exe", "/opt/zel/bin", "/opt/zel/bin/prepsk1"},
        {"prepmenu", "/opt/zel/bin", "/opt/zel/bin/prepmenu"},
        {"x.exe", "/", "/x"},
        {".exe", "/bin", "/bin/.exe"},
        {"", "/bin", ""},
        {"..", "/bin", ""},
        {"../sh", "/bin", ""},
        {"/bin/sh", "/bin", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sibling_program_path(c.name, c.directory), c.path);
    }
}

TEST(SiblingPath, ProgramFolderIsThatOfTheRunningExecutable) {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(program_directory(), self.parent_path().string());
    EXPECT_EQ(sibling_program_path("other.exe"), (self.parent_path() / "other").string());
}

// A folder of small shell scripts standing in for programs.
class RunProgram : public ::testing::Test {
protected:
    // Must stand before `dir`, since members are set up in the order they are declared and `dir`
    // is taken from this one.
    zel::testing::TempFolder folder;
    const std::filesystem::path& dir = folder.path();

    std::string script(const std::string& name, const std::string& body, bool executable = true) {
        std::filesystem::path p = dir / name;
        // The unnamed stream closes at the end of this statement. That matters because Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
        chmod(p.c_str(), executable ? 0755 : 0644);
        return p.string();
    }
    std::string read(const std::string& name) {
        std::ifstream f(dir / name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// A child ended by a signal reports 128 plus the signal number: SIGSEGV is 11, so 139. In the
// script, $$ is the shell's own process id.
TEST_F(RunProgram, ExitStatusesComeBackAsDosWouldReportThem) {
    struct Case {
        std::string body;
        int status;
    } cases[] = {
        {"exit 0", 0}, {"exit 1", 1}, {"exit 157", 157}, {"exit 99", 99}, {"exit 255", 255},
        {"kill -SEGV $$", 128 + 11}, {"kill -TERM $$", 128 + 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LaunchResult r = run_program(script("child", c.body), {"child"});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.error, 0);
    }
}

// Status -1 marks a program that never ran, which keeps it apart from any exit status, 0 to 255. A
// missing interpreter gives the same ENOENT as a missing file.
TEST_F(RunProgram, ProgramsThatCannotStartReportTheirErrno) {
    std::filesystem::path no_interpreter = dir / "no_interpreter";
    std::ofstream(no_interpreter) << "#!/nonexistent/shell\n";
    chmod(no_interpreter.c_str(), 0755);
    struct Case {
        std::string path;
        int error;
    } cases[] = {
        {(dir / "missing").string(), ENOENT},
        {script("not_executable", "exit 0", false), EACCES},
        {dir.string(), EACCES},              // a folder
        {no_interpreter.string(), ENOENT},   // found, but its interpreter is not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LaunchResult r = run_program(c.path, {"x"});
        EXPECT_EQ(r.status, -1);
        EXPECT_EQ(r.error, c.error);
    }
}

TEST_F(RunProgram, ArgumentsAndEnvironmentReachTheChild) {
    setenv("ZEL_LAUNCH_TEST_KEPT", "kept", 1);
    setenv("ZEL_LAUNCH_TEST_REPLACED", "old", 1);
    std::string path = script("child", "echo \"$0|$1|$2|$ZEL_LAUNCH_TEST_KEPT|$ZEL_LAUNCH_TEST_REPLACED|$ZEL_LAUNCH_TEST_NEW\" > " +
                                           (dir / "out").string());
    // For a script, the kernel puts the script's path in place of the first argument, so $0 shows
    // the path and $1 is "exec". "two words" must arrive as one argument.
    LaunchResult r = run_program(path, {path, "exec", "two words"},
                                 {{"ZEL_LAUNCH_TEST_REPLACED", "new"}, {"ZEL_LAUNCH_TEST_NEW", "added"}});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read("out"), path + "|exec|two words|kept|new|added\n");
    // This process's own environment is untouched.
    EXPECT_STREQ(std::getenv("ZEL_LAUNCH_TEST_REPLACED"), "old");
    EXPECT_EQ(std::getenv("ZEL_LAUNCH_TEST_NEW"), nullptr);
}

// An ignored signal stays ignored across exec, unlike a handled one, so run_program has to reset
// it for the child.
TEST_F(RunProgram, ChildStartsWithoutIgnoredStopSignal) {
    signal(SIGTSTP, SIG_IGN);
    // /proc/self is grep's own entry here; grep inherits its ignored signals from the shell that
    // run_program started.
    std::string path = script("child", "grep SigIgn /proc/self/status > " + (dir / "out").string());
    EXPECT_EQ(run_program(path, {"child"}).status, 0);
    // Restores the default, as the setting belongs to the whole test process and would reach later
    // tests.
    signal(SIGTSTP, SIG_DFL);
    // SigIgn is a hex mask; SIGTSTP (20) is bit 19.
    std::string line = read("out");
    unsigned long long mask = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
    EXPECT_EQ(mask & (1ULL << (SIGTSTP - 1)), 0u) << line;
}

// The call returns only on failure, so getting an errno back also shows that this process is still
// running.
TEST_F(RunProgram, ReplacingFailsWithErrnoAndKeepsThisProgram) {
    EXPECT_EQ(replace_program((dir / "missing").string(), {"x"}), ENOENT);
    EXPECT_EQ(replace_program(script("plain", "exit 0", false), {"x"}), EACCES);
}

}  // namespace
}  // namespace zel
