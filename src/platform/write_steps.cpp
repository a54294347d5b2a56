/*
 * Keeps one process-wide hook, made on first use, and asks it about each step; with none set, the
 * answer is error 0.
 */
#include "write_steps.h"

#include <utility>

namespace zel {

namespace {

WriteStepHook& step_hook() {
    static WriteStepHook hook;
    return hook;
}

}  // namespace

void set_write_step_hook(WriteStepHook hook) { step_hook() = std::move(hook); }

StepOutcome before_write_step(WriteStep step, const std::string& file) {
    const WriteStepHook& hook = step_hook();
    return hook ? hook(step, file) : StepOutcome{};
}

}  // namespace zel
