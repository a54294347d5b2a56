/*
 * Runs the shared drill on the terminal with this program's table of settings.
 */
#include "drill_session.h"
#include "prepsk2_program.h"
#include "program_main.h"

int main(int argc, char** argv) {
    return zel::run_on_terminal(argc, argv, [](zel::Console& console, int c, char** v) {
        return zel::run_drill(zel::prepsk2_program, console, c, v);
    });
}
