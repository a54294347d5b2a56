/*
 * Asks about the default printer and sends it text through libcups, which is loaded at run time,
 * so the program can start where that library is missing. A table of function pointers, loaded
 * once per library name, is passed to every step; a null table means no printer. The state query
 * and the print job each open a connection of their own, look up the destination on it and release
 * both on return.
 */
#include "cups_printer.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <cups/cups.h>

namespace zel {

// Each pointer takes its type from the declaration in cups.h; decltype does not evaluate its
// operand, so nothing here needs libcups at link time. A table that open_cups returns has no null
// entry.
struct CupsApi {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::cupsCreateDestJob) cupsCreateDestJob;
    decltype(&::cupsStartDestDocument) cupsStartDestDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDestDocument) cupsFinishDestDocument;
    decltype(&::cupsCancelDestJob) cupsCancelDestJob;
};

namespace {

template <typename F>
bool resolve(void* library, const char* name, F& function) {
    // F is deduced from the table's member, so the untyped address gets the type that cups.h
    // declares.
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// The library stays loaded for the rest of the run: it is asked again on
// every print, and libcups keeps state of its own.
std::unique_ptr<CupsApi> open_cups(const char* soname) {
    // RTLD_NOW makes a library with unresolved symbols fail here rather than in the middle of a
    // print; RTLD_LOCAL keeps its names out of later symbol lookups.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    auto api = std::make_unique<CupsApi>();
    // One missing function refuses the whole library, so callers test the table once and not each
    // pointer.
    bool complete = resolve(library, "httpConnect2", api->httpConnect2) &&
                    resolve(library, "httpSetTimeout", api->httpSetTimeout) &&
                    resolve(library, "httpClose", api->httpClose) &&
                    resolve(library, "cupsServer", api->cupsServer) && resolve(library, "ippPort", api->ippPort) &&
                    resolve(library, "cupsEncryption", api->cupsEncryption) &&
                    resolve(library, "cupsGetNamedDest", api->cupsGetNamedDest) &&
                    resolve(library, "cupsFreeDests", api->cupsFreeDests) &&
                    resolve(library, "cupsGetOption", api->cupsGetOption) &&
                    resolve(library, "cupsCopyDestInfo", api->cupsCopyDestInfo) &&
                    resolve(library, "cupsFreeDestInfo", api->cupsFreeDestInfo) &&
                    resolve(library, "cupsCreateDestJob", api->cupsCreateDestJob) &&
                    resolve(library, "cupsStartDestDocument", api->cupsStartDestDocument) &&
                    resolve(library, "cupsWriteRequestData", api->cupsWriteRequestData) &&
                    resolve(library, "cupsFinishDestDocument", api->cupsFinishDestDocument) &&
                    resolve(library, "cupsCancelDestJob", api->cupsCancelDestJob);
    if (!complete) {
        dlclose(library);
        return nullptr;
    }
    return api;
}

// These limit single waits, not a whole print, which makes several requests in turn.
constexpr int connect_timeout_ms = 1000;
constexpr double answer_timeout_s = 1.0;

// The deleters carry the table because the release functions are known only at run time.
// unique_ptr does not call them for a null pointer, so a failed step needs no clean-up of its own.
struct CloseConnection {
    const CupsApi* cups;
    void operator()(http_t* http) const { cups->httpClose(http); }
};
struct FreeDestination {
    const CupsApi* cups;
    void operator()(cups_dest_t* dest) const { cups->cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
    const CupsApi* cups;
    void operator()(cups_dinfo_t* info) const { cups->cupsFreeDestInfo(info); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;
using DestInfo = std::unique_ptr<cups_dinfo_t, FreeDestInfo>;

// Our own connection to the scheduler. Without a time-out callback a request
// that gets no answer within the time-out fails instead of waiting on.
Connection connect_to_scheduler(const CupsApi* cups) {
    // Server, port and encryption are libcups's own settings; AF_UNSPEC allows IPv4 as well as
    // IPv6, and the 1 asks for a blocking connection.
    Connection http(cups->httpConnect2(cups->cupsServer(), cups->ippPort(), nullptr, AF_UNSPEC,
                                       cups->cupsEncryption(), 1, connect_timeout_ms, nullptr),
                    CloseConnection{cups});
    if (http) cups->httpSetTimeout(http.get(), answer_timeout_s, nullptr, nullptr);
    return http;
}

// The destination lp would print to. The name is left to libcups (from
// LPDEST, PRINTER or lpoptions): given one explicitly, libcups falls back to
// a network search when the scheduler does not answer.
Destination default_destination(const CupsApi* cups, http_t* http) {
    return Destination(cups->cupsGetNamedDest(http, nullptr, nullptr), FreeDestination{cups});
}

// True when `keyword` is one of the comma-separated words of `list`, alone or
// with one of the severity suffixes IPP adds to a reason.
bool has_reason(const char* list, const char* keyword) {
    const std::size_t length = std::strlen(keyword);
    for (const char* p = list; *p != '\0';) {
        const char* end = std::strchr(p, ',');
        std::size_t word = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        // In "media-low,offline-report" the keyword "offline" fails on the first word and matches
        // the second, leaving the suffix "-report". A longer word such as "offline-soon" is not a
        // match.
        if (word >= length && std::strncmp(p, keyword, length) == 0) {
            std::string suffix(p + length, word - length);
            if (suffix.empty() || suffix == "-report" || suffix == "-warning" || suffix == "-error") return true;
        }
        if (!end) break;
        p = end + 1;
    }
    return false;
}

// IPP numbers its successes below its errors, so this bound also takes in successes with a remark,
// such as ignored attributes.
bool accepted(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace

// The attributes come as text: "3" (idle) with "true" and "none" is ready, "4" (processing) is
// busy and "5" (stopped) is not_selected. A missing state or accepting_jobs counts against the
// printer, missing reasons do not.
PrinterState printer_state_from_attributes(const char* state, const char* accepting_jobs,
                                           const char* reasons) {
    if (state == nullptr) return PrinterState::not_selected;
    const int value = std::atoi(state);
    const bool accepting = accepting_jobs != nullptr && std::strcmp(accepting_jobs, "true") == 0;
    const bool off_line = reasons != nullptr && has_reason(reasons, "offline");
    // Tested before busy, so a printer that is processing but off line or refusing jobs is
    // not_selected.
    if (value == IPP_PSTATE_STOPPED || !accepting || off_line) return PrinterState::not_selected;
    if (value == IPP_PSTATE_PROCESSING) return PrinterState::busy;
    if (value == IPP_PSTATE_IDLE) return PrinterState::ready;
    return PrinterState::not_selected;
}

const CupsApi* load_cups_api(const char* soname) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<CupsApi>> loaded;
    // Held while the library loads, so two threads cannot load the same one twice.
    std::lock_guard<std::mutex> hold(lock);
    auto it = loaded.find(soname);
    // A failed load is stored too, as null: a library installed later is not noticed until the
    // next run. Entries are never removed, so the returned pointer stays good while the map
    // exists.
    if (it == loaded.end()) it = loaded.emplace(soname, open_cups(soname)).first;
    return it->second.get();
}

const CupsApi* system_cups_api() { return load_cups_api("libcups.so.2"); }

PrinterState cups_printer_state(const CupsApi* cups) {
    if (cups == nullptr) return PrinterState::not_selected;
    Connection http = connect_to_scheduler(cups);
    if (!http) return PrinterState::not_selected;
    Destination dest = default_destination(cups, http.get());
    if (!dest) return PrinterState::not_selected;
    // The options belong to dest, which must live until their strings have been judged.
    const int n = dest->num_options;
    cups_option_t* options = dest->options;
    return printer_state_from_attributes(cups->cupsGetOption("printer-state", n, options),
                                         cups->cupsGetOption("printer-is-accepting-jobs", n, options),
                                         cups->cupsGetOption("printer-state-reasons", n, options));
}

// True means that the scheduler accepted the job with its document, not that paper came out.
// Locals are released in reverse order, so the destination and its info go before the connection
// they were fetched over.
bool cups_print_text(const CupsApi* cups, const std::string& title, const std::string& text) {
    if (cups == nullptr) return false;
    Connection http = connect_to_scheduler(cups);
    if (!http) return false;
    Destination dest = default_destination(cups, http.get());
    if (!dest) return false;
    DestInfo info(cups->cupsCopyDestInfo(http.get(), dest.get()), FreeDestInfo{cups});
    if (!info) return false;

    // Each step must have had its answer: after a time-out the last error
    // may still read as a success, so the job number and every status count.
    int job_id = 0;
    if (!accepted(cups->cupsCreateDestJob(http.get(), dest.get(), info.get(), &job_id, title.c_str(), 0,
                                          nullptr)) ||
        job_id <= 0)
        return false;
    // The 1 marks this as the job's last document. HTTP_STATUS_CONTINUE means that the server is
    // ready for more data, so the text is written only after a good start.
    bool sent = cups->cupsStartDestDocument(http.get(), dest.get(), info.get(), job_id, title.c_str(),
                                            CUPS_FORMAT_TEXT, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                cups->cupsWriteRequestData(http.get(), text.data(), text.size()) == HTTP_STATUS_CONTINUE;
    if (!sent) {
        // A job without its document would wait in the queue for nothing.
        cups->cupsCancelDestJob(http.get(), dest.get(), job_id);
        return false;
    }
    // The final answer to the document arrives only here, so the job counts as sent only with this
    // status.
    return accepted(cups->cupsFinishDestDocument(http.get(), dest.get(), info.get()));
}

}  // namespace zel
