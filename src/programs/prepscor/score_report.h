// prepscor: the score report of the practice test, on the screen and, on F9,
// on the printer.
#pragma once

#include "console.h"

namespace zel {

int prepscor_main(Console& console, int argc, char** argv);

}  // namespace zel
