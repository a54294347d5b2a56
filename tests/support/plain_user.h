// Running a piece of a test as a plain user: root may write where the
// student may not, and would hide what a folder's permissions do.
#pragma once

#include <functional>
#include <string>

namespace zel::testing {

struct PlainUserRun {
    bool ran = false;          // false: no plain user could be had (why says so)
    std::string why;
    int status = -1;           // what `body` returned
};

// Runs `body` in a child process as the user "nobody" (65534) when the tests
// run as root, or as the current user otherwise; files made before stay
// owned by whoever made them. The child may not use test assertions.
PlainUserRun run_as_plain_user(const std::function<int()>& body);

// True when the tests run as root (a file owned by another user can be made).
bool running_as_root();

}  // namespace zel::testing
