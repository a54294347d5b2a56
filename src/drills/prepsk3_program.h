// prepsk3: the STRATEGY drill, on passages of its own.
#pragma once

#include "drill_program.h"

namespace zel {

extern const DrillProgram prepsk3_program;

}  // namespace zel
