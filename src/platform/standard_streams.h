// Whether the standard streams go to a terminal, for command-line tools
// that show progress only where a person watches.
#pragma once

namespace zel {

bool standard_error_is_terminal();

}  // namespace zel
