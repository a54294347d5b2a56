/*
 * Hands preprevw_main and the arguments to run_on_terminal and returns its result.
 */
#include "program_main.h"
#include "review_session.h"

int main(int argc, char** argv) { return zel::run_on_terminal(argc, argv, zel::preprevw_main); }
