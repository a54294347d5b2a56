/*
 * Hands the skill menu to the terminal runner with the command line.
 */
#include "program_main.h"
#include "skill_menu.h"

int main(int argc, char** argv) { return zel::run_on_terminal(argc, argv, zel::prepskil_main); }
