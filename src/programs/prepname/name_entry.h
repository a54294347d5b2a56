// prepname: clears the score file and takes the new student's name.
#pragma once

#include "console.h"

namespace zel {

int prepname_main(Console& console, int argc, char** argv);

}  // namespace zel
