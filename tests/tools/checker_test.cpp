// The checker: a correct course folder passes; each broken copy of it is
// caught with the file, the line and the rule it breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "check.h"
#include "compile.h"
#include "course_fixture.h"
#include "logo.h"
#include "text.h"

namespace zel::tools {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Prints the findings into a string so that a failed expectation shows what the checker did
// report.
std::string dump(const Findings& f) {
    std::ostringstream s;
    f.print(s);
    return s.str();
}

// ---- editing helpers on a test question file ----

// Header line (1-based) of the record at `pos`, from the index line.
int record_start(const Lines& lines, int pos) {
    int running = 3;
    for (int j = 0; j < pos; ++j) running += read_field(lines[0], 3 + 3 * static_cast<std::size_t>(j)).value;
    return running;
}

// Offsets count from 0, as in read_field. Three characters are replaced where they stand, so the
// fields after this one keep their columns.
void set_field(std::string& line, int offset, int value) {
    line.replace(static_cast<std::size_t>(offset), 3, field3(value));
}

// Adds `count` lines of `text` at the end of part `part` of the record whose
// header is line L (0 stem, 1..4 explanation blocks, 5 hint; in the one-block
// layouts 1 the explanation, 2 prepsk2's hint), or removes lines when count
// is negative, and keeps the counts and the index right.
void resize_part(Lines& lines, int L, int part, int count, const std::string& text = "filler",
                 const QuestionLayout& layout = test_layout()) {
    // h refers into `lines`, so the header must be updated before the insert or erase below, which
    // can move the strings and leave the reference dangling.
    std::string& h = lines[static_cast<std::size_t>(L - 1)];
    // Adding up the counts gives the 1-based number of the part's last line, which is also the
    // 0-based index of the line after it. With L = 3, part 0 and a stem of 4 lines, end is 7 and
    // lines.begin() + 7 is the first line of block 1. That is where new lines go, and removal
    // works backwards from there.
    int end = L;  // last line of the part (1-based)
    for (int p = 0; p <= part; ++p) end += read_field(h, static_cast<std::size_t>(3 * p)).value;
    int old = read_field(h, static_cast<std::size_t>(3 * part)).value;
    set_field(h, 3 * part, old + count);
    if (count > 0)
        lines.insert(lines.begin() + end, static_cast<std::size_t>(count), text);
    else
        lines.erase(lines.begin() + end + count, lines.begin() + end);
    // The record has changed length, so the index must be computed again; otherwise record_start
    // would miss the records behind it and the checker would report the index rather than the rule
    // under test.
    testing::reindex(lines, layout);
}

// One way to break a good course. `edit` damages a copy of the folder, and the other fields
// describe the error that must follow. `file` is compared with the bare file name, and `message`
// need only occur somewhere in the finding's text.
struct Case {
    const char* name;
    std::function<void(const fs::path&)> edit;
    const char* file;  // file named by the finding
    int line;          // its line, 0 = not looked at
    const char* message;
};

// Whether the file ended in a newline is remembered and restored, so that the edit made by `fn`
// stays the one difference from the good file.
void edit_lines(const fs::path& file, const std::function<void(Lines&)>& fn) {
    bool final_newline = true;
    Lines lines = testing::read_lines(file, &final_newline);
    fn(lines);
    testing::write_lines(file, lines, final_newline);
}

// The course is compiled once for the suite into root_/good, and the tests that change files work
// on copies of it. Nothing may write into "good" itself after the setup, or later tests would
// start from a damaged course.
class Checker : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = testing::temp_folder("checker");
        testing::write_course_source(root_ / "src");
        Findings f;
        compile_course((root_ / "src").string(), (root_ / "good").string(), f);
        // Compile errors are reported here, with their findings, because a faulty source course
        // would otherwise show up as puzzling failures in the tests that follow.
        ASSERT_EQ(f.errors(), 0) << dump(f);
        // The logo comes from drawing code, not from the course source, so it is added to the
        // compiled folder separately.
        auto pic = pack_cga(draw_logo());
        testing::write_bytes(root_ / "good" / "zellogo.pic", std::string(pic.begin(), pic.end()));
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // A folder left under this name is removed first, because fs::copy with default options fails
    // on files that already exist. With those options it takes the files directly in "good" and
    // does not descend into subfolders.
    static fs::path copy_of_good(const std::string& name) {
        fs::path dir = root_ / name;
        fs::remove_all(dir);
        fs::copy(root_ / "good", dir);
        return dir;
    }
    // Each case on a copy of the good folder: the checker reports the
    // error it makes, in the file and on the line the case names.
    template <std::size_t N>
    static void expect_each_reported(const Case (&cases)[N], const std::string& name) {
        // The counter gives each case its own folder, such as case0 and case1, so no edit can be
        // seen by another case.
        int n = 0;
        for (const Case& c : cases) {
            fs::path dir = copy_of_good(name + std::to_string(n++));
            c.edit(dir);
            Findings f;
            check_course(dir.string(), f);
            bool found = false;
            // One matching error is enough. Further findings are allowed, because a single edit
            // can break several rules at once: a file cut to 14 records may have a bad index as
            // well. Warnings don't count as a match.
            for (const Finding& x : f.items())
                if (!x.warning && fs::path(x.file).filename() == c.file &&
                    (c.line == 0 || x.line == c.line) && x.message.find(c.message) != std::string::npos)
                    found = true;
            // EXPECT rather than ASSERT lets the remaining cases run after a failure, so one run
            // names each case that was missed.
            EXPECT_TRUE(found) << c.name << ": expected " << c.file << ":" << c.line << ": "
                               << c.message << "\n" << dump(f);
            fs::remove_all(dir);
        }
    }
    static fs::path root_;
};
fs::path Checker::root_;

