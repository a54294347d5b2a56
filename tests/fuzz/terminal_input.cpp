// What a terminal sends, byte by byte as get_wch() hands it over (with the
// odd key code among the bytes), through the key decoder.
#include <curses.h>

#include <cstdlib>
#include <vector>

#include "console.h"
#include "fuzz_inputs.h"
#include "terminal_keys.h"

using namespace zel;

void zel::fuzz::terminal_input(const uint8_t* data, size_t size) {
    std::vector<CursesInput> input;
    for (size_t i = 0; i < size; ++i) {
        // 0xFF announces a key code: the next byte picks one of ncurses' codes.
        if (data[i] == 0xFF && i + 1 < size) {
            input.push_back({true, KEY_MIN + data[++i] * 2});
        } else {
            input.push_back({false, data[i]});
        }
    }
    for (int k : bios_keys_from_curses(input))
        if (k == 0 || k == key::hangup) std::abort();   // nothing a key loop could mistake
}
