// Measures a program of the suite on a pseudo-terminal (through the
// end-to-end harness) and prints one line "<figure> <value> <unit>".
//
//   zel_pty_bench idle-cpu     PROGRAM [options]   CPU share while it waits for a key
//   zel_pty_bench key-bytes    PROGRAM [options]   bytes sent to the terminal for --keys,
//                                                  the fewest an xterm needs for that change
//                                                  (minimum_bytes.h), and the program's CPU
//                                                  time for them
//   zel_pty_bench first-paint  PROGRAM [options]   bytes from start to the first screen
//                                                  (--ready, then quiet), and the fewest
//   zel_pty_bench tick-bytes   PROGRAM [options]   bytes of the next change of row
//                                                  --watch-row that comes by itself (a
//                                                  clock), and the fewest
//   zel_pty_bench first-screen PROGRAM [options]   median ms from start to --ready text
//   zel_pty_bench peak-rss     PROGRAM [options]   peak resident memory in KiB
//   zel_pty_bench logo         PROGRAM [options]   bytes drawing the logo, CPU while it
//                                                  stays up (until --ready shows)
//   zel_pty_bench print-job    PROGRAM [options]   median ms from F9 to the screen given
//                                                  back, the job taken by a private
//                                                  scheduler's queue (--runs times)
//   zel_pty_bench printer-check PROGRAM [options]  median and longest ms from F9 to
//                                                  " PRINTER NOT SELECTED" with
//                                                  --scheduler silent (takes connections,
//                                                  never answers) or none
//
// Options:
//   --cwd DIR           folder to run in (the course folder)
//   --ready TEXT        text that shows the program's screen is up
//   --prep KEYS         keys sent first (e.g. to start a child) ...
//   --prep-ready TEXT   ... and the text to wait for after them
//   --keys KEYS         the keys measured (key-bytes) or sent before the idle time
//   --quit KEYS         keys that end the program (first-screen, peak-rss)
//   --seconds N         idle time (default 10)     --runs N   runs (default 20)
//   --env NAME=VALUE    added to the program's environment (repeatable)
//   --arg VALUE         a command-line argument of the program (repeatable)
//   --scheduler KIND    silent or none (printer-check)
//   --watch-row N       the row that changes by itself (tick-bytes); for key-bytes the
//                       keys go right after it has changed, so that no tick falls into
//                       the measurement
//
// KEYS are characters as typed, with <esc> <enter> <space> <tab> <bs> <up>
// <down> <left> <right> <home> <end> <pgup> <pgdn> <ins> <del> <f1>..<f10>.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minimum_bytes.h"
#include "private_cups.h"
#include "pty_screen.h"

using namespace zel::e2e;
using zel::bench::ScreenShot;

namespace {

struct Options {
    std::string command, program, cwd, ready, prep, prep_ready, keys, quit, scheduler = "silent";
    std::vector<std::string> env;
    std::vector<std::string> args;
    int seconds = 10;
    int runs = 20;
    int watch_row = -1;
};

// The program's argv: its name, then the --arg values.
std::vector<std::string> program_args(const Options& o) {
    std::vector<std::string> argv{o.program};
    argv.insert(argv.end(), o.args.begin(), o.args.end());
    return argv;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "zel_pty_bench: %s\n", why.c_str());
    std::exit(2);
}

// The keys of a KEYS string, each as the terminal sends it.
std::vector<std::string> parse_keys(const std::string& text, bool application_mode) {
    static const std::map<std::string, Key> names = {
        {"esc", Key::esc},     {"enter", Key::enter}, {"tab", Key::tab},       {"bs", Key::backspace},
        {"up", Key::up},       {"down", Key::down},   {"left", Key::left},     {"right", Key::right},
        {"home", Key::home},   {"end", Key::end},     {"pgup", Key::page_up},  {"pgdn", Key::page_down},
        {"ins", Key::insert},  {"del", Key::del},     {"f1", Key::f1},         {"f2", Key::f2},
        {"f3", Key::f3},       {"f4", Key::f4},       {"f5", Key::f5},         {"f6", Key::f6},
        {"f7", Key::f7},       {"f8", Key::f8},       {"f9", Key::f9},         {"f10", Key::f10},
    };
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string name = text.substr(i + 1, close - i - 1);
                if (name == "space") {
                    keys.push_back(" ");
                    i = close;
                    continue;
                }
                auto it = names.find(name);
                if (it == names.end()) fail("unknown key <" + name + ">");
                keys.push_back(PtyScreen::key_bytes(it->second, application_mode));
                i = close;
                continue;
            }
        }
        keys.push_back(std::string(1, text[i]));
    }
    return keys;
}