// Warnings are counted here too. With the good folder giving no findings at all, whatever the
// other tests see must come from their own edits.
TEST_F(Checker, CompiledFixturePasses) {
    Findings f;
    check_course((root_ / "good").string(), f);
    EXPECT_EQ(f.items().size(), 0u) << dump(f);
}

TEST_F(Checker, EachBrokenFileIsReported) {
    auto dat = [](const fs::path& d) { return d / "zelv06.dat"; };
    const Case cases[] = {
        // ---- question files
        {"line longer than the loader reads",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { l[4] += std::string(80, 'x'); }); },
         "zelv06.dat", 5, "the loader splits it"},
        {"index line against the record lengths",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { set_field(l[0], 9, 99); }); },
         "zelv06.dat", 1, "index field 3 (column 9) is 99"},
        {"index field after the last record not zero",
         [&](const fs::path& d) {
             edit_lines(dat(d), [](Lines& l) {
                 int L = record_start(l, 14);
                 // Line L is the header of the fifteenth record, so keeping L - 1 lines drops
                 // exactly that record.
                 l.resize(static_cast<std::size_t>(L - 1));
                 testing::reindex(l);
                 // Offset 42 is index field 14. With 14 records left it belongs to the last one,
                 // which has no next header to lead to, so it has to be 0 or blank. It is set
                 // after reindex, which would otherwise overwrite the 20.
                 set_field(l[0], 3 + 3 * 13, 20);
             });
         },
         "zelv06.dat", 1, "must be 0 or blank"},
        {"fourteen records", [&](const fs::path& d) {
             edit_lines(dat(d), [](Lines& l) {
                 l.resize(static_cast<std::size_t>(record_start(l, 14) - 1));
                 testing::reindex(l);
             });
         },
         "zelv06.dat", 0, "holds 14 question records (15 expected)"},
        {"more than 397 lines",
         [&](const fs::path& d) {
             edit_lines(dat(d), [](Lines& l) { resize_part(l, record_start(l, 14), 5, 400, "x"); });
         },
         "zelv06.dat", 398, "at most 397"},
        {"questions out of order",
         [&](const fs::path& d) {
             // Offset 18 of a test header is the question number. The second record now claims to
             // be question 3, which breaks the unbroken count from the first record on.
             edit_lines(dat(d), [](Lines& l) { set_field(l[static_cast<std::size_t>(record_start(l, 1) - 1)], 18, 3); });
         },
         "zelv06.dat", 0, "question_number is 3 where question 2 belongs"},
        {"header field out of range",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { set_field(l[2], 21, 5); }); },
         "zelv06.dat", 3, "correct_choice 5 out of range"},
        {"header field not a number",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { l[2].replace(42, 3, "  x"); }); },
         "zelv06.dat", 3, "not a number"},
        {"choice row where no choice begins",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { l[5] = "   not a choice label"; }); },
         "zelv06.dat", 6, "does not begin with the choice letter C"},
        {"stem taller than the question window",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { resize_part(l, 3, 0, 8); }); },
         "zelv06.dat", 3, "stem of 12 lines (the question window shows 11)"},
        {"two blocks too tall for the explanation mode",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { resize_part(l, 3, 1, 18); }); },
         "zelv06.dat", 3, "e(c) + e(g) + 2 <= 21"},
        {"block too tall for the tutorial",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { resize_part(l, 3, 3, 21); }); },
         "zelv06.dat", 3, "the explanation window holds 20"},
        {"explanation wider than its window",
         [&](const fs::path& d) {
             edit_lines(dat(d), [](Lines& l) { l[static_cast<std::size_t>(3 + 4)] = std::string(43, 'w'); });
         },
         "zelv06.dat", 8, "43 columns wide (at most 42"},
        {"hint too tall", [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { resize_part(l, 3, 5, 20); }); },
         "zelv06.dat", 3, "the hint window holds 20"},
        {"empty explanation block",
         [&](const fs::path& d) {
             // Offset 12 holds the line count of block 4. Passing its negative removes the whole
             // block and leaves a count of 0, so the header still agrees with the lines.
             edit_lines(dat(d), [](Lines& l) { resize_part(l, 3, 4, -read_field(l[2], 12).value); });
         },
         "zelv06.dat", 3, "explanation 4 is empty"},
        {"reverse video left open in a record",
         [&](const fs::path& d) { edit_lines(dat(d), [](Lines& l) { l[7] += " {"; }); },
         "zelv06.dat", 8, "left open"},
        // ---- passages
        {"line 1 count against the real lines",
         [](const fs::path& d) { edit_lines(d / "zelv07.p1", [](Lines& l) { l[0].replace(0, 2, "99"); }); },
         "zelv07.p1", 1, "line 1 says 99 lines"},
        {"passage over 78 lines",
         [](const fs::path& d) {
             edit_lines(d / "zelv07.p1", [](Lines& l) {
                 l.insert(l.end(), 70, "more");
                 l[0] = std::to_string(l.size() - 1) + l[0].substr(l[0].find(' '));
             });
         },
         "zelv07.p1", 0, "at most 78"},
        {"passage line longer than the loader reads",
         [](const fs::path& d) { edit_lines(d / "zelv07.p1", [](Lines& l) { l[2] += std::string(20, 'x'); }); },
         "zelv07.p1", 3, "the loader splits it"},
        {"reverse video crossing a passage line",
         [](const fs::path& d) {
             edit_lines(d / "zelv07.p1", [](Lines& l) {
                 l[2] += " {x";
                 l[3] = "y} " + l[3];
             });
         },
         "zelv07.p1", 3, "left open"},
        // ---- help files
        {"help file over 49 lines",
         [](const fs::path& d) { edit_lines(d / "zel_e.hlp", [](Lines& l) { l.insert(l.end(), 50, "x"); }); },
         "zel_e.hlp", 50, "never read"},
        {"help page taller than the menu's window",
         [](const fs::path& d) {
             edit_lines(d / "menu1.hlp", [](Lines& l) {
                 // The extra rows and the index field at offset 27 are changed together, so that
                 // the help page itself grows past the window and not just the file behind it.
                 l.insert(l.end(), 20, "row");
                 set_field(l[0], 27, 21);
             });
         },
         "menu1.hlp", 2, "prepmain's help window shows 19"},
        {"help page index out of the file",
         [](const fs::path& d) { edit_lines(d / "zel_e.hlp", [](Lines& l) { set_field(l[0], 30, 60); }); },
         "zel_e.hlp", 1, "must be a range"},
        {"help line wider than the menu's window",
         [](const fs::path& d) { edit_lines(d / "menu1.hlp", [](Lines& l) { l[2] = std::string(65, 'w'); }); },
         "menu1.hlp", 3, "65 columns wide (at most 64"},
        {"reverse video left open in a help page",
         [](const fs::path& d) { edit_lines(d / "zel_et.hlp", [](Lines& l) { l[3] += "{"; }); },
         "zel_et.hlp", 4, "left open"},
        // ---- analysis data, logo, score file
        {"key digit against the record",
         [](const fs::path& d) {
             std::string t = testing::read_bytes(d / "ze_zel.dat");
             // The first digit after the title line is the key of question 1.
             std::size_t k = t.find('\n') + 1;
             // The swap gives a different digit whatever was there: '1' becomes '2' and anything
             // else becomes '1'.
             t[k] = t[k] == '1' ? '2' : '1';
             testing::write_bytes(d / "ze_zel.dat", t);
         },
         "ze_zel.dat", 2, "key digit of question 1"},
        {"item digit against the record",
         [](const fs::path& d) {
             std::string t = testing::read_bytes(d / "ze_zel.dat");
             // The 75 key digits come first and the item digits follow, so adding 75 + 4 reaches
             // the item digit of question 5.
             std::size_t k = t.find('\n') + 1 + 75 + 4;
             t[k] = t[k] == '1' ? '2' : '1';
             testing::write_bytes(d / "ze_zel.dat", t);
         },
         "ze_zel.dat", 2, "item digit of question 5"},
        {"key file title too long",
         [](const fs::path& d) {
             std::string t = testing::read_bytes(d / "ze_zel.dat");
             // Only the title text is replaced. Copying from the CR on keeps the line end and the
             // digits, so the 30 characters are the one thing over the limit.
             testing::write_bytes(d / "ze_zel.dat", std::string(30, 'T') + t.substr(t.find('\r')));
         },
         "ze_zel.dat", 1, "24-byte limit"},
        {"key file one digit short",
         [](const fs::path& d) {
             std::string t = testing::read_bytes(d / "ze_zel.dat");
             // Removing the last digit leaves 149: a full key of 75 and an item list of 74.
             t.pop_back();
             testing::write_bytes(d / "ze_zel.dat", t);
         },
         "ze_zel.dat", 2, "exactly 150 digits"},
        {"logo of the wrong size",
         [](const fs::path& d) { fs::resize_file(d / "zellogo.pic", 16000); },
         "zellogo.pic", 0, "exactly 16384"},
        {"score file status",
         [](const fs::path& d) { edit_lines(d / "se_zel.dat", [](Lines& l) { l[3] = "3"; }); },
         "se_zel.dat", 4, "status \"3\""},
        {"a file of the test missing", [](const fs::path& d) { fs::remove(d / "zelv09.p1"); },
         "zelv09.p1", 0, "missing"},
        // ---- files that are no regular files, or far too large: refused, never waited on
        {"a FIFO for a score file",
         [](const fs::path& d) {
             fs::remove(d / "se_zel.dat");
             // Opening a FIFO for reading waits until a writer appears, so a checker that opened
             // it before looking at its type would hang the test. A failed ASSERT leaves just this
             // lambda, not the whole test.
             ASSERT_EQ(::mkfifo((d / "se_zel.dat").c_str(), 0600), 0);
         },
         "se_zel.dat", 0, "not a regular file"},
        {"a device for a question file",
         [](const fs::path& d) {
             fs::remove(d / "zelv07.dat");
             // The link leads to a device that delivers bytes without end. The type has to be
             // judged on the link's target, since reading to the end of the file would not finish.
             fs::create_symlink("/dev/zero", d / "zelv07.dat");
         },
         "zelv07.dat", 0, "not a regular file"},
        {"a FIFO for the logo",
         [](const fs::path& d) {
             // The logo is binary data and not lines of text, so the file type rule is tried on it
             // separately.
             fs::remove(d / "zellogo.pic");
             ASSERT_EQ(::mkfifo((d / "zellogo.pic").c_str(), 0600), 0);
         },
         "zellogo.pic", 0, "not a regular file"},
        {"a folder for the key file",
         [](const fs::path& d) {
             fs::remove(d / "ze_zel.dat");
             // A folder has the right name and passes a plain test for existence, so it must be
             // refused by type, not reported as missing.
             fs::create_directory(d / "ze_zel.dat");
         },
         "ze_zel.dat", 0, "not a regular file"},
        {"a help file of two megabytes",
         [](const fs::path& d) { testing::write_bytes(d / "menu1.hlp", std::string(2 << 20, 'x')); },
         "menu1.hlp", 0, "more than 1048576 bytes"},
    };
    // The last case writes 2 << 20 = 2097152 bytes, twice the size limit, and expects a refusal
    // for the file as a whole instead of findings on its lines.
    expect_each_reported(cases, "case");
}

