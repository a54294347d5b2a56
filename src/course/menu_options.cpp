/*
 * Scans a constant table for the status and returns a string literal, so the pointer stays valid
 * for the whole run and is not to be freed.
 */
#include "menu_options.h"

#include "score_file.h"

namespace zel {

const char* offered_options(int status) {
    static const struct {
        int status;
        const char* letters;
    } offers[] = {
        {progress::none, "acef"},
        {progress::test_in_progress, "aef"},
        {progress::test_completed, "bdef"},
        {progress::tutorial_in_progress, "cef"},
        {progress::tutorial_completed, "bdef"},
    };
    for (const auto& row : offers)
        if (row.status == status) return row.letters;
    return "ef";
}

}  // namespace zel
