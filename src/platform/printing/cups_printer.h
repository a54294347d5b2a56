// The printer of a program that prints: a CUPS destination, chosen as lp chooses
// it (LPDEST, PRINTER, the user's lpoptions default, the server's default;
// CUPS_SERVER names the scheduler). Its state stands in for the status byte
// of the PC's printer port.
//
// Every call opens a connection of its own with one-second time-outs, so a
// scheduler that does not answer costs about two seconds, never the thirty
// and more that libcups' shared connection would wait.
#pragma once

#include <string>

#include "console.h"
#include "terminal_console.h"

namespace zel {

// What the destination's printer-state, printer-is-accepting-jobs and
// printer-state-reasons say (null when absent). Stopped, not accepting jobs
// or reported off line is not selected, even while a job is printing (a job
// sent then would not be printed); otherwise processing is busy and idle is
// ready.
PrinterState printer_state_from_attributes(const char* state, const char* accepting_jobs,
                                           const char* reasons);

// The destination's state; no destination, no scheduler or no answer in time
// is not selected.
PrinterState cups_printer_state();

// Sends `text` as one text/plain job named `title` to the destination. True
// once the scheduler has taken the whole job.
bool cups_print_text(const std::string& title, const std::string& text);

// The two above, for the terminal console of the program that prints.
inline constexpr PrinterDriver cups_printer{cups_printer_state, cups_print_text};

}  // namespace zel
