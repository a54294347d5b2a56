// prepsk2: the ORGANIZATION drill, one try and one explanation a question.
#pragma once

#include "drill_program.h"

namespace zel {

extern const DrillProgram prepsk2_program;

}  // namespace zel
