// Passage files: the loader, the passage window scrolled to both ends, and
// the full view paged on and back.
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "memory_console.h"
#include "passage_viewer.h"

using namespace zel;

void zel::fuzz::passage_file(const uint8_t* data, size_t size) {
    fuzz::write_input("p.p1", data, size);
    MemoryConsole con;
    Screen screen(con);
    PassageView view;
    // A file the loader refuses ends the whole piece here, and the scrolling and paging below are
    // then not reached.
    fuzz::run_piece([&] {
        screen.make_window(0, "", 0, 0, 24, 78, 1);
        screen.open_window(0);
        make_passage_windows(screen);
        screen.open_window(passage_window, 1);
        change_passage(screen, view, 6, "p.p1");
        // A fixed hundred steps each way, whatever the passage's length, so that a short one is
        // also scrolled on when it is already at its end.
        for (int i = 0; i < 100; ++i) scroll_passage(screen, view, Scroll::forward);
        for (int i = 0; i < 100; ++i) scroll_passage(screen, view, Scroll::back);
        // The keys are queued before the view opens, as it reads them from this script: five pages
        // up, six down, then End. If they run out, ScriptExhausted ends the piece.
        con.keys({key::page_up, key::page_up, key::page_up, key::page_up, key::page_up, key::page_down,
                  key::page_down, key::page_down, key::page_down, key::page_down, key::page_down, key::end});
        show_full_passage(screen, view);
    });
}
