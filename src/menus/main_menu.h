// The main menu: the student's name and progress, the six study options, and
// the launch of the chosen mode program.
#pragma once

#include "console.h"

namespace zel {

enum class MenuVariant { with_title, without_title };

// The whole program: prepmain (title screen first) or prepmenu.
int menu_program(Console& console, MenuVariant variant);

int prepmain_main(Console& console, int argc, char** argv);
int prepmenu_main(Console& console, int argc, char** argv);

}  // namespace zel
