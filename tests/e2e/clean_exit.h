// The end every road on the pseudo-terminal checks: the program ended by
// itself with the status expected and left the terminal as it found it.
#pragma once

#include <gtest/gtest.h>

#include "pty_screen.h"

namespace zel::e2e {

inline void expect_clean_exit(PtyScreen& pty, int status, int timeout_ms = 5000) {
    ExitInfo end = pty.wait_exit(timeout_ms);
    EXPECT_TRUE(end.exited) << "the program did not end by itself (signal " << end.signal << ")";
    EXPECT_EQ(end.status, status);
    EXPECT_EQ(pty.terminal_problems(), "");
}

}  // namespace zel::e2e
