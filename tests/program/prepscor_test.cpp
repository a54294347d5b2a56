/*
 * Runs prepscor_main on a memory console with a small course folder and checks what it shows and
 * prints. ReportCourse writes the help, key and score files; the queued keys then take the program
 * from help page 0, by way of page 1 if F9 is pressed, to the report, where F9 prints and Esc
 * ends. ReportCourse must exist before the run, because the files are read before the first key.
 * With no keys left the run stops, and the last screen is compared with one built cell by cell in
 * expected_report_screen().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "course_folder.h"
#include "memory_console.h"
#include "program_run.h"
#include "score_fixture.h"
#include "score_report.h"
#include "screen.h"

namespace zel {
namespace {

using testing::CourseFolder;
using testing::run_program;
using testing::shows;

// Page 0 is lines 2-3 of the help file, page 1 lines 4-5.
const std::string help_text = "  2  4" + std::string(21, ' ') + "  3  5\n"
                              "INSTRUCTIONS LINE\n"
                              "Press Space for the report\n"
                              "GROUPING LINE\n"
                              "Press Space to go back\n";

struct ReportCourse {
    CourseFolder folder;
    explicit ReportCourse(const std::string& name = "Ann Lee") {
        folder.write_dos("prepscor.hlp", help_text);
        folder.write_dos("ze_zel.dat", testing::key_file());
        folder.write("se_zel.dat", testing::finished_score_file(name));
    }
};

testing::RunResult run_prepscor(MemoryConsole& con) {
    return run_program([&] { prepscor_main(con, 0, nullptr); });
}

// The report screen of answers_62 for "Ann Lee", row by row.
std::string expected_report_screen() {
    std::vector<std::string> rows(25, std::string(80, ' '));
    // The line characters are code page 437 codes above 127, so they are cast to char to compare
    // equal with the screen's bytes.
    const char vertical = static_cast<char>(179), horizontal = static_cast<char>(196);
    // A corner, 77 line pieces, a corner and a blank make the 80 columns; the frame's right edge
    // is column 78, as in the loop below.
    rows[0] = static_cast<char>(218) + std::string(77, horizontal) + static_cast<char>(191) + " ";
    rows[24] = static_cast<char>(192) + std::string(77, horizontal) + static_cast<char>(217) + " ";
    for (int r = 1; r < 24; ++r) rows[r][0] = rows[r][78] = vertical;
    // Overwrites in place, so the row keeps its 80 characters as long as the text ends within it.
    // The frame must be drawn first, because the title goes over its top edge.
    auto put = [&](int row, int col, const std::string& text) { rows[row].replace(col, text.size(), text); };
    put(0, 22, " ZEL ENGLISH - [Score & Analysis] ");
    put(1, 2, "STUDENT:  Ann Lee");
    put(3, 12, "Total Questions     =   75");
    put(4, 12, "Questions Correct   =   62");
    put(5, 12, "Questions Incorrect =   13");
    // 62 / 75 = 82.67 percent, rounded to one decimal; 62 and 13 add up to the 75 questions.
    put(6, 12, "Percent Correct     =   82.7");
    put(8, 1, "     TOPIC                        QUESTIONS   CORRECT   PERCENT  ");
    // The topics are sums of the items below: Usage / Mechanics is Punctuation, Grammar / Usage
    // and Sentence Structure, 15 + 15 + 10 = 40 questions with 15 + 10 + 5 = 30 right; Rhetorical
    // Skills is the other three, 35 with 32 right.
    put(9, 1, "  Usage / Mechanics                   40        30       75.0     ");
    put(10, 1, "  Rhetorical Skills                   35        32       91.4     ");
    put(12, 1, "     ITEM                        QUESTIONS   CORRECT   PERCENT  ");
    put(13, 1, "  Punctuation                         15        15      100.0     ");
    put(14, 1, "  Grammar / Usage                     15        10       66.7     ");
    put(15, 1, "  Sentence Structure                  10         5       50.0     ");
    put(16, 1, "  Strategy                            12        12      100.0     ");
    put(17, 1, "  Organization                        12        11       91.7     ");
    put(18, 1, "  Style                               11         9       81.8     ");
    put(23, 1, "<ESC> EXIT :  <F9> PRINT  ");
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// Where the printer window's texts stand on the screen.
constexpr int notice_row = 21, notice_col = 33;
constexpr int message_row = 21, message_col = 28;

// Notes what stood where the printing notice goes whenever the printer was asked.
struct WatchedConsole : MemoryConsole {
    std::vector<std::string> notices_at_check;
    // Takes its note at the moment the program asks for the state, because the notice is gone from
    // the final screen. An empty entry stands for a check made without the green notice, so the
    // list has one entry for each check.
    PrinterState printer_state() override {
        PrinterState state = MemoryConsole::printer_state();
        bool green = attr_at(notice_row, notice_col) == attr::light_green;
        notices_at_check.push_back(green ? text(notice_row, notice_col, 15) : "");
        return state;
    }
};

// Page 0 goes to page 1 on F9 and to the report on Space; page 1 goes back to page 0 on Space. F9
// on page 1 is among the ignored keys, so it does not switch back.
TEST(ScoreReport, InstructionsFirstWithTheSecondPageOnF9) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        const char* shown;        // at the top of the help window (row 2, column 2)
        const char* not_shown;
    } cases[] = {
        {"page 0 at start", {}, "INSTRUCTIONS LINE", "GROUPING LINE"},
        {"F9: page 1", {key::f9}, "GROUPING LINE", "INSTRUCTIONS LINE"},
        {"page 1 ignores other keys", {key::f9, key::esc, key::f9, key::enter}, "GROUPING LINE", "INSTRUCTIONS LINE"},
        {"Space: page 0 again", {key::f9, key::space}, "INSTRUCTIONS LINE", "GROUPING LINE"},
        {"page 0 ignores other keys", {key::esc, key::enter, key::f1, key_for_char('a')}, "INSTRUCTIONS LINE",
         "STUDENT:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCourse course;
        MemoryConsole con;
        for (int k : c.keys) con.keys({k});
        EXPECT_FALSE(run_prepscor(con).exited);
        EXPECT_TRUE(shows(con, 2, 2, c.shown)) << con.screen_text();
        EXPECT_EQ(con.screen_text().find(c.not_shown), std::string::npos) << con.screen_text();
        EXPECT_EQ(con.char_at(1, 1), static_cast<char>(218));   // the help window's frame
        EXPECT_EQ(con.char_at(23, 77), static_cast<char>(217));
    }
}

TEST(ScoreReport, TheReportForOneScore) {
    ReportCourse course;
    MemoryConsole con;
    con.keys({key::f9, key::space, key::space});
    EXPECT_FALSE(run_prepscor(con).exited);
    EXPECT_EQ(con.screen_text(), expected_report_screen());
    struct Cell {
        int row, col, attribute;
    } cells[] = {
        {1, 2, attr::normal},  {1, 12, attr::cyan},  {3, 12, attr::normal}, {3, 36, attr::cyan},
        {4, 36, attr::cyan},   {6, 36, attr::cyan},  {8, 6, attr::normal},  {9, 3, attr::cyan},
        {10, 60, attr::cyan},  {12, 6, attr::normal}, {18, 3, attr::cyan},  {23, 1, attr::normal},
    };
    // Headings and labels are normal, values and row names cyan. Cell (3, 36), for example, is the
    // 7 of "75", 24 columns after the label's start at 12.
    for (const Cell& c : cells) EXPECT_EQ(con.attr_at(c.row, c.col), c.attribute) << c.row << ", " << c.col;
    EXPECT_EQ(con.printer_checks, 0);
}

// A name is data: "@" is shown as typed, and the labels after it keep their look.
TEST(ScoreReport, ANameWithMarkupCharactersIsShownAsTyped) {
    ReportCourse course("Kim@Home");
    MemoryConsole con;
    con.keys({key::space});
    EXPECT_FALSE(run_prepscor(con).exited);
    EXPECT_TRUE(shows(con, 1, 2, "STUDENT:  Kim@Home"));
    // The name starts in column 12, so 15 is the "@" itself. If it were taken as markup, the
    // colours of the labels after it could change, which the next checks look at.
    EXPECT_EQ(con.attr_at(1, 15), attr::cyan);
    EXPECT_EQ(con.attr_at(3, 12), attr::normal);
    EXPECT_EQ(con.attr_at(8, 6), attr::normal);
}

TEST(ScoreReport, F9PrintsTheWholeReportEveryTimeAndGivesTheScreenBack) {
    const std::string name = "Alexandra Montgomery-B";   // 22 characters
    for (int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        ReportCourse course(name);
        WatchedConsole con;
        con.keys({key::space});
        EXPECT_FALSE(run_prepscor(con).exited);
        const std::string report_screen = con.screen_text();
        EXPECT_TRUE(shows(con, 1, 12, name));

        ReportCourse again(name);
        WatchedConsole printing;
        printing.keys({key::space});
        for (int i = 0; i < presses; ++i) printing.keys({key::f9});
        EXPECT_FALSE(run_prepscor(printing).exited);
        // With round brackets the vector holds that many copies of the same report, so two presses
        // must give two whole and equal printouts.
        EXPECT_EQ(printing.printed, std::vector<std::string>(presses, testing::report_62(name)));
        EXPECT_EQ(printing.printed_titles, std::vector<std::string>(presses, "ZEL ENGLISH - Score & Analysis - " + name));
        EXPECT_EQ(printing.notices_at_check, std::vector<std::string>(presses, "P R I N T I N G"));
        EXPECT_EQ(printing.screen_text(), report_screen);
    }
}

// The third case has a printer that says ready and then refuses the job, so the failure shows only
// when printing; it gets the same message as a printer not selected. In all three, Space leads
// back to the report.
TEST(ScoreReport, APrinterThatIsNotReadyGetsItsMessageAndNothingIsPrinted) {
    struct Case {
        const char* what;
        PrinterState state;
        bool refuses_job;
        const char* message;
    } cases[] = {
        {"busy", PrinterState::busy, false, "     PRINTER BUSY"},
        {"not selected", PrinterState::not_selected, false, " PRINTER NOT SELECTED"},
        {"job refused after the check", PrinterState::ready, true, " PRINTER NOT SELECTED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCourse course;
        MemoryConsole con;
        con.printer = c.state;
        con.printer_refuses_jobs = c.refuses_job;
        // Esc and Enter do not leave the message: only Space does.
        con.keys({key::space, key::f9, key::esc, key::enter});
        EXPECT_FALSE(run_prepscor(con).exited);
        const std::string message = c.message;
        EXPECT_EQ(con.text(message_row, message_col, static_cast<int>(message.size())), message);
        EXPECT_EQ(con.attr_at(message_row, message_col + 2), attr::red);
        EXPECT_TRUE(shows(con, message_row + 1, message_col, "<Space Bar to Continue>"));
        EXPECT_EQ(con.attr_at(message_row + 1, message_col), attr::red);
        EXPECT_EQ(con.screen_text().find("P R I N T I N G"), std::string::npos);
        EXPECT_TRUE(con.printed.empty());

        ReportCourse after;
        MemoryConsole back;
        back.printer = c.state;
        back.printer_refuses_jobs = c.refuses_job;
        // Esc is swallowed by the message and the last Space takes it down, so what is left must
        // be the whole report, frame included.
        back.keys({key::space, key::f9, key::esc, key::space});
        EXPECT_FALSE(run_prepscor(back).exited);
        EXPECT_EQ(back.screen_text(), expected_report_screen());
        EXPECT_TRUE(back.printed.empty());
    }
}

TEST(ScoreReport, NotSelectedFirstThenReadyPrintsOnce) {
    ReportCourse course;
    MemoryConsole con;
    // The states are handed out one per check: the first F9 meets a printer not selected, the
    // second a ready one.
    con.printer_states({PrinterState::not_selected, PrinterState::ready});
    con.keys({key::space, key::f9, key::space, key::f9});
    EXPECT_FALSE(run_prepscor(con).exited);
    EXPECT_EQ(con.printer_checks, 2);
    EXPECT_EQ(con.printed, std::vector<std::string>{testing::report_62("Ann Lee")});
    EXPECT_EQ(con.screen_text(), expected_report_screen());
}

TEST(ScoreReport, EscEndsAtOnceAndTouchesNothing) {
    ReportCourse course;
    const std::string scores = course.folder.read("se_zel.dat");
    MemoryConsole con;
    // The four keys after Space do nothing on the report. F9 stands behind Esc to show that no
    // further key is read: it is the 1 key left.
    con.keys({key::space, key_for_char('a'), key::enter, key::f1, key::up, key::esc, key::f9});
    testing::RunResult r = run_prepscor(con);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 157);
    EXPECT_EQ(con.keys_left(), 1u);
    EXPECT_EQ(con.screen_text(), expected_report_screen());   // no window taken down
    EXPECT_EQ(course.folder.read("se_zel.dat"), scores);
    EXPECT_EQ(con.printer_checks, 0);
}

TEST(ScoreReport, MissingOrFaultyFilesEndWithTheirFatalError) {
    struct Case {
        const char* what;
        const char* file;
        const char* contents;   // nullptr: the file is removed
        std::string key_file;
        // The key file has no label of its own: its errors also carry READ_SCORES.
        const char* line;
    } cases[] = {
        {"no help file", "prepscor.hlp", nullptr, "", "ERROR : can't open file HELP_FILE"},
        {"no score file", "se_zel.dat", nullptr, "", "ERROR : can't open file READ_SCORES"},
        {"empty score file", "se_zel.dat", "", "", "ERROR : I/O error READ_SCORES"},
        {"no key file", "ze_zel.dat", nullptr, "", "ERROR : can't open file READ_SCORES"},
        {"empty key file", "ze_zel.dat", "", "", "ERROR : I/O error READ_SCORES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCourse course;
        if (c.contents == nullptr) {
            course.folder.remove(c.file);
        } else {
            course.folder.write_dos(c.file, c.key_file.empty() ? c.contents : c.key_file);
        }
        MemoryConsole con;
        con.keys({key::space, key::f9});
        testing::RunResult r = run_prepscor(con);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.status, 99);
        EXPECT_EQ(testing::first_line(r.after_exit_text), c.line);
        EXPECT_TRUE(shows(con, 22, 0, c.line));
        // Neither key was taken, so the files are read before the first page waits for input.
        EXPECT_EQ(con.keys_left(), 2u);
    }
}

// A key file that ends early, or holds digits outside the key's or the
// items' range, is read as it stands: the report is shown, scored with the
// values it has (the missing ones 0; a key of 0 matches a question never
// shown, a skipped question is never right; an item outside 1..6 belongs to
// no row).
TEST(ScoreReport, AShortOrOddKeyFileIsScoredAsItStands) {
    std::string nine_keys(testing::fixture_key.size(), '9');
    std::string item_7 = testing::fixture_items;
    // Question 1 gets an item outside 1..6. It belongs to no item row but still counts in the
    // total, hence 75 right.
    item_7[0] = '7';
    struct Case {
        const char* what;
        std::string key_file;
        std::string answers;
        // The first case gives 1 + 71 = 72: question 1, and questions 5 to 75, where a 0 answer
        // equals a missing key. With keys of 9 the answers match too, but 9 means skipped, so none
        // is right.
        const char* correct;
    } cases[] = {
        // Questions 1 right, 2 wrong, 3 and 4 never shown against keys 3 and
        // 4, 5..75 never shown against the missing keys.
        {"four digits", "KEY\r\n1234", "13" + std::string(73, '0'), "Questions Correct   =   72"},
        {"keys of 9", testing::key_file(nine_keys, testing::fixture_items), std::string(75, '9'),
         "Questions Correct   =    0"},
        {"an item 7", testing::key_file(testing::fixture_key, item_7), testing::fixture_key,
         "Questions Correct   =   75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportCourse course;
        course.folder.write("ze_zel.dat", c.key_file);
        course.folder.write("se_zel.dat", "Ann Lee\r\n0000\r\n0000\r\n4\r\n99\r\n" + c.answers);
        MemoryConsole con;
        con.keys({key::space});
        testing::RunResult r = run_prepscor(con);
        // Running out of keys is fine here; what fails is the fatal status 99.
        EXPECT_FALSE(r.exited && r.status == 99) << testing::first_line(r.after_exit_text);
        EXPECT_TRUE(shows(con, 4, 12, c.correct)) << con.text(4, 0, 80);
    }
}

}  // namespace
}  // namespace zel
