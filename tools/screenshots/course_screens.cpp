// The course's text screenshots for the README: the installed command run on
// a pseudo-terminal (80 x 25, read back through libvterm) as a student would
// use it, each screen written as UTF-8 text without trailing blanks.
//   zel_course_screens ZEL_ENGLISH HOME OUT_DIR
// ZEL_ENGLISH is an installed zel-english; HOME an empty folder that stands
// for the student's home. Writes OUT_DIR/main-menu.txt,
// OUT_DIR/test-question.txt and OUT_DIR/score-report.txt.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pty_screen.h"

namespace {

using namespace zel::e2e;

struct Run {
    std::string launcher, home;

    PtyOptions options() const {
        PtyOptions o;
        o.env = {"HOME=" + home, "XDG_DATA_HOME", "NO_COLOR=1"};   // no colours: no logo to wait for
        o.cwd = home;
        return o;
    }
};

void wait_for(PtyScreen& pty, const std::string& text) {
    if (!pty.wait_for_text(text, 10000))
        throw std::runtime_error("\"" + text + "\" never came; the screen was:\n" + pty.screen_text());
    pty.wait_quiet();
}

void save(const PtyScreen& pty, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    for (int r = 0; r < pty.rows(); ++r) {
        std::string row = pty.row_text(r);
        while (!row.empty() && row.back() == ' ') row.pop_back();
        out << row << '\n';
    }
    if (!out) throw std::runtime_error("cannot write " + file);
    std::cout << "wrote " << file << '\n';
}

void leave(PtyScreen& pty) {
    pty.send(Key::esc);
    ExitInfo end = pty.wait_exit(10000);
    if (!end.exited || end.status != 0) throw std::runtime_error("zel-english did not end with status 0");
}

// A finished test: the answer key's choice on most questions, some other
// choice on every seventh, a few skipped at the end.
std::string finished_scores(const std::string& name, const std::string& key_file) {
    std::ifstream in(key_file, std::ios::binary);
    std::string line, key;
    std::getline(in, line);   // the title line
    std::getline(in, key);
    std::string answers;
    for (int q = 0; q < 75; ++q) {
        const int right = key.at(static_cast<std::size_t>(q)) - '0';
        answers += q >= 72 ? '9' : q % 7 == 3 ? static_cast<char>('0' + right % 4 + 1) : static_cast<char>('0' + right);
    }
    return name + "\r\n0312\r\n0312\r\n4\r\n99\r\n" + answers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zel_course_screens ZEL_ENGLISH HOME OUT_DIR\n";
        return 2;
    }
    const Run run{argv[1], argv[2]};
    const std::string out = argv[3];
    try {
        {
            // First run: the title, then the main menu; a name entered with E.
            PtyScreen pty(run.launcher, {}, run.options());
            wait_for(pty, "<SPACE BAR> CONTINUE");
            pty.send(" ");
            wait_for(pty, "ZEL ENGLISH MENU : TEST #2");
            pty.send("e");
            wait_for(pty, "Clear score file : No");
            pty.send("y");
            wait_for(pty, "Enter Student Name:");
            pty.send("Ann Lee\r");
            wait_for(pty, "STUDENT: Ann Lee");
            save(pty, out + "/main-menu.txt");

            // Test Mode: its instructions, then the first question and its passage.
            pty.send("a");
            wait_for(pty, "TEST MODE INSTRUCTIONS");
            pty.send(" ");
            wait_for(pty, "QUESTION:  1");
            save(pty, out + "/test-question.txt");
            pty.send(Key::esc);
            wait_for(pty, "STATUS:  Test Mode in progress");
            leave(pty);
        }
        {
            // A finished test in the same folder: Score & Analysis.
            const std::string folder = run.home + "/.local/share/zel-english";
            std::ofstream(folder + "/se_zel.dat", std::ios::binary)
                << finished_scores("Ann Lee", folder + "/ze_zel.dat");
            PtyScreen pty(run.launcher, {}, run.options());
            wait_for(pty, "<SPACE BAR> CONTINUE");
            pty.send(" ");
            wait_for(pty, "STATUS:  Test Mode completed");
            pty.send("d");
            wait_for(pty, "ZEL ENGLISH - [Score & Analysis]");
            pty.send(" ");
            wait_for(pty, "<F9> PRINT");
            save(pty, out + "/score-report.txt");
            pty.send(Key::esc);
            wait_for(pty, "ZEL ENGLISH MENU : TEST #2");
            leave(pty);
        }
    } catch (const std::exception& e) {
        std::cerr << "zel_course_screens: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
