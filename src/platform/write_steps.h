// The steps a save takes on disk, and the seam through which a test makes
// one of them fail (or looks at the file between two of them) without
// touching the system's library.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace zel {

enum class WriteStep {
    make_temporary,    // the new file beside the old one
    keep_owner,        // the new file given the old one's owner and group
    write_temporary,
    sync_temporary,
    replace,           // the rename over the old file
    open_in_place,     // the in-place form, when no new file can be had
    grow_in_place,     // the old file lengthened by end-of-file marks
    write_in_place,
    undo_in_place,     // the old bytes put back after a failed write
    sync_in_place,
    append_line,       // a line added to an append-only file (the learning record)
};

// What a step does: run (error 0), or fail with `error` after writing
// `bytes_written` of its bytes (for the steps that write).
struct StepOutcome {
    int error = 0;
    std::size_t bytes_written = 0;
};

// Called before each step with the step and the file it is about.
using WriteStepHook = std::function<StepOutcome(WriteStep, const std::string& file)>;

// Tests only: every later save calls `hook` before each step; an empty hook
// (the default) lets every step run.
void set_write_step_hook(WriteStepHook hook);

// What the hook says about a step (run, when no hook is set).
StepOutcome before_write_step(WriteStep step, const std::string& file);

}  // namespace zel