TEST_F(Checker, LineEndsAndCtrlZAreReadAsTheProgramsReadThem) {
    fs::path dir = copy_of_good("lineends");
    // Lone LF line ends are accepted (a warning), and a Ctrl-Z ends the file.
    std::string t = testing::read_bytes(dir / "zelv08.p1");
    std::string lf;
    for (char c : t)
        if (c != '\r') lf += c;
    testing::write_bytes(dir / "zelv08.p1", lf + "\x1A" + "junk after the end of the file\n");
    Findings f;
    check_course(dir.string(), f);
    EXPECT_EQ(f.errors(), 0) << dump(f);
    bool warned = false;
    // The missing CRs must still be mentioned, as a warning and for this very file, so being
    // accepted is not the same as passing unnoticed.
    for (const Finding& x : f.items())
        warned = warned || (x.warning && x.message.find("LF alone") != std::string::npos &&
                            fs::path(x.file).filename() == "zelv08.p1");
    EXPECT_TRUE(warned) << dump(f);
    fs::remove_all(dir);
}

// ---- editing helpers on a drill question file ----

int offset(const QuestionLayout& layout, Field f) { return field_offset(layout, f); }

// Fields are asked for by meaning, not by column, because the same field sits at different offsets
// in the different header layouts.
int field_at(const Lines& lines, int L, const QuestionLayout& layout, Field f) {
    return read_field(lines[static_cast<std::size_t>(L - 1)], static_cast<std::size_t>(offset(layout, f))).value;
}

