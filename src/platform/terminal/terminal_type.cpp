#include "terminal_type.h"

#include <stdexcept>
#include <unistd.h>

#include "terminal_caps.h"

namespace zel {

bool terminal_places_cursor() {
    if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) return false;
    try {
        // Refuses TERM unset or empty, a type the database does not know and
        // one without cursor addressing, as the terminal console would.
        TerminalCaps::load(nullptr);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace zel
