// The class report as text for a terminal or a printer: 80 columns, tables
// too wide for that shown in pages of columns.
#pragma once

#include <ostream>

#include "class_report.h"

namespace zel::class_report {

void write_text_report(std::ostream& out, const ClassReport& report);

}  // namespace zel::class_report
