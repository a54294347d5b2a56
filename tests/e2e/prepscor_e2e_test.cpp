// prepscor on a pseudo-terminal, printing to a private CUPS scheduler: the
// job the test printer receives is the report, and a printer that is paused,
// closed, busy, off line, missing or silent gets its message and no job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "private_cups.h"
#include "clean_exit.h"
#include "pty_screen.h"
#include "score_fixture.h"
#include "terminal_render.h"

namespace zel::e2e {
namespace {

// Runs prepscor in a course folder against a private scheduler, presses F9 on the report and
// checks what the queue captured or which message the screen shows. Each test sets up its queues
// first, then the ReportCourse, then the PtyScreen with the environment that leads to the
// scheduler; open_report must come before any F9. A ready queue has to yield the report text
// exactly, and a printer that is not ready has to leave the report screen as it was.
const std::string instructions_ready = "Press Space for the report";
const std::string report_ready = "<ESC> EXIT :  <F9> PRINT";
const std::string not_selected = " PRINTER NOT SELECTED";
const std::string busy = "     PRINTER BUSY";
const std::string space_bar = "<Space Bar to Continue>";
constexpr int message_row = 21, message_col = 28;

// A course folder with prepscor, its help, the fixture's key and a finished test.
struct ReportCourse {
    TempFolder folder;
    ReportCourse() {
        folder.copy_program(std::string(ZEL_BIN_DIR) + "/prepscor", "prepscor");
        // The help text carries instructions_ready itself, so open_report waits for a line that
        // this fixture wrote and does not depend on the wording of the real help file.
        folder.write("prepscor.hlp", dos_lines("  2  4" + std::string(21, ' ') + "  3  5\n"
                                               "INSTRUCTIONS\n" + instructions_ready + "\n"
                                               "GROUPING\nPress Space to go back\n"));
        folder.write("ze_zel.dat", dos_lines(testing::key_file()));
        folder.write("se_zel.dat", testing::finished_score_file("Ann Lee"));
    }
    PtyOptions options(const std::vector<std::string>& env) const {
        PtyOptions o;
        o.cwd = folder.path().string();
        o.env = env;
        return o;
    }
};

// Starts prepscor and takes it past its instructions to the report.
void open_report(PtyScreen& pty) {
    ASSERT_TRUE(pty.wait_for_text(instructions_ready)) << pty.screen_text();
    pty.wait_quiet();
    pty.send(" ");
    ASSERT_TRUE(pty.wait_for_text(report_ready)) << pty.screen_text();
    // report_ready may be on the screen before the rest of the report is drawn. Callers take the
    // screen text as their reference right after this, so the drawing has to have settled.
    pty.wait_quiet();
}

// 23 is the length of space_bar, the widest of the messages. Code page 437 has one byte for each
// character, so a byte offset is also a screen column; in UTF-8 a frame character would shift the
// cut. The row must hold at least message_col bytes, or substr throws.
std::string message_at(const PtyScreen& pty, int row) { return pty.row_cp437(row).substr(message_col, 23); }

// F9 with a printer that is not ready: its message in red, and after Space
// the report as it was.
void expect_message_then_report(PtyScreen& pty, const std::string& message) {
    const std::string report = pty.screen_text();
    pty.send(Key::f9);
    // The wait is long because with a silent scheduler nothing but prepscor's own giving up brings
    // the message; it has 8 seconds for that.
    ASSERT_TRUE(pty.wait_for_text(space_bar, 8000)) << pty.screen_text();
    pty.wait_quiet();
    // Compares as many characters as the message has: 21 for not_selected, 17 for busy. What
    // follows in the 23 columns is not looked at.
    EXPECT_EQ(message_at(pty, message_row).substr(0, message.size()), message) << pty.screen_text();
    // Column 30 holds the R of PRINTER in not_selected, but one of the five leading spaces in
    // busy, so those spaces must carry the message colour too.
    EXPECT_EQ(pty.fg(message_row, message_col + 2), terminal_colour(4));
    EXPECT_EQ(message_at(pty, message_row + 1), space_bar);
    EXPECT_FALSE(pty.contains("P R I N T I N G"));
    pty.send(" ");
    // The prompt has to be gone before the screens are compared, or the quiet moment before
    // prepscor reacts to Space could be taken for the restored report.
    ASSERT_TRUE(pty.wait_until([&] { return !pty.contains(space_bar); })) << pty.screen_text();
    pty.wait_quiet();
    EXPECT_EQ(pty.screen_text(), report);
}

void end_with_esc(PtyScreen& pty) {
    pty.send(Key::esc);
    expect_clean_exit(pty, 157);
}

TEST(PrepscorPrinting, TheDefaultQueueReceivesTheReportOnEveryF9) {
    PrivateCups cups;
    cups.add_queue("zel");
    ReportCourse course;
    PtyScreen pty(course.folder.file("prepscor"), {"prepscor"}, course.options(cups.client_env()));
    open_report(pty);
    const std::string report = pty.screen_text();
    for (std::size_t jobs = 1; jobs <= 2; ++jobs) {
        pty.send(Key::f9);
        // The count is the total since the queue was made, so the second round waits for 2 and
        // cannot be satisfied by the first job.
        ASSERT_TRUE(cups.wait_for_captured("zel", jobs)) << pty.screen_text() << cups.log();
        // The next F9 must find the report on the screen again, so each round waits until the
        // screen equals the one saved before the first print.
        ASSERT_TRUE(pty.wait_until([&] { return pty.screen_text() == report; })) << pty.screen_text();
    }
    EXPECT_EQ(cups.captured("zel"), std::vector<std::string>(2, testing::report_62("Ann Lee")));
    // The job's title names the student, as lpstat and the queue show it.
    EXPECT_EQ(cups.captured_titles("zel"), std::vector<std::string>(2, "ZEL ENGLISH - Score & Analysis - Ann Lee"));
    end_with_esc(pty);
}

TEST(PrepscorPrinting, LpdestAndPrinterChooseTheQueueAsForLp) {
    struct Case {
        const char* what;
        std::vector<std::string> env;
    } cases[] = {
        {"PRINTER", {"PRINTER=other"}},
        {"LPDEST before PRINTER", {"LPDEST=other", "PRINTER=zel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrivateCups cups;
        cups.add_queue("zel");
        cups.add_queue("other", false);
        ReportCourse course;
        std::vector<std::string> env = cups.client_env();
        env.insert(env.end(), c.env.begin(), c.env.end());
        PtyScreen pty(course.folder.file("prepscor"), {"prepscor"}, course.options(env));
        open_report(pty);
        pty.send(Key::f9);
        ASSERT_TRUE(cups.wait_for_captured("other", 1)) << pty.screen_text() << cups.log();
        EXPECT_EQ(cups.captured("other"), std::vector<std::string>{testing::report_62("Ann Lee")});
        // Checked after the job has reached the other queue: a copy sent to zel as well would be a
        // mistake that the first check does not notice.
        EXPECT_TRUE(cups.captured("zel").empty());
        end_with_esc(pty);
    }
}

TEST(PrepscorPrinting, APausedOrClosedQueueIsNotSelectedAndGetsNoJob) {
    struct Case {
        const char* close;
        const char* open;
    } cases[] = {{"cupsdisable", "cupsenable"}, {"cupsreject", "cupsaccept"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        PrivateCups cups;
        cups.add_queue("zel");
        ASSERT_EQ(cups.run({c.close, "zel"}), 0) << cups.log();
        ReportCourse course;
        PtyScreen pty(course.folder.file("prepscor"), {"prepscor"}, course.options(cups.client_env()));
        open_report(pty);
        expect_message_then_report(pty, not_selected);
        // A disabled queue would accept a job and keep it waiting, and nothing would be captured.
        // The list of pending jobs is what shows such a job.
        EXPECT_EQ(cups.pending_jobs("zel"), "");
        EXPECT_TRUE(cups.captured("zel").empty());

        // Open again, the next F9 prints.
        ASSERT_EQ(cups.run({c.open, "zel"}), 0) << cups.log();
        // The same prepscor is still running, so this passes only if it asks for the queue's state
        // at each F9 and does not keep the first reply.
        pty.send(Key::f9);
        ASSERT_TRUE(cups.wait_for_captured("zel", 1)) << pty.screen_text() << cups.log();
        EXPECT_EQ(cups.captured("zel"), std::vector<std::string>{testing::report_62("Ann Lee")});
        end_with_esc(pty);
    }
}

TEST(PrepscorPrinting, AQueuePrintingAnotherJobIsBusyOrNotSelectedWhenOffLine) {
    struct Case {
        bool off_line;
        // A reference, bound to the constants at the top of the file, which outlive the table. A
        // temporary string would not do here.
        const std::string& message;
    } cases[] = {{false, busy}, {true, not_selected}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.off_line ? "off line" : "busy");
        PrivateCups cups;
        cups.add_queue("zel");
        cups.hold_jobs("zel", true);
        cups.report_off_line("zel", c.off_line);
        cups.submit("zel", "another student's job\n");
        // prepscor starts after the other job has reached the printer; started earlier, it could
        // still find the queue idle and print.
        ASSERT_TRUE(cups.wait_for_captured("zel", 1)) << cups.log();
        ReportCourse course;
        PtyScreen pty(course.folder.file("prepscor"), {"prepscor"}, course.options(cups.client_env()));
        open_report(pty);
        expect_message_then_report(pty, c.message);
        cups.hold_jobs("zel", false);
        end_with_esc(pty);
        // The other job alone: a report queued behind it would make a second entry.
        EXPECT_EQ(cups.captured("zel"), std::vector<std::string>{"another student's job\n"});
    }
}

TEST(PrepscorPrinting, NoSchedulerOrOneThatNeverAnswersIsNotSelected) {
    // An empty folder, used twice: the socket path in it has no scheduler behind it, and as HOME
    // it holds no lpoptions file that could name a default printer.
    TempFolder nowhere;
    SilentScheduler silent;
    struct Case {
        const char* what;
        std::string server;
        std::vector<std::string> env;
    } cases[] = {
        {"no scheduler", nowhere.file("cups.sock"), {}},
        {"a scheduler that never answers", silent.socket(), {}},
        {"one that never answers, PRINTER set", silent.socket(), {"PRINTER=zel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCourse course;
        std::vector<std::string> env = {"CUPS_SERVER=" + c.server, "HOME=" + nowhere.path().string(), "PRINTER",
                                        "LPDEST"};
        // The case's own entries go last, so in the third case PRINTER=zel follows the bare name
        // PRINTER in the list.
        env.insert(env.end(), c.env.begin(), c.env.end());
        PtyScreen pty(course.folder.file("prepscor"), {"prepscor"}, course.options(env));
        open_report(pty);
        expect_message_then_report(pty, not_selected);
        end_with_esc(pty);
    }
}

}  // namespace
}  // namespace zel::e2e
