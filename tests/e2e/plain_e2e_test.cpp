// prepline, the line mode, as built: on pipes (standard input and output
// that are no terminal) and on a pseudo-terminal of type "dumb", with the
// real clock and real signals.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "course_on_disk.h"
#include "dos_file.h"
#include "question_course_files.h"

namespace zel::e2e {
namespace {

const std::string program = std::string(ZEL_BIN_DIR) + "/prepline";

// prepline in a course folder, its standard streams on pipes.
class PipedRun {
public:
    explicit PipedRun(const TempFolder& folder) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            if (chdir(folder.path().c_str()) != 0) _exit(126);
            execl(program.c_str(), "prepline", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~PipedRun() {
        close_input();
        if (from_ >= 0) close(from_);
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void send(const std::string& text) { EXPECT_EQ(write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void close_input() {
        if (to_ >= 0) close(to_);
        to_ = -1;
    }
    void kill(int sig) { ::kill(pid_, sig); }

    // Reads until `text` has come (true) or `timeout_ms` has passed.
    bool wait_for(const std::string& text, int timeout_ms = 5000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
        while (output.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !read_some(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // Reads to the end and waits for the exit status (-1 after a signal).
    int wait_exit() {
        while (read_some(5000)) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    bool read_some(int timeout_ms) {
        pollfd p{from_, POLLIN, 0};
        if (poll(&p, 1, timeout_ms) <= 0) return false;
        char buffer[4096];
        ssize_t n = read(from_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    bool exited_ = false;
};

// The seconds a run on a loaded machine (a sanitizer build among many
// tests) may take between the clock's start and the save: the time is kept,
// not lost or reset, whatever the machine's speed.
constexpr int started_with = 2700, slowest_run = 60;

class PlainCourseOnDisk : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        write_question_course(folder, "zel_e.hlp");
        write_menu_help(folder);
        scores(testing::score_file("", started_with, "Ann", 0));
    }
    void scores(const std::string& text) { folder.write("se_zel.dat", text); }
    std::string saved() const { return folder.read("se_zel.dat"); }
};

// The score file as a reader sees it. The real clock may tick between the
// start of the test and its save, so the time left is looked at apart.
struct Saved {
    std::string answers;
    int status;
    int time_left;
};
Saved saved_of(const std::string& bytes) {
    std::string text = from_dos_text(bytes);
    Saved s{};
    std::size_t at = 0;
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    lines.push_back(text.substr(at));
    if (lines.size() < 6) return s;
    s.time_left = std::stoi(lines[2]);
    s.status = std::stoi(lines[3]);
    s.answers = lines[5];
    return s;
}

std::string control_bytes(const std::string& output) {
    std::string found;
    for (unsigned char c : output)
        if ((c < 0x20 && c != '\n') || c == 0x7F) found += std::to_string(c) + " ";
    return found;
}

TEST_F(PlainCourseOnDisk, OnPipesTheCourseIsLinesOfPlainText) {
    PipedRun run(folder);
    // Line ends as a terminal in CR LF mode or a Windows editor may send them.
    run.send("a\r\n\r\nb\nq\nq\n");
    EXPECT_EQ(run.wait_exit(), 157);
    EXPECT_NE(run.output.find("\nQuestion 1 of 75. Passage 1.\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\nGoodbye.\n"), std::string::npos) << run.output;
    EXPECT_EQ(control_bytes(run.output), "");
    const Saved s = saved_of(saved());
    EXPECT_EQ(s.answers, "2" + std::string(74, '0'));
    EXPECT_EQ(s.status, 1);
    EXPECT_GE(s.time_left, started_with - slowest_run);
}

TEST_F(PlainCourseOnDisk, TheEndOfInputAndASignalSaveTheTestAsQDoes) {
    struct Case {
        const char* name;
        int signal;          // 0: the input ends
    } cases[] = {{"end of input", 0}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scores(testing::score_file("", started_with, "Ann", 0));
        PipedRun run(folder);
        run.send("a\n\nc\n");
        ASSERT_TRUE(run.wait_for("Question 2 of 75.")) << run.output;
        if (c.signal != 0) run.kill(c.signal);
        else run.close_input();
        EXPECT_EQ(run.wait_exit(), 157);
        const Saved s = saved_of(saved());
        EXPECT_EQ(s.answers, "3" + std::string(74, '0'));
        EXPECT_EQ(s.status, 1);
        EXPECT_GE(s.time_left, started_with - slowest_run);
    }
}

TEST_F(PlainCourseOnDisk, TheClockEndsTheTestWhileTheStudentIsSilent) {
    scores(testing::score_file("", 2, "Ann", 0));
    PipedRun run(folder);
    run.send("a\n\n");
    ASSERT_TRUE(run.wait_for("Question 1 of 75.")) << run.output;
    // Nothing typed: the line saying so comes when the time is up.
    EXPECT_TRUE(run.wait_for("Time is up: the test is over, and your answers are saved.\n", 6000)) << run.output;
    EXPECT_EQ(saved(), testing::score_file("", 0, "Ann", 4));
    run.close_input();
    EXPECT_EQ(run.wait_exit(), 157);
}

TEST_F(PlainCourseOnDisk, OnADumbTerminalNothingButTextAndLineEndsGoesOut) {
    PtyOptions options = in_folder(folder);
    options.term = "dumb";
    PtyScreen pty(program, {}, options);
    ASSERT_TRUE(pty.wait_for_text("Choose A, C, E or F; h for help, q to leave.")) << pty.screen_text();
    pty.send("a\r");
    ASSERT_TRUE(pty.wait_for_text("Press Enter to begin the test")) << pty.screen_text();
    pty.send("\r");
    ASSERT_TRUE(pty.wait_for_text("Answer A to D, or h for help.")) << pty.screen_text();
    pty.send("d\r");
    ASSERT_TRUE(pty.wait_for_text("Answer F to J, or type help.")) << pty.screen_text();
    // The terminal window is closed: the answers are saved.
    pty.hang_up();
    EXPECT_EQ(pty.wait_exit().status, 157);
    const Saved s = saved_of(saved());
    EXPECT_EQ(s.answers, "4" + std::string(74, '0'));
    EXPECT_EQ(s.status, 1);
    EXPECT_GE(s.time_left, started_with - slowest_run);
    // The terminal itself turns each line end into CR LF; the course sends no
    // escape sequence, no other control byte.
    std::string sent = pty.output();
    std::erase(sent, '\r');
    EXPECT_EQ(control_bytes(sent), "");
}

}  // namespace
}  // namespace zel::e2e
