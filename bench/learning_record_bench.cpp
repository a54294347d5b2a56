// Learning record figures for bench/run.sh, one "<figure> <value> <unit>"
// line each: the cost of one appended statement (median and worst of
// 10,000, in-process), and the time from an answer key to the next question
// on the screen in Test Mode on a pseudo-terminal, with the record written
// and with it unwritable (a folder in its place, so no statement reaches a
// file), taken in turns in one run.
//
//     learning_record_bench [answers per side and round, 10..74, default 74]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "learning_record.h"
#include "pty_screen.h"
#include "question_file.h"
#include "question_course_files.h"

using namespace zel;
using namespace zel::e2e;
using Clock = std::chrono::steady_clock;

namespace {

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

void append_figures() {
    TempFolder folder(TempFolder::Enter::yes);
    LearningRecord record(this_learner("Ann Lee\n"));
    std::vector<double> times;
    const Activity item = test_question_activity(17, 0, 3);
    for (int i = 0; i < 10000; ++i) {
        auto start = Clock::now();
        record.add(Verb::answered, item, Outcome{.choice = 2, .success = false, .seconds = 12}, Setting{.mode = "test"},
                   1798714931 + i);
        times.push_back(micros(Clock::now() - start));
    }
    std::printf("record-append-median %.1f us\n", quantile(times, 0.5));
    std::printf("record-append-worst %.1f us\n", *std::max_element(times.begin(), times.end()));
}

// A Test Mode run waiting at question 1 of the fixture course.
struct TestRun {
    TempFolder folder;
    PtyScreen pty;
    explicit TestRun(bool record_on)
        : pty((prepare(folder, record_on), folder.file("preptest")), {}, options(folder)) {
        pty.wait_for_text("The instructions.");
        pty.send(" ");
        pty.wait_for_text("QUESTION:  1");
        pty.wait_quiet(150, 2000);
    }
    static int prepare(const TempFolder& f, bool record_on) {
        for (int k = 1; k <= 5; ++k) {
            f.write(test_question_file(k), dos_lines(zel::testing::question_file_text(k)));
            f.write(test_passage_file(5 + k), dos_lines(zel::testing::passage_file_text(5 + k)));
        }
        f.write("zel_e.hlp", dos_lines(zel::testing::test_help_text()));
        f.write("se_zel.dat", zel::testing::score_file("", 2700));
        f.copy_program(std::string(ZEL_BIN_DIR) + "/preptest", "preptest");
        if (!record_on) std::filesystem::create_directory(f.path() / learning_record_file_name);
        return 0;
    }
    static PtyOptions options(const TempFolder& f) {
        PtyOptions o;
        o.cwd = f.path().string();
        return o;
    }
    // Answers the question on screen and waits for the next one.
    double answer_ms(int next) {
        char label[24];
        std::snprintf(label, sizeof label, "QUESTION: %2d", next);
        auto start = Clock::now();
        pty.send(next % 2 == 0 ? "a" : "f");
        if (!pty.wait_for_text(label, 2000)) std::fprintf(stderr, "no %s:\n%s\n", label, pty.screen_text().c_str());
        return micros(Clock::now() - start) / 1000.0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int answers = std::clamp(argc > 1 ? std::atoi(argv[1]) : 74, 10, 74);
    append_figures();
    // Four rounds of a whole test each side, in turns, so that what else the
    // machine does falls on both alike.
    std::vector<double> with, without;
    for (int round = 0; round < 4; ++round) {
        TestRun on(true), off(false);
        for (int k = 2; k <= answers + 1; ++k) {
            with.push_back(on.answer_ms(k));
            without.push_back(off.answer_ms(k));
        }
    }
    std::printf("answer-to-screen-p50-record %.2f ms\n", quantile(with, 0.5));
    std::printf("answer-to-screen-p50-no-record %.2f ms\n", quantile(without, 0.5));
    std::printf("answer-to-screen-p99-record %.2f ms\n", quantile(with, 0.99));
    std::printf("answer-to-screen-p99-no-record %.2f ms\n", quantile(without, 0.99));
    return 0;
}