// Appends a copy of the last record as the next question.
void append_copy_of_last(Lines& lines, const QuestionLayout& layout) {
    // Finds the last header without knowing the number of records. Past the last record the index
    // fields are 0, so record_start stays where it is: with 10 records, positions 10 to 14 give
    // the same line as position 9.
    int last = 3;
    for (int p = 0; p < 15 && record_start(lines, p) <= static_cast<int>(lines.size()); ++p)
        last = record_start(lines, p);
    // The record is copied out before the insert because a vector must not be given a range of its
    // own elements to insert.
    Lines copy(lines.begin() + last - 1, lines.end());
    // The copy takes the next number, so the sequence stays unbroken and the number of records is
    // what the checker has to object to.
    set_field(copy[0], offset(layout, Field::question_number),
              field_at(lines, last, layout, Field::question_number) + 1);
    lines.insert(lines.end(), copy.begin(), copy.end());
    testing::reindex(lines, layout);
}

// Drill files are read by three programs with three header layouts, buffers
// and question windows; each rule is checked against the program that reads
// the file.
TEST_F(Checker, EachBrokenDrillFileIsReported) {
    const QuestionLayout& sk1 = skill1_layout();
    const QuestionLayout& sk2 = skill2_layout();
    const QuestionLayout& sk3 = skill3_layout();
    // Shortens the cases below, which name a different file almost every time.
    auto edit = [](const fs::path& d, const char* name, const std::function<void(Lines&)>& fn) {
        edit_lines(d / name, fn);
    };
    // Moves choice 4 of the first record down to `row`, growing the stem to reach it.
    auto move_last_choice = [](Lines& l, const QuestionLayout& layout, int row) {
        int s = field_at(l, 3, layout, Field::stem_count);
        // To have a row number `row`, the stem needs row + 1 lines. A stem of 6 lines and row 11
        // need 6 more, which gives rows 0 to 11.
        resize_part(l, 3, 0, row + 1 - s, "filler", layout);
        // Stem row 0 is at index 3, right after the header at index 2. The text begins with D
        // because question 1 has an odd number and so uses the letters A to D; the row then fails
        // for its position and not for a missing label.
        l[static_cast<std::size_t>(3 + row)] = "D. moved";
        set_field(l[2], offset(layout, Field::row4), row);
    };
    // The layout passed to an edit has to be the one its file is read with: here sk3 for zeles01
    // and zeles02, sk1 for zeles03 to zeles10, and sk2 for zeles11 and zeles12. With another
    // layout the edit would change the wrong field.
    const Case cases[] = {
        {"ten-question file with eleven",
         [&](const fs::path& d) { edit(d, "zeles01.dat", [&](Lines& l) { append_copy_of_last(l, sk3); }); },
         "zeles01.dat", 0, "holds 11 question records (10 expected)"},
        {"first file of a range short of fifteen",
         [&](const fs::path& d) {
             edit(d, "zeles03.dat", [&](Lines& l) {
                 // This is the first file of its range and must be full. The same cut made to
                 // zeles04.dat, the last of the range, is accepted in
                 // DrillFilesWithinTheirProgramsLimitsPass.
                 l.resize(static_cast<std::size_t>(record_start(l, 14) - 1));
                 testing::reindex(l, sk1);
             });
         },
         "zeles03.dat", 0, "holds 14 question records (15 expected)"},
        {"prepsk1 file over 323 lines",
         [&](const fs::path& d) {
             edit(d, "zeles05.dat", [&](Lines& l) { resize_part(l, record_start(l, 14), 5, 70, "x", sk1); });
         },
         "zeles05.dat", 324, "at most 323"},
        {"prepsk3 file over 397 lines",
         [&](const fs::path& d) {
             // The limit here is 397, not 323, so it takes a larger growth to pass it.
             edit(d, "zeles02.dat", [&](Lines& l) { resize_part(l, record_start(l, 14), 1, 250, "x", sk3); });
         },
         "zeles02.dat", 398, "at most 397"},
        {"choice below prepsk3's question window",
         [&](const fs::path& d) { edit(d, "zeles01.dat", [&](Lines& l) { move_last_choice(l, sk3, 11); }); },
         "zeles01.dat", 3, "choice_rows 4 = 11 must lie in the stem (rows 0..10)"},
        {"choice below prepsk2's question window",
         [&](const fs::path& d) { edit(d, "zeles11.dat", [&](Lines& l) { move_last_choice(l, sk2, 17); }); },
         "zeles11.dat", 3, "choice_rows 4 = 17 must lie in the stem (rows 0..16)"},
        {"explanation taller than its window",
         [&](const fs::path& d) { edit(d, "zeles12.dat", [&](Lines& l) { resize_part(l, 3, 1, 20, "x", sk2); }); },
         "zeles12.dat", 3, "lines (the explanation window holds 19)"},
        {"hint taller than its window",
         [&](const fs::path& d) {
             edit(d, "zeles09.dat", [&](Lines& l) {
                 // The present count is subtracted so that the hint ends at exactly 20 lines, one
                 // more than the window holds, whatever length the fixture gave it.
                 resize_part(l, 3, 5, 20 - field_at(l, 3, sk1, Field::hint_count), "x", sk1);
             });
         },
         "zeles09.dat", 3, "hint of 20 lines (the hint window holds 19)"},
        {"hint wider than its window",
         [&](const fs::path& d) {
             edit(d, "zeles10.dat", [&](Lines& l) {
                 // Starts at the line after the header and adds the stem and the four blocks. With
                 // a stem of 6 and blocks of 2 lines each, this gives 4 + 6 + 8 = 18. The result
                 // is 1-based, so the write below subtracts 1.
                 int line = 3 + 1;  // the first hint line: after header, stem and blocks
                 for (Field f : {Field::stem_count, Field::block1, Field::block2, Field::block3, Field::block4})
                     line += field_at(l, 3, sk1, f);
                 l[static_cast<std::size_t>(line - 1)] = std::string(73, 'w');
             });
         },
         "zeles10.dat", 0, "hint line is 73 columns wide (at most 72"},
        {"topic field of another topic",
         [&](const fs::path& d) {
             edit(d, "zeles07.dat", [&](Lines& l) {
                 // Position 2 is the third record. Topic 1 is a valid number in itself; it is
                 // wrong because this file belongs to topic 3.
                 set_field(l[static_cast<std::size_t>(record_start(l, 2) - 1)], offset(sk1, Field::topic_number), 1);
             });
         },
         "zeles07.dat", 0, "topic_number 1, but the file belongs to topic 3 (SENTENCE STRUCTURE)"},
        {"second file numbered from 1",
         [&](const fs::path& d) {
             // Numbering runs on from one file of a range to the next, so after 15 questions in
             // the first file this one has to begin at 16.
             edit(d, "zeles04.dat", [&](Lines& l) { set_field(l[2], offset(sk1, Field::question_number), 1); });
         },
         "zeles04.dat", 3, "question_number is 1 where question 16 belongs"},
        {"passage number out of range",
         [&](const fs::path& d) {
             edit(d, "zeles02.dat", [&](Lines& l) { set_field(l[2], offset(sk3, Field::passage_number), 10); });
         },
         "zeles02.dat", 3, "passage_number 10 out of range (1..9)"},
        {"a named passage file missing", [](const fs::path& d) { fs::remove(d / "zeles06.pas"); },
         "zeles02.dat", 0, "names zeles06.pas, which is missing"},
        {"drill passage count against its lines",
         [&](const fs::path& d) { edit(d, "zeles03.pas", [](Lines& l) { l[0].replace(0, 2, "99"); }); },
         "zeles03.pas", 1, "line 1 says 99 lines"},
        {"a file the menu starts missing", [](const fs::path& d) { fs::remove(d / "zeles12.dat"); },
         "zeles12.dat", 0, "missing: the skill builder menu starts prepsk2 on it (ORGANIZATION)"},
    };
    // The last cases differ in where a missing file is reported: an absent passage under the
    // question file that names it, an absent question file under its own name, because the menu
    // starts a program on it.
    expect_each_reported(cases, "drill");
}

