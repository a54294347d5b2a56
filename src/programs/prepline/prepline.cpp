// prepline: the course in the line mode, started by zel-english --plain (or
// when the terminal cannot place the cursor), in the student's course folder.
#include "plain_course.h"
#include "standard_line_console.h"

int main() {
    zel::StandardLineConsole console;
    return zel::run_plain_course(console);
}
