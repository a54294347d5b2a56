#include "terminal_type.h"

#include <cstdlib>
#include <unistd.h>

#include <curses.h>
#include <term.h>

namespace zel {

bool terminal_places_cursor() {
    if (isatty(STDIN_FILENO) != 1 || isatty(STDOUT_FILENO) != 1) return false;
    const char* term = std::getenv("TERM");
    if (term == nullptr || term[0] == '\0') return false;
    int error = 0;
    // With an error slot setupterm reports an unknown type instead of
    // writing to the terminal and ending the program.
    if (setupterm(term, STDOUT_FILENO, &error) != OK) return false;
    char* cup = tigetstr("cup");
    bool places = cup != nullptr && cup != reinterpret_cast<char*>(-1) && cup[0] != '\0';
    del_curterm(cur_term);
    return places;
}

}  // namespace zel