// The content rules read the questions back out of the data files (and the
// test's portions out of its passages): each finds its item there.
TEST_F(Checker, ContentRulesFindTheirItemsInTheDataFiles) {
    const QuestionLayout& test = test_layout();
    const QuestionLayout& sk1 = skill1_layout();
    // Line (1-based) of choice c of the record whose header is line L, and
    // the first line of its explanation block b (5: the hint).
    auto choice_line = [](const Lines& l, int L, const QuestionLayout& layout, int c) {
        static const Field rows[4] = {Field::row1, Field::row2, Field::row3, Field::row4};
        return L + 1 + field_at(l, L, layout, rows[c - 1]);
    };
    auto block_line = [](const Lines& l, int L, const QuestionLayout& layout, int b) {
        // The order is that of the parts in a record. Adding up the first b counts skips the parts
        // before block b: for b = 1 just the stem, for b = 5 the stem and four blocks, which leads
        // to the hint.
        static const Field counts[5] = {Field::stem_count, Field::block1, Field::block2, Field::block3,
                                        Field::block4};
        int line = L + 1;
        for (int i = 0; i < b; ++i) line += field_at(l, L, layout, counts[i]);
        return line;
    };
    // Gives the first keys.size() records new right answers and leaves the later ones as they are.
    // The file must hold at least that many records.
    auto set_keys = [](Lines& l, const QuestionLayout& layout, const std::vector<int>& keys) {
        for (std::size_t p = 0; p < keys.size(); ++p)
            set_field(l[static_cast<std::size_t>(record_start(l, static_cast<int>(p)) - 1)],
                      offset(layout, Field::correct_choice), keys[p]);
    };
    const Case cases[] = {
        {"a wrong choice's explanation quotes the portion a NO CHANGE key keeps",
         [&](const fs::path& d) {
             // The passage marks "less" as the portion of question 1. With choice 1 as the key
             // that wording stays, so the text to look for comes from the passage and not from the
             // question file.
             edit_lines(d / "zelv06.p1", [](Lines& l) { l[1] = "It rang 1{less} than before."; });
             edit_lines(d / "zelv06.dat", [&](Lines& l) {
                 set_field(l[2], offset(test, Field::correct_choice), 1);
                 // The quotation has a full stop inside its quotes and the passage has none; the
                 // two must still be recognised as the same words.
                 l[static_cast<std::size_t>(block_line(l, 3, test, 2) - 1)] = "A cost takes \"less.\"";
             });
         },
         "zelv06.dat", 3, "question 1: the explanation of wrong choice B quotes the keyed text in \"less.\""},
        {"a hint with the keyed choice's own words",
         [&](const fs::path& d) {
             edit_lines(d / "zeles05.dat", [&](Lines& l) {
                 set_field(l[2], offset(sk1, Field::correct_choice), 3);
                 // The first three characters are the label, such as "C. ", and are dropped so
                 // that the hint repeats the words alone. The text is copied before the hint line
                 // is overwritten.
                 const std::string key = l[static_cast<std::size_t>(choice_line(l, 3, sk1, 3) - 1)].substr(3);
                 l[static_cast<std::size_t>(block_line(l, 3, sk1, 5) - 1)] = key;
             });
         },
         "zeles05.dat", 3, "question 1: the hint uses"},
        {"a drill item with the choices of a test item",
         [&](const fs::path& d) {
             // The two files have different header layouts, so the choices are located with the
             // test layout in one and sk1 in the other. Both records are question 1 and share the
             // letters A to D, so the lines can be copied as they are.
             const Lines from = testing::read_lines(d / "zelv06.dat");
             edit_lines(d / "zeles05.dat", [&](Lines& l) {
                 for (int c = 1; c <= 4; ++c)
                     l[static_cast<std::size_t>(choice_line(l, 3, sk1, c) - 1)] =
                         from[static_cast<std::size_t>(choice_line(from, 3, test, c) - 1)];
             });
         },
         "zeles05.dat", 3, "question 1: the same choices as zelv06.dat question 1 (line 3)"},
        {"a drill sentence used again",
         [&](const fs::path& d) {
             const Lines from = testing::read_lines(d / "zeles03.dat");
             // Index 3 is the first stem line of each file. The repeat is reported in the later
             // file, where it is question 16, and the message points back to question 1 of the
             // earlier one.
             edit_lines(d / "zeles04.dat", [&](Lines& l) { l[3] = from[3]; });
         },
         "zeles04.dat", 3, "question 16: its sentence and prompt share 100 % of their content words with "
                           "zeles03.dat question 1"},
        {"three equal keys in a row",
         [&](const fs::path& d) { edit_lines(d / "zeles07.dat", [&](Lines& l) { set_keys(l, sk1, {4, 4, 4}); }); },
         "zeles07.dat", 3, "questions 1..3: the key is in position 4 (D/J) 3 times in a row"},
        {"two files that open with the same six keys",
         [&](const fs::path& d) {
             const Lines from = testing::read_lines(d / "zeles09.dat");
             std::vector<int> keys;
             // Six keys are read from one file and written over the first six of the other. The
             // rest may differ, because the rule compares how the files open.
             for (int p = 0; p < 6; ++p) keys.push_back(field_at(from, record_start(from, p), sk1, Field::correct_choice));
             edit_lines(d / "zeles10.dat", [&](Lines& l) { set_keys(l, sk1, keys); });
         },
         "zeles10.dat", 0, "are those of zeles09.dat"},
        {"the key the longest choice",
         [&](const fs::path& d) {
             // Choice 3 is the longest in each question of this file, so making it the key
             // throughout gives 15 of 15. The same edit also puts one key many times in a row;
             // that further finding does not disturb the match.
             edit_lines(d / "zeles08.dat", [&](Lines& l) { set_keys(l, sk1, std::vector<int>(15, 3)); });
         },
         "zeles08.dat", 0, "the key is the longest choice in 15 of 15 questions"},
    };
    expect_each_reported(cases, "content");
}

