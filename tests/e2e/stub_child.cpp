// Stands in for one of the suite's programs in end-to-end tests. Copied next
// to the program under test under a sibling's name (say "preptest"), it runs
// on the terminal console, shows its name and arguments, appends them to
// "stub_calls.log" in the current folder, and then runs a script of
// commands: from "<name>.stub" in the current folder, else from the
// environment variable ZEL_STUB_SCRIPT (commands separated by ';'), else
// "wait_key".
//
//   show TEXT         write TEXT on the next line of the screen
//   write FILE TEXT   write TEXT (escapes \r \n \t \\) to FILE
//   wait_key          show "PRESS A KEY" and read one key
//   sleep MS          pause
//   exit N            end with status N
//   fatal TEXT        end with status 99 and TEXT printed after the screen
//   crash             die of SIGSEGV
//   strange           leave the terminal in odd modes and _exit(3) without
//                     restoring anything
//   spawn NAME        start the sibling NAME (".exe" optional) and wait
//   ignore_interrupt  from now on Ctrl-C does not end this program
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console.h"
#include "launch.h"
#include "program_main.h"
#include "terminal_console.h"

namespace {

using zel::Console;

// A real crash: a store through a null pointer. The undefined-behaviour
// sanitizer is kept out of it, so that a sanitizer build crashes too.
__attribute__((no_sanitize("undefined"))) void crash() {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}

void put(Console& con, int row, const std::string& text, uint8_t attr) {
    uint8_t* v = con.video_memory();
    for (int c = 0; c < zel::screen_cols; ++c) {
        v[row * 160 + c * 2] = c < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[c]) : ' ';
        v[row * 160 + c * 2 + 1] = attr;
    }
}

std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 'r' ? '\r' : n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::vector<std::string> load_script(const std::string& name) {
    std::vector<std::string> lines;
    std::ifstream f(name + ".stub");
    if (f) {
        std::string line;
        while (std::getline(f, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
    if (const char* env = std::getenv("ZEL_STUB_SCRIPT")) {
        std::stringstream s(env);
        std::string part;
        while (std::getline(s, part, ';'))
            if (!part.empty()) lines.push_back(part);
        return lines;
    }
    return {"wait_key"};
}

[[noreturn]] void leave_strangely() {
    // Hidden cursor, reverse red on blue, normal cursor keys, a scroll
    // region, and raw modes without echo.
    const char odd[] = "\x1b[?25l\x1b[1;7;31;44m\x1b[?1l\x1b>\x1b[5;10r";
    ssize_t ignored = write(STDOUT_FILENO, odd, sizeof odd - 1);
    (void)ignored;
    termios t{};
    tcgetattr(STDIN_FILENO, &t);
    cfmakeraw(&t);
    tcsetattr(STDIN_FILENO, TCSANOW, &t);
    _exit(3);
}

int stub_main(Console& con, int argc, char** argv) {
    std::string exe;
    {
        char buf[4096];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        exe = n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "stub";
        exe = exe.substr(exe.rfind('/') + 1);
    }
    std::string args;
    for (int i = 0; i < argc; ++i) args += std::string(i ? " " : "") + argv[i];
    {
        std::ofstream log("stub_calls.log", std::ios::app);
        log << exe << ": " << args << "\n";
    }
    const char* role = std::getenv(zel::terminal_role_variable);
    put(con, 0, "STUB CHILD " + exe, 0x4F);
    put(con, 1, "ARGS " + args, 0x07);
    put(con, 2, std::string("ROLE ") + (role ? role : "outermost"), 0x07);
    int row = 4;
    for (const std::string& line : load_script(exe)) {
        std::string cmd = line.substr(0, line.find(' '));
        std::string rest = line.size() > cmd.size() ? line.substr(cmd.size() + 1) : "";
        if (cmd == "show") {
            put(con, row++, rest, 0x07);
        } else if (cmd == "write") {
            std::string file = rest.substr(0, rest.find(' '));
            std::string text = rest.size() > file.size() ? unescape(rest.substr(file.size() + 1)) : "";
            std::ofstream f(file, std::ios::binary | std::ios::trunc);
            f << text;
        } else if (cmd == "wait_key") {
            put(con, row, "PRESS A KEY", 0x07);
            int k = con.read_key();
            char buf[32];
            std::snprintf(buf, sizeof buf, "GOT %04X", static_cast<unsigned>(k));
            put(con, row++, buf, 0x07);
        } else if (cmd == "sleep") {
            con.present();
            usleep(static_cast<useconds_t>(std::atoi(rest.c_str())) * 1000);
        } else if (cmd == "exit") {
            zel::exit_program(std::atoi(rest.c_str()));
        } else if (cmd == "fatal") {
            zel::exit_program(99, unescape(rest));
        } else if (cmd == "crash") {
            con.present();
            crash();
        } else if (cmd == "strange") {
            con.present();
            leave_strangely();
        } else if (cmd == "ignore_interrupt") {
            signal(SIGINT, SIG_IGN);
        } else if (cmd == "spawn") {
            zel::LaunchResult r = con.spawn_wait(rest, {"exec"});
            char buf[48];
            std::snprintf(buf, sizeof buf, "SPAWNED %d ERRNO %d", r.status, r.error);
            put(con, row++, buf, 0x07);
        }
    }
    con.present();
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return zel::run_on_terminal(argc, argv, stub_main); }
