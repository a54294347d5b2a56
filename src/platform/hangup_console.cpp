/*
 * Wraps another console and runs a callback when it reads a hang-up.
 */
#include "hangup_console.h"

namespace zel {

HangupConsole::HangupConsole(Console& inner, std::function<void()> on_hangup)
    : inner_(inner), on_hangup_(std::move(on_hangup)) {
    inner_.hangup_as_key = true;
    hangup_as_key = true;
}

int HangupConsole::read_key() {
    int k = inner_.read_key();
    // If the callback returns, the caller still receives key::hangup.
    if (k == key::hangup && on_hangup_) on_hangup_();
    return k;
}

}  // namespace zel