// Sends keys one by one, letting the program answer each.
void press(PtyScreen& pty, const std::string& keys) {
    for (const std::string& k : parse_keys(keys, pty.application_cursor_keys())) {
        pty.send(k);
        pty.wait_quiet(60, 3000);
    }
}

PtyOptions pty_options(const Options& o) {
    PtyOptions p;
    p.cwd = o.cwd;
    p.env = o.env;
    return p;
}

long long now_ns(clockid_t clock = CLOCK_MONOTONIC) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

void start_ready(PtyScreen& pty, const Options& o) {
    if (!pty.wait_for_text(o.ready, 10000)) fail("\"" + o.ready + "\" never showed:\n" + pty.screen_text());
    pty.wait_quiet(150, 5000);
    if (!o.prep.empty()) {
        press(pty, o.prep);
        if (!o.prep_ready.empty() && !pty.wait_for_text(o.prep_ready, 10000))
            fail("\"" + o.prep_ready + "\" never showed:\n" + pty.screen_text());
        pty.wait_quiet(150, 5000);
    }
}

int idle_cpu(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    start_ready(pty, o);
    if (!o.keys.empty()) press(pty, o.keys);
    pty.wait_quiet(300, 5000);
    std::size_t bytes = pty.bytes_received();
    long long cpu0 = pty.cpu_ns(), t0 = now_ns();
    long long end = t0 + o.seconds * 1000000000LL;
    while (now_ns() < end) pty.pump(200);
    long long cpu1 = pty.cpu_ns(), t1 = now_ns();
    std::printf("idle-cpu %.3f %%\n", 100.0 * static_cast<double>(cpu1 - cpu0) / static_cast<double>(t1 - t0));
    std::printf("idle-bytes %zu bytes\n", pty.bytes_received() - bytes);
    return 0;
}

// The screen as libvterm holds it.
ScreenShot shot(const PtyScreen& pty) {
    ScreenShot s = zel::bench::blank_screen(pty.rows(), pty.cols());
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c)
            s.cells[static_cast<std::size_t>(r * s.cols + c)] = {pty.char_at(r, c), pty.fg(r, c),       pty.bg(r, c),
                                                                 pty.bold(r, c),    pty.reverse(r, c), pty.underline(r, c)};
    s.cursor_row = pty.cursor_row();
    s.cursor_col = pty.cursor_col();
    s.cursor_visible = pty.cursor_visible();
    return s;
}

void dump_last(const PtyScreen& pty, std::size_t n) {
    if (!std::getenv("ZEL_BENCH_DUMP")) return;
    for (unsigned char c : pty.output().substr(pty.output().size() - n))
        std::fprintf(stderr, c < 32 || c > 126 ? "\\x%02x" : "%c", c);
    std::fprintf(stderr, "\n");
}

void print_bytes(const char* figure, std::size_t n, long minimum) {
    std::printf("%s %zu bytes\n", figure, n);
    std::printf("%s-minimum %ld bytes\n", figure, minimum);
    std::printf("%s-ratio %.2f x\n", figure, minimum > 0 ? static_cast<double>(n) / static_cast<double>(minimum) : 0.0);
}

// Waits until row `row` has changed by itself and the change is over.
bool wait_for_row_change(PtyScreen& pty, int row) {
    std::string text = pty.row_text(row);
    bool changed = pty.wait_until([&] { return pty.row_text(row) != text; }, 3000);
    pty.wait_quiet(20, 500);
    return changed;
}

int key_bytes(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    start_ready(pty, o);
    if (o.watch_row >= 0 && !wait_for_row_change(pty, o.watch_row)) fail("row --watch-row did not change");
    ScreenShot before_shot = shot(pty);
    std::size_t before = pty.bytes_received();
    long long cpu0 = pty.cpu_ns();
    for (const std::string& k : parse_keys(o.keys, pty.application_cursor_keys())) pty.send(k);
    pty.wait_quiet(o.watch_row >= 0 ? 100 : 200, o.watch_row >= 0 ? 800 : 5000);
    long long cpu1 = pty.cpu_ns();
    std::size_t n = pty.bytes_received() - before;
    dump_last(pty, n);
    print_bytes("key-bytes", n, zel::bench::minimum_bytes(before_shot, shot(pty)));
    std::printf("key-cpu %.3f ms\n", static_cast<double>(cpu1 - cpu0) / 1e6);
    return 0;
}

