#include "cups_printer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <cups/cups.h>

namespace zel {

namespace {

constexpr int connect_timeout_ms = 1000;
constexpr double answer_timeout_s = 1.0;

struct CloseConnection {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDestination {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// Our own connection to the scheduler. Without a time-out callback a request
// that gets no answer within the time-out fails instead of waiting on.
Connection connect_to_scheduler() {
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 connect_timeout_ms, nullptr));
    if (http) httpSetTimeout(http.get(), answer_timeout_s, nullptr, nullptr);
    return http;
}

// The destination lp would print to. The name is left to libcups (from
// LPDEST, PRINTER or lpoptions): given one explicitly, libcups falls back to
// a network search when the scheduler does not answer.
Destination default_destination(http_t* http) { return Destination(cupsGetNamedDest(http, nullptr, nullptr)); }

// True when `keyword` is one of the comma-separated words of `list`, alone or
// with one of the severity suffixes IPP adds to a reason.
bool has_reason(const char* list, const char* keyword) {
    const std::size_t length = std::strlen(keyword);
    for (const char* p = list; *p != '\0';) {
        const char* end = std::strchr(p, ',');
        std::size_t word = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (word >= length && std::strncmp(p, keyword, length) == 0) {
            std::string suffix(p + length, word - length);
            if (suffix.empty() || suffix == "-report" || suffix == "-warning" || suffix == "-error") return true;
        }
        if (!end) break;
        p = end + 1;
    }
    return false;
}

bool accepted(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace

PrinterState printer_state_from_attributes(const char* state, const char* accepting_jobs,
                                           const char* reasons) {
    if (state == nullptr) return PrinterState::not_selected;
    const int value = std::atoi(state);
    const bool accepting = accepting_jobs != nullptr && std::strcmp(accepting_jobs, "true") == 0;
    const bool off_line = reasons != nullptr && has_reason(reasons, "offline");
    if (value == IPP_PSTATE_STOPPED || !accepting || off_line) return PrinterState::not_selected;
    if (value == IPP_PSTATE_PROCESSING) return PrinterState::busy;
    if (value == IPP_PSTATE_IDLE) return PrinterState::ready;
    return PrinterState::not_selected;
}

PrinterState cups_printer_state() {
    Connection http = connect_to_scheduler();
    if (!http) return PrinterState::not_selected;
    Destination dest = default_destination(http.get());
    if (!dest) return PrinterState::not_selected;
    const int n = dest->num_options;
    cups_option_t* options = dest->options;
    return printer_state_from_attributes(cupsGetOption("printer-state", n, options),
                                         cupsGetOption("printer-is-accepting-jobs", n, options),
                                         cupsGetOption("printer-state-reasons", n, options));
}

bool cups_print_text(const std::string& title, const std::string& text) {
    Connection http = connect_to_scheduler();
    if (!http) return false;
    Destination dest = default_destination(http.get());
    if (!dest) return false;
    DestInfo info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info) return false;

    // Each step must have had its answer: after a time-out the last error
    // may still read as a success, so the job number and every status count.
    int job_id = 0;
    if (!accepted(cupsCreateDestJob(http.get(), dest.get(), info.get(), &job_id, title.c_str(), 0, nullptr)) ||
        job_id <= 0)
        return false;
    bool sent = cupsStartDestDocument(http.get(), dest.get(), info.get(), job_id, title.c_str(),
                                      CUPS_FORMAT_TEXT, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                cupsWriteRequestData(http.get(), text.data(), text.size()) == HTTP_STATUS_CONTINUE;
    if (!sent) {
        // A job without its document would wait in the queue for nothing.
        cupsCancelDestJob(http.get(), dest.get(), job_id);
        return false;
    }
    return accepted(cupsFinishDestDocument(http.get(), dest.get(), info.get()));
}

}  // namespace zel
