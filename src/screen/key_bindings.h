// A screen whose keys are a list binds each of them to an action in a table,
// and one lookup hands a key to its action (as htop binds its keys). A
// binding names a key by its BIOS value: a character key matches any key of
// that character, an extended key (character 0) any key of that scan code,
// as the screens have always compared them.
#pragma once

#include <climits>
#include <span>

#include "console.h"

namespace zel {

// What an action returns when the screen goes on waiting for keys.
constexpr int keep_waiting = INT_MIN;

template <class Context>
struct KeyBinding {
    int key;
    int (*action)(Context& context);     // keep_waiting, or what the screen hands back
};

inline bool key_matches(int typed, int bound) {
    if (key_char(bound) != 0) return key_char(typed) == key_char(bound);
    return key_char(typed) == 0 && key_scan(typed) == key_scan(bound);
}

// The binding of `typed`, or null.
template <class Context>
const KeyBinding<Context>* find_binding(std::span<const KeyBinding<Context>> bindings, int typed) {
    for (const KeyBinding<Context>& b : bindings)
        if (key_matches(typed, b.key)) return &b;
    return nullptr;
}

// The bound action's result for `typed`; keep_waiting when no binding has it.
template <class Context>
int run_key(std::span<const KeyBinding<Context>> bindings, Context& context, int typed) {
    const KeyBinding<Context>* b = find_binding(bindings, typed);
    return b ? b->action(context) : keep_waiting;
}

}  // namespace zel