int first_paint(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    // Without --ready: the first burst (a picture has no text to wait for).
    if (o.ready.empty()) {
        pty.wait_until([&] { return pty.bytes_received() > 0; }, 10000);
    } else if (!pty.wait_for_text(o.ready, 10000)) {
        fail("\"" + o.ready + "\" never showed:\n" + pty.screen_text());
    }
    pty.wait_quiet(150, 5000);
    std::size_t n = pty.bytes_received();
    dump_last(pty, n);
    print_bytes("first-paint", n, zel::bench::minimum_bytes(zel::bench::blank_screen(pty.rows(), pty.cols()), shot(pty)));
    if (!o.quit.empty()) press(pty, o.quit);
    pty.wait_exit(3000);
    return 0;
}

int tick_bytes(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    start_ready(pty, o);
    if (o.watch_row < 0) fail("tick-bytes needs --watch-row");
    // The least of three ticks: the first may still hold the end of the start.
    std::size_t least = 0;
    long minimum = 0;
    for (int i = 0; i < 3; ++i) {
        if (!wait_for_row_change(pty, o.watch_row)) fail("row --watch-row did not change");
        ScreenShot before_shot = shot(pty);
        std::size_t before = pty.bytes_received();
        if (!wait_for_row_change(pty, o.watch_row)) fail("row --watch-row did not change");
        std::size_t n = pty.bytes_received() - before;
        if (i == 0 || n < least) {
            least = n;
            minimum = zel::bench::minimum_bytes(before_shot, shot(pty));
            dump_last(pty, n);
        }
    }
    print_bytes("tick-bytes", least, minimum);
    if (!o.quit.empty()) press(pty, o.quit);
    return 0;
}

