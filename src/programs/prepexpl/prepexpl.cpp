/*
 * Passes the command line and Explanation Mode's entry function to run_on_terminal().
 */
#include "explanation_session.h"
#include "program_main.h"

int main(int argc, char** argv) { return zel::run_on_terminal(argc, argv, zel::prepexpl_main); }
