#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "course_files.h"
#include "course_folder.h"
#include "memory_console.h"
#include "program_run.h"
#include "question_file.h"
#include "question_record.h"
#include "question_screen.h"

namespace zel {
namespace {

using testing::CourseFolder;

// An index line: the ignored first field, then one three-character field
// per length (a 0 is written as blanks).
std::string index_line(const std::vector<int>& lengths) {
    // The first field is skipped when the starts are worked out, so its value has no effect on the
    // totals.
    std::string line = " 75";
    for (int length : lengths) {
        char field[8];
        // Three characters is the least width, not the most: a length of four digits or more would
        // push the later fields out of their columns.
        std::snprintf(field, sizeof field, "%3d", length);
        line += length == 0 ? "   " : field;
    }
    return line + "\n";
}

using testing::fatal_line;

TEST(QuestionStarts, RunningTotalsOfTheIndexLengthsStopAtTheFirstZero) {
    // The first start is 3 and each length is added to the one before: 3 + 12 = 15, 15 + 11 = 26.
    // The last record needs no length, so fourteen lengths give fifteen starts and four give five.
    // Unused places hold 0.
    struct Case {
        const char* name;
        std::vector<int> lengths;
        std::array<int, 15> starts;
    } cases[] = {
        {"fifteen records",
         {12, 11, 13, 9, 10, 12, 11, 10, 13, 12, 11, 10, 9, 12},
         {3, 15, 26, 39, 48, 58, 70, 81, 91, 104, 116, 127, 137, 146, 158}},
        {"five records, the fifth the last", {7, 8, 9, 10}, {3, 10, 18, 27, 37, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one record", {}, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(question_starts_from(index_line(c.lengths)), c.starts) << c.name;
}

TEST(QuestionStarts, HugeOrNegativeLengthsGiveNoStartOutsideTheLinesLoaded) {
    // Lengths written as one long digit string run into the following fields.
    struct Case {
        const char* name;
        std::string index;
        // The highest line a start may name. With lengths of 10 and a limit of 30 the starts are
        // 3, 13 and 23; the next would be 33 and becomes 0. In the backwards case 3 - 2 = 1 is
        // kept, but 1 - 5 is below the first line, so the table stops there and the 4 after it is
        // not used.
        int last_line;
        std::array<int, 15> starts;
    } cases[] = {
        {"the largest int twice", " 75 2147483647 2147483647\n", INT_MAX, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"twelve digits", " 75999999999999\n", INT_MAX, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"past the lines loaded", index_line({10, 10, 10}), 30, {3, 13, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"backwards", index_line({-2, -5, 4}), INT_MAX, {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(question_starts_from(c.index, c.last_line), c.starts) << c.name;
}

TEST(HeaderFields, ThreeCharacterFieldsReadLikeTheLibraryConversion) {
    // The header of the 16th question: stem 7, blocks 3 4 2 5, hint 6,
    // question 16, answer 3, choice rows 2 4 6 8, passage 7, F G H J, topic 2.
    const std::string header = "  7  3  4  2  5  6 16  3  2  4  6  8  7  1  2\n";
    struct Case {
        int offset, value;
    } cases[] = {
        {field::stem_count, 7},       {field::block_count(1), 3}, {field::block_count(2), 4},
        {field::block_count(3), 2},   {field::block_count(4), 5}, {field::hint_count, 6},
        {field::question_number, 16}, {field::correct_choice, 3}, {field::choice_row(1), 2},
        {field::choice_row(2), 4},    {field::choice_row(3), 6},  {field::choice_row(4), 8},
        {field::passage_number, 7},   {field::answer_set, 1},     {field::topic_number, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(header_field(header, c.offset), c.value) << "offset " << c.offset;
    EXPECT_EQ(answer_set_of(header), letters_fghj);
    EXPECT_EQ(std::string(test_passage_file(header_field(header, field::passage_number))), "zelv07.p1");

    // Blanks in front are skipped and reading stops at the first character that is no digit, so
    // "12x" gives 12, while "x12", blanks and an empty line give 0.
    struct Text {
        const char* line;
        int value;
    } texts[] = {{"   ", 0}, {" 12", 12}, {"12x", 12}, {" -3", -3}, {"x12", 0}, {"", 0}};
    for (const Text& t : texts) EXPECT_EQ(header_field(t.line, 0), t.value) << '"' << t.line << '"';
    // Short lines are allowed: a field that starts beyond the end counts as 0 and nothing outside
    // the string is read.
    EXPECT_EQ(header_field("  5", 10), 0);   // a field past the end of a short line
    EXPECT_EQ(answer_set_of("                                         7\n"), letters_abcd);
}

TEST(QuestionRecords, HugeCountsStopAtTheLastLineLoadedAndTheStemAtTheWindow) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    QuestionFile file;
    std::string text = index_line({}) + "free\n" + "999999999999  2  2\n";
    for (int i = 1; i <= 30; ++i) text += "stem " + std::to_string(i) + "\n";
    folder.write_dos("q.dat", text);
    load_question_file(s, file, "q.dat");
    ASSERT_EQ(file.line_count, 33);
    QuestionRecord r = read_record(file, 3, test_header_layout);
    EXPECT_EQ(r.stem.first, 4);
    EXPECT_EQ(r.stem.last, 33);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(r.block_of(c).count(), 0) << c;
    EXPECT_EQ(r.hint.count(), 0);

    // A header past the last line: every range is empty, none runs backwards.
    r = read_record(file, 40, test_header_layout);
    EXPECT_EQ(r.stem.count(), 0);
    EXPECT_EQ(r.hint.count(), 0);

    // The stem fills the question window's 11 rows and its frame stays.
    s.make_window(question_window, "", 10, 2, 22, 77, 1);
    s.open_window(question_window, 1);
    show_stem(s, file, read_record(file, 3, test_header_layout));
    EXPECT_EQ(con.text(11, 3, 7), "stem 1 ");
    EXPECT_EQ(con.text(21, 3, 7), "stem 11");
    EXPECT_EQ(con.char_at(22, 3), static_cast<char>(196));
    EXPECT_EQ(s.window_table[question_window].row, 11);   // written no further than the window

    // A choice row outside the window marks nothing.
    QuestionRecord marked = read_record(file, 3, test_header_layout);
    // Rows count from 0 inside the window, so 10 is the last valid one and 11 the first beyond it.
    // The largest int would overflow if it were added to the window's top row before being
    // checked. Choice 4, in row 10, appears on screen row 11 + 10 = 21.
    marked.choice_rows = {2147483647, -1, 11, 10};
    auto before = con.video;
    for (int c = 1; c <= 3; ++c) mark_choice(s, marked, c, "*", attr::reverse);
    EXPECT_EQ(con.video, before);
    mark_choice(s, marked, 4, "*", attr::reverse);
    EXPECT_EQ(con.char_at(21, 3), '*');
}

TEST(TestFiles, QuestionNumbersMapToFilesAndPositions) {
    // Fifteen questions go to a file and positions start at 0: question 16 opens file 2 at
    // position 0, and question 75 is position 14 of file 5. File numbers are five below the number
    // in the name.
    struct Case {
        int question, file, position;
        const char* name;
    } cases[] = {{1, 1, 0, "zelv06.dat"}, {15, 1, 14, "zelv06.dat"}, {16, 2, 0, "zelv07.dat"},
                 {21, 2, 5, "zelv07.dat"}, {75, 5, 14, "zelv10.dat"}};
    for (const Case& c : cases) {
        EXPECT_EQ(file_of_question(c.question), c.file) << c.question;
        EXPECT_EQ(position_of_question(c.question), c.position) << c.question;
        EXPECT_EQ(std::string(test_question_file(c.file)), c.name) << c.question;
    }
    // A number without a file gives a name of blanks instead of a null pointer, and opening it
    // fails like any missing file.
    EXPECT_EQ(std::string(test_question_file(0)), "        ");
    EXPECT_EQ(std::string(test_passage_file(10)), "zelv10.p1");
    EXPECT_EQ(std::string(test_passage_file(3)), "         ");   // names no file
    EXPECT_EQ(std::string(test_passage_file(0)), "        ");
}

TEST(LoadQuestionFile, LinesKeepTheirNewlineAndLongOnesContinueInTheNextSlot) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    QuestionFile file;
    std::string text = index_line({4}) + "free line\n" + "  3\n" + std::string(80, 'x') + "\nb\nc\n" +
                       "  1\nlast line without newline";
    folder.write_dos("q.dat", text);
    load_question_file(s, file, "q.dat");
    EXPECT_EQ(file.line(2), "free line\n");
    EXPECT_EQ(file.line(4), std::string(74, 'x'));
    EXPECT_EQ(file.line(5), std::string(6, 'x') + "\n");
    EXPECT_EQ(file.line(9), "last line without newline");
    EXPECT_EQ(file.line_count, 9);
    // The split line makes the first record one slot longer than its
    // index length says: the start table follows the index, not the text.
    EXPECT_EQ(file.question_starts[0], 3);
    EXPECT_EQ(file.question_starts[1], 7);
    EXPECT_EQ(file.question_starts[2], 0);

    // A second, shorter file replaces everything the first one left.
    folder.write_dos("r.dat", index_line({}) + "\n  0\n");
    // The same buffer is used again. This file has three lines, so slot 4, full of "x" after the
    // first load, must now be empty, and the old second start must be gone.
    load_question_file(s, file, "r.dat");
    EXPECT_EQ(file.line(4), "");
    EXPECT_EQ(file.question_starts[1], 0);
}

TEST(LoadQuestionFile, AFileThatDoesNotFitItsBufferIsRefusedByName) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    // The count includes the index line, which is why the loop begins at 2.
    auto write_lines = [&](const char* name, int count) {
        std::string text = index_line({});
        for (int i = 2; i <= count; ++i) text += "line\n";
        folder.write_dos(name, text);
    };
    // Both capacities are tried at their last permitted line count and at one more. An empty error
    // text means that the load came to its end.
    struct Case {
        int capacity, lines;
        const char* error;
    } cases[] = {
        {test_question_capacity, 397, ""},
        {test_question_capacity, 398, "ERROR : I/O error READ_FILE big.dat: more than 397 lines"},
        {skill_question_capacity, 323, ""},
        {skill_question_capacity, 324, "ERROR : I/O error READ_FILE big.dat: more than 323 lines"},
    };
    for (const Case& c : cases) {
        write_lines("big.dat", c.lines);
        QuestionFile file(c.capacity);
        EXPECT_EQ(fatal_line([&] { load_question_file(s, file, "big.dat"); }), c.error)
            << c.capacity << " / " << c.lines;
        if (*c.error == '\0') {
            // At the limit the final line must be in its slot, not merely be accepted.
            EXPECT_EQ(file.line(c.lines), "line\n");
        }
    }
}

TEST(LoadQuestionFile, AMissingFileEndsTheProgramWithReadFile) {
    CourseFolder folder;
    MemoryConsole con;
    Screen s(con);
    QuestionFile file;
    EXPECT_EQ(fatal_line([&] { load_question_file(s, file, "zelv06.dat"); }),
              "ERROR : can't open file READ_FILE");
    // File number 0 gives a name of blanks, which must end in the same message as a real name that
    // is missing.
    EXPECT_EQ(fatal_line([&] { load_question_file(s, file, test_question_file(0)); }),
              "ERROR : can't open file READ_FILE");
}

}  // namespace
}  // namespace zel
