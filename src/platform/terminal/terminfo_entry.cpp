/*
 * Wraps terminfo's global current entry, cur_term.
 */
#include "terminfo_entry.h"

#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace zel::terminfo_entry {

bool open(const char* term) {
    int err = 0;
    // Passing &err makes setupterm return on failure instead of exiting.
    return setupterm(const_cast<char*>(term), STDOUT_FILENO, &err) == OK;
}

void close() {
    if (cur_term != nullptr) del_curterm(cur_term);
}

}  // namespace zel::terminfo_entry
