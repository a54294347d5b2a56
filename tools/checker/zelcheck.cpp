// zelcheck COURSE_DIR: checks a folder of course data files.
#include <iostream>

#include "check.h"

// The exit status is 2 for a wrong call, 1 when errors were found and 0 otherwise, so a script can
// tell bad data from a bad command line.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zelcheck COURSE_DIR\n"
                     "  checks the data files in COURSE_DIR against the formats and the\n"
                     "  windows of the programs; exit status 1 when an error is found\n";
        return 2;
    }
    zel::tools::Findings findings;
    zel::tools::check_course(argv[1], findings);
    findings.print(std::cout);
    std::cout << "zelcheck: " << findings.errors() << " error(s), " << findings.warnings()
              << " warning(s)\n";
    // Warnings alone leave the status at 0.
    return findings.errors() > 0 ? 1 : 0;
}
