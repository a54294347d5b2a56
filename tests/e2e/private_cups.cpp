/*
 * Runs a real cupsd as a child process, with its configuration, spool, logs and socket in a
 * temporary folder, and collects printed jobs as files there. The constructor writes the
 * configuration, forks cupsd and returns once the socket accepts a connection. Client commands are
 * then forked with CUPS_SERVER pointing at that socket, and a job travels from lp through cupsd to
 * a shell script backend, which drops it into the queue's folder under out/. That folder is the
 * link between tests and backend: results are read from it, and marker files in it steer the
 * script.
 */
#include "private_cups.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zel::e2e {

namespace {

namespace fs = std::filesystem;

// Serves both as the backend's file name and as the scheme of the device URI, by which cupsd finds
// the backend to run. The script below spells the same word out, so the two must change together.
constexpr const char* backend_name = "zelcapture";

// The test printer: with no arguments it describes itself; otherwise it
// copies the job (file argument 6, or standard input) into the folder its
// device URI names, whole or not at all, and the job's title (argument 3)
// beside it. A file "off-line" there makes it
// report the device off line; while a file "hold" is there it keeps the job
// printing.
constexpr const char* backend_script = R"sh(#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct zelcapture "Unknown" "ZEL ENGLISH test printer"'
  exit 0
fi
dir="${DEVICE_URI#zelcapture:}"
if [ -e "$dir/off-line" ]; then echo 'STATE: +offline-report' >&2; fi
if [ $# -ge 6 ]; then cat "$6" >"$dir/.job"; else cat >"$dir/.job"; fi
printf '%s' "$3" >"$dir/title-$(printf %06d "$1")"
mv "$dir/.job" "$dir/job-$(printf %06d "$1")"
while [ -e "$dir/hold" ]; do sleep 0.05; done
exit 0
)sh";

// A steady clock, so that setting the system time cannot stretch or cut a deadline.
long now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Tests before it looks at the clock, so done() runs at least once even with a timeout of 0. It is
// not called again after returning true, which matters for callers whose done() reaps a child.
bool sleep_until(const std::function<bool()>& done, int timeout_ms) {
    for (long end = now_ms() + timeout_ms;;) {
        if (done()) return true;
        if (now_ms() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A stream socket connected to `path`, or -1.
int connect_to(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The test is >= because the copy below includes the terminating null: a path must be at least
    // one byte shorter than sun_path.
    if (path.size() >= sizeof address.sun_path) return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The "=" belongs to each name, so that "HOME=" does not also match a variable such as HOMEDIR.
bool is_client_variable(const char* entry) {
    for (const char* name : {"CUPS_SERVER=", "HOME=", "PRINTER=", "LPDEST="})
        if (std::strncmp(entry, name, std::strlen(name)) == 0) return true;
    return false;
}

}  // namespace

std::string cups_program(const std::string& name) {
    // The system directories come first and do not depend on PATH, as cupsd and lpadmin live in an
    // sbin directory that an ordinary user's PATH often lacks.
    std::vector<std::string> dirs = {"/usr/sbin", "/usr/bin", "/sbin", "/bin"};
    if (const char* path = std::getenv("PATH")) {
        std::string p = path;
        // Empty PATH entries are skipped: "/a::/b" gives "/a" (0 to 2), nothing at 3, then "/b" (4
        // to 6), and the loop ends with start at 7, past the size of 6.
        for (std::size_t start = 0, end; start <= p.size(); start = end + 1) {
            end = p.find(':', start);
            if (end == std::string::npos) end = p.size();
            if (end > start) dirs.push_back(p.substr(start, end - start));
        }
    }
    for (const std::string& dir : dirs) {
        std::string file = dir + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return file;
    }
    return "";
}

PrivateCups::PrivateCups() {
    const std::string cupsd = cups_program("cupsd");
    // lpadmin is first needed in add_queue, but checking it here fails before any process has been
    // started.
    if (cupsd.empty() || cups_program("lpadmin").empty())
        throw std::runtime_error("cupsd or lpadmin is not installed (Debian cups-daemon, cups-client)");
    // Has to precede the fork, because the child starts cupsd on these files at once.
    write_configuration();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);   // never outlives the test
        int log = open(dir_.file("cupsd.out").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        // With -f cupsd stays in the foreground, so the pid from fork remains the scheduler's own.
        // If it put itself in the background, pid_ would name a process that has already ended,
        // and stop() could not reach the real one.
        execl(cupsd.c_str(), "cupsd", "-f", "-c", dir_.file("cupsd.conf").c_str(), "-s",
              dir_.file("cups-files.conf").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ends early in two cases: the socket accepts a connection, or cupsd has already exited. The
    // second also returns true, to avoid waiting out the 5 seconds, and is told apart by pid_
    // being -1.
    bool up = sleep_until(
        [&] {
            int status;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return true;
            }
            int fd = connect_to(socket());
            if (fd < 0) return false;
            close(fd);
            return true;
        },
        5000);
    // A constructor that throws never gets its destructor run, so a cupsd that is alive but not
    // answering has to be stopped here. If it has already exited, pid_ is -1 and stop() does
    // nothing.
    if (!up || pid_ < 0) {
        std::string why = log();
        stop();
        throw std::runtime_error("the private cupsd did not start:\n" + why);
    }
}

PrivateCups::~PrivateCups() { stop(); }

void PrivateCups::stop() {
    // Makes a second call harmless, and keeps -1 away from kill(), where it would mean every
    // process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status;
    // The successful waitpid also reaps the child. Only after 5 seconds without an exit does
    // SIGKILL follow, and then the wait can block because that signal cannot be ignored.
    if (!sleep_until([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, 5000)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
}

void PrivateCups::write_configuration() const {
    const fs::path root = dir_.path();
    // Readable by the scheduler's own user, whoever runs the test.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // These must exist before the backend script and the links below are put into bin.
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "home", "out", "bin", "bin/backend"})
        fs::create_directories(root / sub);
    // The system's helpers (cups-exec, notifiers, filters), our own backend.
    for (const auto& entry : fs::directory_iterator("/usr/lib/cups")) {
        // bin/backend is a real folder holding just the test backend, so the scheduler does not
        // see the system's own backends and the devices behind them.
        if (entry.path().filename() != "backend") fs::create_directory_symlink(entry.path(), root / "bin" / entry.path().filename());
    }
    const fs::path backend = root / "bin" / "backend" / backend_name;
    dir_.write("bin/backend/" + std::string(backend_name), backend_script);
    fs::permissions(backend, fs::perms::owner_all);   // 0700: run as the scheduler's user

    const std::string r = root.string();
    // No authentication is asked for any operation, so lpadmin and lp work for whichever user runs
    // the test, without a password prompt that would block it.
    dir_.write("cupsd.conf",
               "Listen " + socket() + "\n"
               "Browsing No\n"
               "WebInterface No\n"
               "DefaultAuthType None\n"
               "LogLevel warn\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    // State, spool and logs are all moved below the temporary folder. DataDir still points at the
    // installed data, and ServerBin at the folder of links made above.
    dir_.write("cups-files.conf",
               "ServerRoot " + r + "\n"
               "RequestRoot " + r + "/spool\n"
               "TempDir " + r + "/tmp\n"
               "CacheDir " + r + "/cache\n"
               "StateDir " + r + "/state\n"
               "AccessLog " + r + "/log/access_log\n"
               "ErrorLog " + r + "/log/error_log\n"
               "PageLog " + r + "/log/page_log\n"
               "Printcap " + r + "/printcap\n"
               "FileDevice Yes\n"
               "DataDir /usr/share/cups\n"
               "ServerBin " + r + "/bin\n");
}

std::vector<std::string> PrivateCups::client_env() const {
    // An entry without "=" asks PtyScreen to remove that variable; it does not set an empty one.
    return {"CUPS_SERVER=" + socket(), "HOME=" + dir_.file("home"), "PRINTER", "LPDEST"};
}

int PrivateCups::run(const std::vector<std::string>& command) { return run_to(command, "commands.log"); }

int PrivateCups::run_to(const std::vector<std::string>& command, const std::string& output) {
    // at() throws std::out_of_range for an empty command, so command[0] on the next line is known
    // to exist.
    const std::string program = cups_program(command.at(0));
    if (program.empty()) throw std::runtime_error(command[0] + " is not installed");
    std::vector<std::string> env;
    // The inherited values are dropped before the new ones are added, as a name that appears twice
    // in an environment leaves it to the program which one counts. PRINTER and LPDEST are not put
    // back, so no personal default queue gets in.
    for (char** e = environ; *e != nullptr; ++e)
        if (!is_client_variable(*e)) env.push_back(*e);
    env.push_back("CUPS_SERVER=" + socket());
    env.push_back("HOME=" + dir_.file("home"));
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        int log = open(dir_.file(output).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        std::vector<char*> argv, envp;
        for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a command ended by a signal, as it does for a failed fork; 127 means that
    // execve failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string PrivateCups::device_folder(const std::string& queue) const { return dir_.file("out/" + queue); }

void PrivateCups::add_queue(const std::string& name, bool make_default) {
    // The backend script writes into this folder but does not create it, so it has to be there
    // before the first job.
    fs::create_directories(device_folder(name));
    // -E after -p: enabled and accepting (before it, it would mean encryption).
    if (run({"lpadmin", "-p", name, "-E", "-v", std::string(backend_name) + ":" + device_folder(name)}) != 0)
        throw std::runtime_error("lpadmin could not add " + name + ":\n" + log());
    if (make_default && run({"lpadmin", "-d", name}) != 0)
        throw std::runtime_error("lpadmin could not make " + name + " the default:\n" + log());
}

void PrivateCups::submit(const std::string& queue, const std::string& text) {
    // Shared by all instances and only counted up, so each submission gets an input file of its
    // own: job-input-1.txt, job-input-2.txt and so on.
    static int count = 0;
    const std::string file = "job-input-" + std::to_string(++count) + ".txt";
    dir_.write(file, text);
    if (run({"lp", "-d", queue, dir_.file(file)}) != 0) throw std::runtime_error("lp failed:\n" + log());
}

std::vector<std::string> PrivateCups::captured(const std::string& queue) const {
    return captured_files(queue, "job-");
}

std::vector<std::string> PrivateCups::captured_titles(const std::string& queue) const {
    return captured_files(queue, "title-");
}

std::vector<std::string> PrivateCups::captured_files(const std::string& queue, const std::string& prefix) const {
    std::vector<fs::path> files;
    // With an error code, a queue whose folder does not exist gives an empty list and no
    // exception.
    std::error_code ec;
    // The prefix must stand at the start of the name. This leaves out the markers and ".job", the
    // name a job has while it is still being copied.
    for (const auto& entry : fs::directory_iterator(device_folder(queue), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
    // The script pads job numbers to six digits, so order by name is order by number: job-000009
    // comes before job-000010.
    std::sort(files.begin(), files.end());
    std::vector<std::string> jobs;
    for (const fs::path& f : files) jobs.push_back(dir_.read(fs::relative(f, dir_.path()).string()));
    return jobs;
}

// The count is a total since the queue was added, as captured files are not removed: with two jobs
// there already, waiting for one more takes 3. The script writes a title before it renames the job
// into place, so once a job is counted its title can be read too.
bool PrivateCups::wait_for_captured(const std::string& queue, std::size_t count, int timeout_ms) const {
    return sleep_until([&] { return captured(queue).size() >= count; }, timeout_ms);
}

// The script looks for the marker after it has put the job in place, so a held job already counts
// as captured. Once the marker is gone, the script ends within about 0.05 seconds.
void PrivateCups::hold_jobs(const std::string& queue, bool hold) const {
    const std::string marker = "out/" + queue + "/hold";
    if (hold) {
        dir_.write(marker, "");
    } else {
        fs::remove(dir_.file(marker));
    }
}

// The script looks for this marker once, at the start of a job, so it has to be set before the job
// reaches the device; a later change affects just the jobs that follow.
void PrivateCups::report_off_line(const std::string& queue, bool off_line) const {
    const std::string marker = "out/" + queue + "/off-line";
    if (off_line) {
        dir_.write(marker, "");
    } else {
        fs::remove(dir_.file(marker));
    }
}

std::string PrivateCups::pending_jobs(const std::string& queue) {
    // run_to appends, so without this the answer would still hold the output of earlier calls.
    fs::remove(dir_.file("lpstat.out"));
    run_to({"lpstat", "-o", queue}, "lpstat.out");
    return dir_.read("lpstat.out");
}

// The :: is needed because the member socket(), which returns the path, hides the system call of
// that name.
SilentScheduler::SilentScheduler() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket();
    if (path.size() >= sizeof address.sun_path) throw std::runtime_error("socket path too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Listening is enough for clients to connect: the kernel completes connections up to the
    // backlog of 64 without accept(), and their requests then wait unread.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 64) != 0)
        throw std::runtime_error(std::string("cannot listen on ") + path + ": " + std::strerror(errno));
}

SilentScheduler::~SilentScheduler() {
    if (fd_ >= 0) close(fd_);
}

// Joins three sources because a failure may show in just one: what cupsd prints itself, its error
// log, and the output of the client commands.
std::string PrivateCups::log() const {
    return dir_.read("cupsd.out") + dir_.read("log/error_log") + dir_.read("commands.log");
}

}  // namespace zel::e2e
