// The printer of a program that prints: a CUPS destination, chosen as lp chooses
// it (LPDEST, PRINTER, the user's lpoptions default, the server's default;
// CUPS_SERVER names the scheduler). Its state stands in for the status byte
// of the PC's printer port.
//
// libcups is loaded on the first use (dlopen), so the program starts and
// runs without it and its libraries until the student prints; without it the
// printer is not selected. Every call opens a connection of its own with
// one-second time-outs, so a scheduler that does not answer costs about two
// seconds, never the thirty and more that libcups' shared connection would wait.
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

// The functions of libcups the printer uses.
struct CupsApi;

// libcups loaded from `soname` (once for each name); null when it cannot be
// loaded or lacks one of the functions.
const CupsApi* load_cups_api(const char* soname);
// The system's libcups ("libcups.so.2"), loaded on the first call.
const CupsApi* system_cups_api();

// The destination's state; no libcups (null), no destination, no scheduler
// or no answer in time is not selected.
PrinterState cups_printer_state(const CupsApi* cups);

// Sends `text` as one text/plain job named `title` to the destination. True
// once the scheduler has taken the whole job.
bool cups_print_text(const CupsApi* cups, const std::string& title, const std::string& text);

// The two above on the system's libcups, for the terminal console of the
// program that prints.
inline constexpr PrinterDriver cups_printer{
    [] { return cups_printer_state(system_cups_api()); },
    [](const std::string& title, const std::string& text) { return cups_print_text(system_cups_api(), title, text); },
};

}  // namespace zel
