/*
 * Runs a test body without root's rights and hands back its result. Under root that takes a forked
 * child, whose exit status carries the result, so only its low eight bits come back.
 */
#include "plain_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zel::testing {

namespace {

constexpr uid_t nobody = 65534;
// Reserved for the child's failure to change user, so a body must not return it.
constexpr int could_not_drop = 250;

}  // namespace

bool running_as_root() { return ::geteuid() == 0; }

PlainUserRun run_as_plain_user(const std::function<int()>& body) {
    PlainUserRun run;
    if (!running_as_root()) {
        run.ran = true;
        run.status = body();
        return run;
    }
    pid_t pid = ::fork();
    if (pid < 0) {
        run.why = "fork failed";
        return run;
    }
    if (pid == 0) {
        // Groups and group id go first: once the user id is dropped, the process may no longer
        // change them.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
            ::setresuid(nobody, nobody, nobody) != 0)
            ::_exit(could_not_drop);
        ::_exit(body() & 0xFF);
    }
    int status = 0;
    // waitpid can be interrupted by a signal, so it is called again.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    if (!WIFEXITED(status)) {
        run.why = "the child died of signal " + std::to_string(WTERMSIG(status));
        return run;
    }
    if (WEXITSTATUS(status) == could_not_drop) {
        run.why = "root could not become the user nobody (65534)";
        return run;
    }
    run.ran = true;
    run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace zel::testing
