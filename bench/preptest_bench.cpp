// Test Mode figures for bench/run.sh, one "<figure> <value> <unit>" line
// each: CPU while a question waits with the clock running and the bytes sent
// to the terminal for the common screen changes (on a pseudo-terminal, timed
// between two ticks of the clock), and the program time of moving into the
// next question file (in-process).
//
//     preptest_bench [seconds of idle measurement, default 10]
//
// With ZEL_BENCH_DUMP set, the bytes of each measured change follow on
// standard error.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "course_files.h"
#include "memory_console.h"
#include "passage_viewer.h"
#include "pty_screen.h"
#include "question_file.h"
#include "question_course_files.h"

using namespace zel;
using namespace zel::e2e;

namespace {

const char* const question_names[] = {"zelv06.dat", "zelv07.dat", "zelv08.dat", "zelv09.dat", "zelv10.dat"};
const char* const passage_names[] = {"zelv06.p1", "zelv07.p1", "zelv08.p1", "zelv09.p1", "zelv10.p1"};

void write_course(const TempFolder& folder, bool full_size) {
    for (int f = 1; f <= 5; ++f) {
        std::string questions = zel::testing::question_file_text(f);
        std::string passage = zel::testing::passage_file_text(5 + f);
        if (full_size) {
            // Pad to the largest files the buffers take: 397 and 79 lines.
            int lines = 0;
            for (char c : questions) lines += c == '\n';
            for (; lines < 397; ++lines) questions += std::string(72, 'q') + "\n";
            passage = "78 PASSAGE\n";
            for (int i = 2; i <= 79; ++i) passage += std::string(70, 'p') + "\n";
        }
        folder.write(question_names[f - 1], dos_lines(questions));
        folder.write(passage_names[f - 1], dos_lines(passage));
    }
    folder.write("zel_e.hlp", dos_lines(zel::testing::test_help_text()));
}

std::vector<std::string> dumped;   // the bytes of each change, for ZEL_BENCH_DUMP

// Bytes the program sends for one press, sent just after the clock has
// turned so that no clock update falls into the measurement; the least of
// three presses, in case a second turned all the same.
std::size_t bytes_for_once(PtyScreen& pty, const std::function<void()>& press) {
    std::string clock = pty.row_text(1);
    bool turned = pty.wait_until([&] { return pty.row_text(1) != clock; }, 3000);
    pty.wait_quiet(20, 500);
    if (!turned) std::fprintf(stderr, "the clock did not turn: the measurement may include it\n");
    std::size_t before = pty.bytes_received();
    press();
    pty.wait_quiet(150, 900);
    if (std::getenv("ZEL_BENCH_DUMP")) dumped.push_back(pty.output().substr(pty.output().size() - (pty.bytes_received() - before)));
    return pty.bytes_received() - before;
}

std::size_t bytes_for(PtyScreen& pty, const std::function<void()>& press) {
    std::size_t least = bytes_for_once(pty, press);
    for (int i = 0; i < 2; ++i) least = std::min(least, bytes_for_once(pty, press));
    return least;
}

double file_change_ms(bool full_size) {
    TempFolder folder;
    write_course(folder, full_size);
    char previous[4096];
    if (!getcwd(previous, sizeof previous)) return -1;
    if (chdir(folder.path().c_str()) != 0) return -1;
    MemoryConsole con;
    Screen screen(con);
    screen.make_window(0, "", 0, 0, 24, 78, 0);
    screen.open_window(0, 1);
    make_passage_windows(screen);
    screen.open_window(passage_window, 1);
    QuestionFile questions;
    PassageView passage;
    const int rounds = 200;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) {
        int f = i % 5;
        load_question_file(screen, questions, question_names[f]);
        change_passage(screen, passage, 6 + f, passage_names[f]);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (chdir(previous) != 0) return -1;
    return ms / rounds;
}

}  // namespace

int main(int argc, char** argv) {
    int idle_seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    TempFolder folder;
    write_course(folder, false);
    folder.copy_program(std::string(ZEL_BIN_DIR) + "/preptest", "preptest");
    folder.write("se_zel.dat", zel::testing::score_file("", 2700));
    PtyOptions options;
    options.cwd = folder.path().string();
    PtyScreen pty(folder.file("preptest"), {}, options);
    if (!pty.wait_for_text("The instructions.")) {
        std::fprintf(stderr, "preptest did not start:\n%s", pty.screen_text().c_str());
        return 1;
    }
    pty.send(" ");
    pty.wait_for_text("QUESTION:  1");
    pty.wait_quiet(150, 2000);

    long long cpu_before = pty.cpu_ns();
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(idle_seconds)) pty.pump(100);
    double elapsed_ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    double cpu = 100.0 * static_cast<double>(pty.cpu_ns() - cpu_before) / elapsed_ns;

    std::size_t mark = bytes_for(pty, [&] { pty.send(Key::right); });
    std::size_t question = bytes_for(pty, [&] { pty.send(Key::enter); });
    bool on_question_four = pty.contains("QUESTION:  4");
    std::size_t scroll = bytes_for(pty, [&] { pty.send(Key::up); });
    bool scrolled = pty.running() && pty.contains("P6 line 10");
    pty.send(Key::esc);
    pty.wait_exit();

    std::printf("idle-cpu %.3f %%\n", cpu);
    std::printf("mark-bytes %zu bytes\n", mark);
    std::printf("scroll-bytes %zu bytes\n", scroll);
    std::printf("question-bytes %zu bytes\n", question);
    std::printf("file-change %.3f ms\n", file_change_ms(false));
    std::printf("file-change-largest %.3f ms\n", file_change_ms(true));
    if (!scrolled) std::fprintf(stderr, "preptest_bench: the passage did not scroll\n");
    if (!on_question_four) std::fprintf(stderr, "preptest_bench: question 4 did not appear\n");
    for (const std::string& sent : dumped) {
        for (unsigned char c : sent) std::fprintf(stderr, c < 32 || c > 126 ? "\\x%02x" : "%c", c);
        std::fprintf(stderr, "\n");
    }
    return 0;
}
