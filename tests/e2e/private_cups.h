// A CUPS scheduler of a test's own: cupsd in the foreground, configured from
// a temporary folder and listening on a socket there, with queues whose
// "printer" is a small backend that copies each job into a file. The
// system's printing is never touched; the scheduler is stopped by its pid.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "pty_screen.h"

namespace zel::e2e {

// Where a CUPS program is installed ("" when it is not).
std::string cups_program(const std::string& name);

class PrivateCups {
public:
    // Starts cupsd and waits until it answers; throws std::runtime_error
    // (with the scheduler's log) when it does not.
    PrivateCups();
    ~PrivateCups();   // stops the scheduler by its pid
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    pid_t pid() const { return pid_; }
    std::string socket() const { return dir_.file("cups.sock"); }
    // What a client of this scheduler needs in its environment (PtyOptions
    // form): CUPS_SERVER, a HOME of its own, and no PRINTER or LPDEST.
    std::vector<std::string> client_env() const;

    // Adds an enabled queue that accepts jobs and captures them.
    void add_queue(const std::string& name, bool make_default = true);
    // Runs a CUPS command (lpadmin, cupsdisable, lp, ...) against this
    // scheduler and returns its exit status; its output goes to the log.
    int run(const std::vector<std::string>& command);
    // Sends a one-line job to `queue` (as another user's job would be).
    void submit(const std::string& queue, const std::string& text);

    // The jobs the queue's device received, oldest first, and their titles.
    std::vector<std::string> captured(const std::string& queue) const;
    std::vector<std::string> captured_titles(const std::string& queue) const;
    // Waits until the queue's device has received `count` jobs. A job passes
    // the scheduler, a filter and the backend, each a process of its own,
    // which on a loaded machine can take some seconds.
    bool wait_for_captured(const std::string& queue, std::size_t count, int timeout_ms = 15000) const;
    // While held, the device keeps its job printing: the queue is busy.
    void hold_jobs(const std::string& queue, bool hold) const;
    // While set, the device reports itself off line during a job.
    void report_off_line(const std::string& queue, bool off_line) const;
    // Jobs that are queued and not yet done (lpstat -o).
    std::string pending_jobs(const std::string& queue);

    std::string log() const;

private:
    std::vector<std::string> captured_files(const std::string& queue, const std::string& prefix) const;
    int run_to(const std::vector<std::string>& command, const std::string& output);
    std::string device_folder(const std::string& queue) const;
    void write_configuration() const;
    void stop();

    TempFolder dir_;
    pid_t pid_ = -1;
};

// A scheduler that takes connections and never answers (a hung cupsd): a
// socket that is listened on and never read.
class SilentScheduler {
public:
    SilentScheduler();
    ~SilentScheduler();
    SilentScheduler(const SilentScheduler&) = delete;
    SilentScheduler& operator=(const SilentScheduler&) = delete;
    std::string socket() const { return dir_.file("cups.sock"); }

private:
    TempFolder dir_;
    int fd_;
};

}  // namespace zel::e2e
