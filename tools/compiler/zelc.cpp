// zelc SRC_DIR OUT_DIR: compiles the course sources into the data files.
#include <iostream>

#include "compile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zelc SRC_DIR OUT_DIR\n"
                     "  compiles course/src (passages/, questions/, skills/, help/, se_zel.dat)\n"
                     "  into the data files in OUT_DIR\n";
        return 2;
    }
    zel::tools::Findings findings;
    zel::tools::compile_course(argv[1], argv[2], findings, &std::cout);
    findings.print(std::cerr);
    // Exit status 2 means a wrong number of arguments, 1 at least one error, 0 none. Findings go
    // to stderr, apart from stdout, which compile_course gets as its summary stream.
    if (findings.errors() > 0) {
        std::cerr << "zelc: " << findings.errors() << " error(s)\n";
        return 1;
    }
    return 0;
}