// What the programs accept passes, at most with a warning.
TEST_F(Checker, DrillFilesWithinTheirProgramsLimitsPass) {
    const QuestionLayout& sk1 = skill1_layout();
    const QuestionLayout& sk2 = skill2_layout();
    const QuestionLayout& sk3 = skill3_layout();
    struct Pass {
        const char* name;
        std::function<void(const fs::path&)> edit;
        const char* file;
        // A null pointer is the stricter demand: the file must then pass without any warning, in
        // the whole folder.
        const char* warning;  // nullptr: no finding at all
    };
    const Pass cases[] = {
        {"last file of a range short of fifteen",
         [&](const fs::path& d) {
             edit_lines(d / "zeles04.dat", [&](Lines& l) {
                 // The last file of a range may end early, unlike the first one, so 14 records
                 // draw no finding here.
                 l.resize(static_cast<std::size_t>(record_start(l, 14) - 1));
                 testing::reindex(l, sk1);
             });
         },
         "zeles04.dat", nullptr},
        {"prepsk3 file of 332 lines",
         [&](const fs::path& d) {
             edit_lines(d / "zeles02.dat", [&](Lines& l) {
                 // 15 records with 12 lines more add 180 and bring the file to 332, which is above
                 // the 323 of the other two programs and below the 397 of prepsk3. Each step asks
                 // record_start again because resize_part has just moved the later headers.
                 for (int p = 0; p < 15; ++p) resize_part(l, record_start(l, p), 1, 12, "x", sk3);
             });
         },
         "zeles02.dat", nullptr},
        {"prepsk2 hint lines", [&](const fs::path& d) {
             // In this layout part 2 is the hint, not a second explanation block. The added line
             // is legal but not displayed, hence a warning and no error.
             edit_lines(d / "zeles11.dat", [&](Lines& l) { resize_part(l, 3, 2, 1, "x", sk2); });
         },
         "zeles11.dat", "prepsk2 counts these lines but never shows them"},
        {"a passage no question names",
         [&](const fs::path& d) {
             edit_lines(d / "zeles02.dat", [&](Lines& l) {
                 for (int p = 0; p < 15; ++p) {
                     std::string& h = l[static_cast<std::size_t>(record_start(l, p) - 1)];
                     // Questions on passage 9 are moved to passage 8, which is still in range. The
                     // file zeles09.pas remains in the folder with no question that uses it.
                     if (read_field(h, 24).value == 9) set_field(h, offset(sk3, Field::passage_number), 8);
                 }
             });
         },
         "zeles09.pas", "no STRATEGY question names this passage"},
    };
    int n = 0;
    for (const Pass& c : cases) {
        fs::path dir = copy_of_good("pass" + std::to_string(n++));
        c.edit(dir);
        Findings f;
        check_course(dir.string(), f);
        EXPECT_EQ(f.errors(), 0) << c.name << "\n" << dump(f);
        if (c.warning) {
            bool warned = false;
            // The kind of finding needs no test here, since the expectation above already requires
            // that there are no errors.
            for (const Finding& x : f.items())
                warned = warned || (fs::path(x.file).filename() == c.file &&
                                    x.message.find(c.warning) != std::string::npos);
            EXPECT_TRUE(warned) << c.name << "\n" << dump(f);
        } else {
            EXPECT_EQ(f.items().size(), 0u) << c.name << "\n" << dump(f);
        }
        fs::remove_all(dir);
    }
}

