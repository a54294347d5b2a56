// What a terminal sends, as the bytes arrive, through the key decoder: once
// in one piece and once a byte at a time.
#include <cstdlib>
#include <vector>

#include "console.h"
#include "fuzz_inputs.h"
#include "terminal_keys.h"

using namespace zel;

void zel::fuzz::terminal_input(const uint8_t* data, size_t size) {
    // The first byte, when there is one, picks the terminal's own key strings.
    static const std::vector<std::pair<std::string, std::string>> vt100 = {
        {"kf1", "\x1bOP"}, {"kf5", "\x1bOt"}, {"kf9", "\x1bOw"}, {"kcuu1", "\x1bOA"}};
    bool with_terminfo = size > 0 && (data[0] & 1);
    std::vector<int> whole, bytewise;
    KeyDecoder at_once(with_terminfo ? vt100 : decltype(vt100){}, true);
    at_once.feed(reinterpret_cast<const char*>(data), size);
    whole = at_once.take(true);
    KeyDecoder one_by_one(with_terminfo ? vt100 : decltype(vt100){}, true);
    for (size_t i = 0; i < size; ++i) {
        one_by_one.feed(reinterpret_cast<const char*>(data + i), 1);
        for (int k : one_by_one.take(false)) bytewise.push_back(k);
    }
    for (int k : one_by_one.take(true)) bytewise.push_back(k);
    // Nothing a key loop could mistake, and the same keys however the bytes came.
    for (int k : whole)
        if (k == 0 || k == key::hangup) std::abort();
    if (whole != bytewise) std::abort();
}
