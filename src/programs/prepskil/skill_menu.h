// The skill builder menu: six topics, each an exercise program started with
// its topic and the range of its question files.
#pragma once

#include "console.h"

namespace zel {

int prepskil_main(Console& console, int argc, char** argv);

}  // namespace zel
