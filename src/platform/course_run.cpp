/*
 * Runs one child program to its end and turns the way it ended into an exit status. run_course()
 * blocks the signals it must pass on, puts its own handlers in place, spawns the child, stores the
 * process id in course_pid and only then restores the old mask. The handlers and run_course()
 * share nothing but course_pid, where 0 means that there is no child to signal. After the wait the
 * id is cleared first and the caller's handlers come back last.
 */
#include "course_run.h"

#include <csignal>
#include <cerrno>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace zel {

namespace {

constexpr int regular_end = 157;      // every program's regular end
constexpr int left_the_title = 168;   // Esc at the title screen

volatile sig_atomic_t course_pid = 0;

// Catching the signal is enough: its default action would end or stop the launcher before
// waitpid() has the child's status.
void wait_on(int) {}

void pass_on(int sig) {
    // The test matters because kill() with process id 0 would signal the launcher's whole process
    // group.
    if (course_pid > 0) kill(static_cast<pid_t>(course_pid), sig);
}

struct Disposition {
    int signal;
    void (*handler)(int);
};
constexpr Disposition while_the_course_runs[] = {
    {SIGINT, wait_on}, {SIGQUIT, wait_on}, {SIGTSTP, wait_on},
    {SIGHUP, pass_on}, {SIGTERM, pass_on},
};
constexpr int disposition_count = sizeof while_the_course_runs / sizeof while_the_course_runs[0];

sigset_t passed_on_signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

int command_status(int wait_status) {
    if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
    const int status = WEXITSTATUS(wait_status);
    return status == regular_end || status == left_the_title ? 0 : status;
}

CourseEnd run_course(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // A hang-up or SIGTERM that comes before the course's process id is
    // known waits, blocked, until it is.
    const sigset_t held = passed_on_signals();
    sigset_t old_mask;
    sigprocmask(SIG_BLOCK, &held, &old_mask);
    struct sigaction old[disposition_count];
    for (int i = 0; i < disposition_count; ++i) {
        struct sigaction sa {};
        sa.sa_handler = while_the_course_runs[i].handler;
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(while_the_course_runs[i].signal, &sa, &old[i]);
    }

    // The course starts with every signal at its default and none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const Disposition& d : while_the_course_runs) sigaddset(&defaults, d.signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::fflush(nullptr);
    CourseEnd end;
    pid_t pid = 0;
    end.error = posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (end.error == 0) course_pid = pid;
    // A signal held since the block can arrive here: pass_on() sends it to the child, or drops it
    // when the spawn failed and course_pid is still 0.
    sigprocmask(SIG_SETMASK, &old_mask, nullptr);

    if (end.error == 0) {
        int wait_status = 0;
        while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
        }
        end.status = command_status(wait_status);
    }
    course_pid = 0;
    for (int i = 0; i < disposition_count; ++i) sigaction(while_the_course_runs[i].signal, &old[i], nullptr);
    return end;
}

}  // namespace zel
