// The parts of the course in the line mode, each run from the menu and
// back to it: they read and write the same files, by the same rules, as the
// full-screen programs of the same names.
#pragma once

#include "drill_rules.h"
#include "plain_io.h"

namespace zel {

void run_plain_test(PlainIo& io);              // preptest
void run_plain_review(PlainIo& io);            // prepexpl
void run_plain_tutorial(PlainIo& io);          // preptutr
void run_plain_report(PlainIo& io);            // prepscor
void run_plain_name_entry(PlainIo& io);        // prepname
void run_plain_skill_menu(PlainIo& io);        // prepskil
// A drill with its three arguments as the skill builder menu gives them.
void run_plain_drill(PlainIo& io, const DrillRules& rules, const DrillArguments& arguments);

}  // namespace zel