double median_of(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int first_screen(const Options& o) {
    std::vector<double> ms;
    for (int i = 0; i < o.runs; ++i) {
        long long t0 = now_ns();
        PtyScreen pty(o.program, program_args(o), pty_options(o));
        if (!pty.wait_for_text(o.ready, 10000)) fail("\"" + o.ready + "\" never showed:\n" + pty.screen_text());
        ms.push_back(static_cast<double>(now_ns() - t0) / 1e6);
        pty.wait_quiet(50, 2000);
        if (!o.quit.empty()) press(pty, o.quit);
        pty.wait_exit(3000);
    }
    std::printf("first-screen %.2f ms\n", median_of(ms));
    return 0;
}

int logo(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    pty.wait_quiet(300, 5000);   // the picture is up
    std::size_t bytes = pty.bytes_received();
    long long cpu0 = pty.cpu_ns(), t0 = now_ns();
    if (!pty.wait_for_text(o.ready, 10000)) fail("\"" + o.ready + "\" never showed:\n" + pty.screen_text());
    long long cpu1 = pty.cpu_ns(), t1 = now_ns();
    std::printf("logo-bytes %zu bytes\n", bytes);
    std::printf("logo-cpu %.3f %%\n", 100.0 * static_cast<double>(cpu1 - cpu0) / static_cast<double>(t1 - t0));
    std::printf("logo-seconds %.2f s\n", static_cast<double>(t1 - t0) / 1e9);
    if (!o.quit.empty()) press(pty, o.quit);
    pty.wait_exit(3000);
    return 0;
}

int print_job(Options o) {
    PrivateCups cups;
    cups.add_queue("zel");
    std::vector<std::string> env = cups.client_env();
    o.env.insert(o.env.begin(), env.begin(), env.end());
    PtyScreen pty(o.program, {o.program}, pty_options(o));
    start_ready(pty, o);
    const std::string report = pty.screen_text();
    const int cursor_row = pty.cursor_row(), cursor_col = pty.cursor_col();
    std::vector<double> ms;
    for (int i = 0; i < o.runs; ++i) {
        std::size_t before = pty.bytes_received();
        long long t0 = now_ns();
        pty.send(PtyScreen::key_bytes(Key::f9, pty.application_cursor_keys()));
        // The report is back (with its cursor) once the printing window has
        // come and gone: only after the scheduler has taken the job.
        bool back = pty.wait_until(
            [&] {
                return pty.bytes_received() > before && pty.cursor_row() == cursor_row &&
                       pty.cursor_col() == cursor_col && pty.screen_text() == report;
            },
            10000);
        if (!back) fail("the report never came back:\n" + pty.screen_text());
        ms.push_back(static_cast<double>(now_ns() - t0) / 1e6);
        pty.wait_quiet(50, 2000);
    }
    if (!cups.wait_for_captured("zel", static_cast<std::size_t>(o.runs)))
        fail("the queue did not receive every job:\n" + cups.log());
    std::printf("print-job %.2f ms\n", median_of(ms));
    if (!o.quit.empty()) press(pty, o.quit);
    pty.wait_exit(3000);
    return 0;
}

int printer_check(Options o) {
    std::unique_ptr<SilentScheduler> silent;
    TempFolder nowhere;
    std::string server = nowhere.file("cups.sock");
    if (o.scheduler == "silent") {
        silent = std::make_unique<SilentScheduler>();
        server = silent->socket();
    } else if (o.scheduler != "none") {
        fail("--scheduler is silent or none");
    }
    o.env.insert(o.env.begin(), {"CUPS_SERVER=" + server, "HOME=" + nowhere.path().string(), "PRINTER", "LPDEST"});
    PtyScreen pty(o.program, {o.program}, pty_options(o));
    start_ready(pty, o);
    std::vector<double> ms;
    for (int i = 0; i < o.runs; ++i) {
        long long t0 = now_ns();
        pty.send(PtyScreen::key_bytes(Key::f9, pty.application_cursor_keys()));
        if (!pty.wait_for_text(" PRINTER NOT SELECTED", 30000)) fail("no message:\n" + pty.screen_text());
        ms.push_back(static_cast<double>(now_ns() - t0) / 1e6);
        pty.wait_quiet(50, 2000);
        pty.send(" ");
        pty.wait_until([&] { return !pty.contains(" PRINTER NOT SELECTED"); }, 3000);
        pty.wait_quiet(50, 2000);
    }
    std::printf("printer-check %.2f ms\n", median_of(ms));
    std::printf("printer-check-longest %.2f ms\n", *std::max_element(ms.begin(), ms.end()));
    if (!o.quit.empty()) press(pty, o.quit);
    pty.wait_exit(3000);
    return 0;
}

int peak_rss(const Options& o) {
    PtyScreen pty(o.program, program_args(o), pty_options(o));
    start_ready(pty, o);
    if (!o.keys.empty()) press(pty, o.keys);
    press(pty, o.quit);
    ExitInfo e = pty.wait_exit(5000);
    if (!e.exited) fail("the program did not end after --quit");
    std::printf("peak-rss %ld KiB\n", e.max_rss_kib);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (argc < 3) fail("usage: zel_pty_bench idle-cpu|key-bytes|first-paint|tick-bytes|first-screen|peak-rss|logo|print-job|printer-check PROGRAM [options]");
    o.command = argv[1];
    o.program = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) fail("option " + a + " needs a value");
        std::string v = argv[++i];
        if (a == "--cwd") o.cwd = v;
        else if (a == "--ready") o.ready = v;
        else if (a == "--prep") o.prep = v;
        else if (a == "--prep-ready") o.prep_ready = v;
        else if (a == "--keys") o.keys = v;
        else if (a == "--quit") o.quit = v;
        else if (a == "--seconds") o.seconds = std::atoi(v.c_str());
        else if (a == "--runs") o.runs = std::atoi(v.c_str());
        else if (a == "--env") o.env.push_back(v);
        else if (a == "--arg") o.args.push_back(v);
        else if (a == "--scheduler") o.scheduler = v;
        else if (a == "--watch-row") o.watch_row = std::atoi(v.c_str());
        else fail("unknown option " + a);
    }
    if (o.ready.empty() && o.command != "first-paint") fail("--ready TEXT is needed");
    if (o.command == "idle-cpu") return idle_cpu(o);
    if (o.command == "logo") return logo(o);
    if (o.command == "key-bytes") return key_bytes(o);
    if (o.command == "first-paint") return first_paint(o);
    if (o.command == "tick-bytes") return tick_bytes(o);
    if (o.command == "first-screen") return first_screen(o);
    if (o.command == "peak-rss") return peak_rss(o);
    if (o.command == "print-job") return print_job(o);
    if (o.command == "printer-check") return printer_check(o);
    fail("unknown figure " + o.command);
}