// Skill files have header layouts of their own; the same checks run on them
// through the layout table.
TEST_F(Checker, SkillFilesAreCheckedWithTheirOwnLayout) {
    // Builds 15 valid questions in which the hints of 13, 14 and 15 get `hint_lines` lines and the
    // others get one. Calling it with 1 gives a small file; 99 adds 3 * 98 = 294 lines to that.
    auto records = [](int hint_lines) {
        std::vector<Record> rs;
        for (int n = 1; n <= 15; ++n) {
            Record r;
            // No two questions with the same choices.
            r.stem = {"Which is right?", "", "A. one " + std::to_string(n), "B. two", "C. three", "D. four"};
            // The choices follow the question and an empty line, so they begin in rows 2 to 5 of
            // the stem above.
            r.choice_rows = {2, 3, 4, 5};
            r.blocks = {{"The explanation."}};
            r.hint = std::vector<std::string>(static_cast<std::size_t>(n >= 13 ? hint_lines : 1), "hint");
            r.question_number = n;
            // The keys run 2, 3, 4, 1 and so on, so that no two neighbouring questions share a
            // position and the rule on repeated keys is not touched.
            r.correct_choice = 1 + n % 4;
            r.answer_set = 0;
            r.topic_number = 5;
            rs.push_back(r);
        }
        return rs;
    };
    fs::path dir = copy_of_good("skills");
    testing::write_lines(dir / "zeles11.dat",
                         question_file_lines(skill2_layout(), 11, "ORGANIZATION", records(1)));
    // In prepsk2's layout the right choice sits at offset 12, where the test
    // files keep a block count.
    Lines lines = testing::read_lines(dir / "zeles11.dat");
    // Question 1 has the key 1 + 1 % 4 = 2. Reading it at offset 12 confirms that the file was
    // written in this layout before the checker is tried on it.
    EXPECT_EQ(read_field(lines[2], 12).value, 2);
    Findings ok;
    check_course(dir.string(), ok);
    // Warnings are permitted here, because prepsk2 counts hint lines without showing them and the
    // checker says so.
    EXPECT_EQ(ok.errors(), 0) << dump(ok);

    // prepsk2 holds 323 lines, not 397.
    testing::write_lines(dir / "zeles11.dat",
                         question_file_lines(skill2_layout(), 11, "ORGANIZATION", records(99)));
    // A new Findings object keeps the results of the first check out of this one.
    Findings f;
    check_course(dir.string(), f);
    bool found = false;
    for (const Finding& x : f.items())
        found = found || (fs::path(x.file).filename() == "zeles11.dat" && x.line == 324 &&
                          x.message.find("at most 323") != std::string::npos);
    EXPECT_TRUE(found) << dump(f);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace zel::tools
