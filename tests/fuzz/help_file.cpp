// Help files: the loader and the viewer's page walk for every page the index
// can name, in each program's help window.
#include "course_files.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "help_viewer.h"
#include "memory_console.h"

using namespace zel;

void zel::fuzz::help_file(const uint8_t* data, size_t size) {
    fuzz::write_input("h.hlp", data, size);
    MemoryConsole con;
    Screen screen(con);
    HelpBuffer help;
    fuzz::run_piece([&] {
        screen.make_window(0, "", 0, 0, 24, 78, 1);
        screen.open_window(0);
        load_help_file(screen, help, "h.hlp");
        for (int page = 0; page <= 9; ++page) {
            con.keys({key::esc, key::space});
            show_help_page(screen, help, page, menu_help_window);
            screen.make_window(4, "", 3, 4, 24, 77, 1);
            con.keys({key::space});
            show_help_page(screen, help, page, question_help_window);
            screen.make_window(4, "", 1, 1, 23, 77, 1);
            con.keys({key::space});
            show_help_page(screen, help, page, report_help_window);
        }
    });
}
