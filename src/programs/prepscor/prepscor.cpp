/*
 * Runs prepscor_main on the terminal, with cups_printer to take its print job.
 */
#include "cups_printer.h"
#include "program_main.h"
#include "score_report.h"

int main(int argc, char** argv) {
    return zel::run_on_terminal(argc, argv, zel::prepscor_main, &zel::cups_printer);
}
