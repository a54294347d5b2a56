/*
 * Checks the text form of a score record in both directions: format_scores and parse_scores work
 * on strings, while write_scores and read_scores go through se_zel.dat. The text holds the name,
 * the time left twice, the status, the spare number and one digit per answer, in that order. Tests
 * that touch the disk build a CourseFolder first, because the score calls take no path and the
 * file is expected in that folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "course_files.h"
#include "course_folder.h"
#include "dos_file.h"
#include "memory_console.h"
#include "program_run.h"
#include "score_file.h"

namespace zel {
namespace {

using testing::CourseFolder;

using testing::fatal_line;

TEST(ScoreFile, AResetRecordIsWrittenWithTheExactBytes) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    write_scores(s, reset_record("Ann"), 75);
    // The file has CR LF line ends and no line end after the answers, although the record itself
    // keeps the name as "Ann\n".
    EXPECT_EQ(folder.read("se_zel.dat"), "Ann\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0'));
    ScoreRecord r = read_scores(s);
    EXPECT_EQ(r.name, "Ann\n");
    EXPECT_EQ(r.time_left, 2700);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.spare, 99);
    for (int i = 0; i < 75; ++i) EXPECT_EQ(r.answers[i], 0);
}

TEST(ScoreFile, NumbersArePaddedAndOnlyTheFirstDigitOfEachCodeIsWritten) {
    ScoreRecord r = reset_record("x");
    r.time_left = 59;
    r.spare = 5;
    r.status = 1;
    r.answers[0] = 3;
    r.answers[1] = 9;
    r.answers[2] = 12;   // not a code the programs store: its first digit goes out
    // The time is padded to four digits and spare to two, while the status is not padded. Answers
    // 3, 9 and 12 give "391", so every answer takes one column and later ones keep their place.
    EXPECT_EQ(format_scores(r, 75), "x\n0059\n0059\n1\n05\n391" + std::string(72, '0'));
    EXPECT_EQ(format_scores(r, 85).size(), std::string("x\n0059\n0059\n1\n05\n").size() + 85);
}

TEST(ScoreFile, NumbersOfAnyWidthAreWrittenWhole) {
    ScoreRecord r = reset_record("x");
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value has no
    // plain literal.
    r.time_left = -2147483647 - 1;
    r.status = 1234567890;
    r.spare = 1234567890;
    EXPECT_EQ(format_scores(r, 0), "x\n-2147483648\n-2147483648\n1234567890\n1234567890\n");
}

// Where the two time lines differ, the second counts: 1234 then 0800 reads as 800. Answers beyond
// the end of a short line read as 0.
TEST(ScoreFile, ReadingAcceptsEveryShapeTheWritersAndEditorsLeave) {
    struct Case {
        const char* name;
        std::string bytes;
        int time_left, status, a0, a74, a75;
    } cases[] = {
        {"dos", "Bo\r\n1234\r\n0800\r\n4\r\n99\r\n1" + std::string(73, '0') + "2", 800, 4, 1, 2, 0},
        {"lf only", "Bo\n1234\n0800\n4\n99\n1" + std::string(73, '0') + "2", 800, 4, 1, 2, 0},
        {"trailing line end", "Bo\r\n0800\r\n0800\r\n4\r\n99\r\n1" + std::string(73, '0') + "2\r\n", 800, 4, 1, 2, 0},
        {"85 answers", "Bo\r\n0800\r\n0800\r\n8\r\n99\r\n1" + std::string(73, '0') + "2" + std::string(10, '0'), 800, 8, 1, 2, 0},
        {"short answer line", "Bo\r\n0800\r\n0800\r\n1\r\n99\r\n94", 800, 1, 9, 0, 0},
        {"no answer line", "Bo\r\n0800\r\n0800\r\n1\r\n99", 800, 1, 0, 0, 0},
        {"letters count as 0", "Bo\r\n0800\r\n0800\r\n1\r\n99\r\nx" + std::string(74, '3'), 800, 1, 0, 3, 0},
    };
    for (const Case& c : cases) {
        ScoreRecord r = parse_scores(from_dos_text(c.bytes));
        EXPECT_EQ(r.name, "Bo\n") << c.name;
        EXPECT_EQ(r.time_left, c.time_left) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.spare, 99) << c.name;
        EXPECT_EQ(r.answers[0], c.a0) << c.name;
        EXPECT_EQ(r.answers[74], c.a74) << c.name;
        EXPECT_EQ(r.answers[75], c.a75) << c.name;
    }
}

// Parsing stops at "xx", so status and the spare after it come from `before`, while the time read
// ahead of it is kept.
TEST(ScoreFile, MissingNumbersKeepTheirEarlierValues) {
    ScoreRecord before;
    before.status = 6;
    before.spare = 42;
    ScoreRecord r = parse_scores("Al\n0100\n0100\nxx\n", before);
    EXPECT_EQ(r.time_left, 100);
    EXPECT_EQ(r.status, 6);
    EXPECT_EQ(r.spare, 42);
}

// A name holds at most 23 characters, line end included, so 30 letters leave no room for "\n" and
// format_scores has to add it.
TEST(ScoreFile, ALongNameLineIsCutAndWrittenBackWithItsLineEnd) {
    ScoreRecord r = parse_scores(std::string(30, 'n') + "\n0100\n0100\n1\n99\n");
    EXPECT_EQ(r.name, std::string(23, 'n'));
    // The rest of the name line is not a number: the values stay unread.
    std::string text = format_scores(r, 75);
    EXPECT_EQ(text.substr(0, 24), std::string(23, 'n') + "\n");
}

// Values outside -32768 to 32767 go to the nearer limit, even 99999999999, which is too big for an
// int as well. The sign counts towards the padded width, so -5 becomes "-005".
TEST(ScoreFile, TheTimeLeftReadsWithinSixteenBits) {
    struct Case {
        const char* line;
        int time_left;
        const char* written;
    } cases[] = {{"40000", 32767, "32767\n32767\n"},
                 {"99999999999", 32767, "32767\n32767\n"},
                 {"-40000", -32768, "-32768\n-32768\n"},
                 {"-5", -5, "-005\n-005\n"}};
    for (const Case& c : cases) {
        ScoreRecord r = parse_scores(std::string("Ann\n0100\n") + c.line + "\n1\n99\n");
        EXPECT_EQ(r.time_left, c.time_left) << c.line;
        // Skips the four characters of "Ann\n" to compare both time lines.
        EXPECT_EQ(format_scores(r, 75).substr(4, std::strlen(c.written)), c.written) << c.line;
    }
}

TEST(ScoreFile, MissingEmptyAndUnwritableFilesEndTheProgram) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    EXPECT_EQ(fatal_line([&] { read_scores(s); }), "ERROR : can't open file READ_SCORES");
    folder.write("se_zel.dat", "");
    EXPECT_EQ(fatal_line([&] { read_scores(s); }), "ERROR : I/O error READ_SCORES");
    std::filesystem::remove(folder.path() / "se_zel.dat");
    // A folder under the file's name makes the write fail even for a user whom file permissions do
    // not stop.
    std::filesystem::create_directory(folder.path() / "se_zel.dat");   // cannot be replaced
    EXPECT_NE(fatal_line([&] { write_scores(s, reset_record("a"), 75); }).find("WRITE_SCORES"), std::string::npos);
}

}  // namespace
}  // namespace zel
