// prepsk1: the drills with a hint and a second try (PUNCTUATION, GRAMMAR /
// USAGE, SENTENCE STRUCTURE, STYLE).
#pragma once

#include "drill_program.h"

namespace zel {

extern const DrillProgram prepsk1_program;

}  // namespace zel
