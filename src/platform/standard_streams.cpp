/*
 * Asks about standard error alone, so redirecting standard output changes nothing.
 */
#include "standard_streams.h"

#include <unistd.h>

namespace zel {

bool standard_error_is_terminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace zel
