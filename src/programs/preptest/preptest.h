// Test Mode: the timed practice test of 75 questions on five passages.
#pragma once

#include <functional>

#include "console.h"

namespace zel {

// Called while question file `file_index` loads, inside the time that the
// clock does not charge (tests use it to make a load take time).
using QuestionLoadHook = std::function<void(int file_index)>;

int run_preptest(Console& console, QuestionLoadHook on_load = {});
int preptest_main(Console& console, int argc, char** argv);

}  // namespace zel
