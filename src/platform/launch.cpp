/*
 * Locates programs beside the running executable and starts them, either as a child that is waited
 * for or in place of this process. Both ways prepare the arguments and environment in ExecArgs
 * first, then reset the signals and call execve. A failed exec comes back as an errno, apart from
 * the program's own exit code.
 */
#include "launch.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zel {

std::string program_directory() {
    std::string buf(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    // readlink adds no terminating zero; its count alone says where the path ends.
    buf.resize(static_cast<std::size_t>(n));
    std::size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return buf.substr(0, slash);
}

std::string sibling_program_path(const std::string& name, const std::string& directory) {
    std::string file = name;
    // "EDIT.EXE" becomes "EDIT", while a bare ".exe" is kept, as nothing would be left of it.
    if (file.size() > 4) {
        std::string ext = file.substr(file.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".exe") file.resize(file.size() - 4);
    }
    // Tested after the extension is gone, so "...exe", now "..", is refused too; an empty result
    // means no usable name.
    if (file.empty() || file == "." || file == ".." || file.find('/') != std::string::npos)
        return {};
    if (directory == "/") return "/" + file;
    return directory + "/" + file;
}

std::string sibling_program_path(const std::string& name) {
    return sibling_program_path(name, program_directory());
}

namespace {

// argv and envp built before fork, so the child only calls exec.
struct ExecArgs {
    // argv and envp point into these strings, so the stores must stay unchanged and alive until
    // execve.
    std::vector<std::string> arg_store;
    std::vector<std::string> env_store;
    std::vector<char*> argv;
    std::vector<char*> envp;

    ExecArgs(const std::string& path, const std::vector<std::string>& args,
             const std::vector<EnvSetting>& env) {
        arg_store = args;
        // Given arguments must include argv[0]; with none, the file name stands in, "b" for
        // "/a/b".
        if (arg_store.empty()) {
            std::size_t slash = path.rfind('/');
            arg_store.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
        }
        for (char** e = environ; e && *e; ++e) {
            std::string entry = *e;
            bool replaced = false;
            // The "=" is part of the comparison, so setting PATH leaves PATH_X alone.
            for (const EnvSetting& s : env)
                if (entry.compare(0, s.name.size() + 1, s.name + "=") == 0) replaced = true;
            if (!replaced) env_store.push_back(entry);
        }
        for (const EnvSetting& s : env) env_store.push_back(s.name + "=" + s.value);
        for (std::string& a : arg_store) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : env_store) envp.push_back(e.data());
        envp.push_back(nullptr);
    }
};

// The child starts with default signal handling and nothing blocked, as a
// program started from a shell would (a console may have ignored SIGTSTP).
void reset_signals_for_child() {
    // exec itself would keep an ignored signal ignored and the blocked mask as it was.
    signal(SIGTSTP, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

LaunchResult run_program(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<EnvSetting>& env) {
    ExecArgs exec_args(path, args, env);
    int report[2];
    // The pipe tells whether exec worked: success closes the child's end and the parent reads
    // nothing, failure sends the errno.
    if (pipe2(report, O_CLOEXEC) != 0) return {-1, errno};

    // Text still buffered at the fork would exist in both processes and could come out twice.
    fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        int err = errno;
        close(report[0]);
        close(report[1]);
        return {-1, err};
    }
    if (pid == 0) {
        close(report[0]);
        reset_signals_for_child();
        execve(path.c_str(), exec_args.argv.data(), exec_args.envp.data());
        int err = errno;
        ssize_t ignored = write(report[1], &err, sizeof err);
        (void)ignored;
        // Unlike exit, this runs none of the parent's exit handlers and flushes no copied buffers.
        _exit(127);
    }
    // While the parent held this end open, the read below would never see the end of the pipe.
    close(report[1]);
    int exec_error = 0;
    ssize_t n;
    do {
        n = read(report[0], &exec_error, sizeof exec_error);
    } while (n < 0 && errno == EINTR);
    close(report[0]);

    int status = 0;
    // The child is collected even when exec failed, so no zombie remains.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return {-1, errno};
    }
    if (n == static_cast<ssize_t>(sizeof exec_error)) return {-1, exec_error};
    if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
    // Death by a signal is told as shells do: signal 9 gives 137.
    if (WIFSIGNALED(status)) return {128 + WTERMSIG(status), 0};
    return {255, 0};
}

int replace_program(const std::string& path, const std::vector<std::string>& args,
                    const std::vector<EnvSetting>& env) {
    ExecArgs exec_args(path, args, env);
    fflush(nullptr);
    struct sigaction old_tstp;
    // Kept because execve returns when it fails, and this process then goes on with its former
    // signal handling.
    sigaction(SIGTSTP, nullptr, &old_tstp);
    sigset_t old_mask;
    sigprocmask(SIG_SETMASK, nullptr, &old_mask);
    reset_signals_for_child();
    execve(path.c_str(), exec_args.argv.data(), exec_args.envp.data());
    // Taken before the restoring calls, which may change errno.
    int err = errno;
    sigaction(SIGTSTP, &old_tstp, nullptr);
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);
    return err;
}

}  // namespace zel
