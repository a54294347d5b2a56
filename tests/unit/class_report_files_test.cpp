// The class report's way to its input: score files read and judged, folders
// searched, students told apart, the command line and the course it uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "course_folder.h"
#include "report_options.h"
#include "score_search.h"
#include "student_labels.h"
#include "student_scores.h"

namespace zel::class_report {
namespace {

namespace fs = std::filesystem;
using zel::testing::CourseFolder;

// One character per question, 75 in all, built with the count-and-character constructor. It
// completes a score text when a test is not about the answers.
const std::string zeros(75, '0');

// A score text is five lines (name, two times, status, spare), then a run of answer characters.
// Each refused case breaks one part and keeps the rest sound, so the reason names that part:
// "1111117" plus 68 ones is still 75 characters, leaving the code 7 at question 7 as the sole
// fault. Questions in the reasons count from 1.
TEST(StudentScores, FilesThatNoProgramWritesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::string text;
        std::string problem;   // "" for a sound file
    } cases[] = {
        {"fresh", "Ann\n2700\n2700\n0\n99\n" + zeros, ""},
        {"the tutorial's 85 answers", "Ann\n2700\n2700\n5\n99\n" + std::string(85, '1'), ""},
        {"a line end after the answers", "Ann\n2700\n2700\n4\n99\n" + std::string(75, '9') + "\n", ""},
        {"empty", "", "the file is empty"},
        {"only a name", "Ann\n", "the time, status and spare lines are not all there"},
        {"a name of 23 characters", std::string(23, 'x') + "\n2700\n2700\n0\n99\n" + zeros,
         "the name line is longer than 22 characters"},
        {"a name with no line end", "Ann", "the file ends after the name line"},
        {"a status that is no number", "Ann\n2700\n2700\nfour\n99\n" + zeros,
         "the time, status and spare lines are not all there"},
        {"a short answer line", "Ann\n2700\n2700\n4\n99\n" + std::string(74, '1'), "only 74 of the 75 answers are there"},
        {"an answer code 7", "Ann\n2700\n2700\n4\n99\n1111117" + std::string(68, '1'),
         "the answer to question 7 is not 0-4 or 9"},
        {"a letter for an answer", "Ann\n2700\n2700\n4\n99\nA" + std::string(74, '1'),
         "the answer to question 1 is not 0-4 or 9"},
    };
    for (const Case& c : cases) {
        const ReadOutcome r = scores_from_text(c.text);
        EXPECT_EQ(r.problem, c.problem) << c.what;
        // Scores are present exactly when there is no problem text, so a caller may test either
        // one.
        EXPECT_EQ(r.scores.has_value(), c.problem.empty()) << c.what;
    }
    // The last ten of the 85 characters are zeros here, so the 1 expected at index 74 shows that
    // the answers are taken from the front of the run and the extra ten are left aside.
    const ReadOutcome tutorial = scores_from_text("Ann\n2700\n2700\n5\n99\n" + std::string(75, '1') + "0000000000");
    EXPECT_EQ(tutorial.scores->name, "Ann");
    EXPECT_EQ(tutorial.scores->status, 5);
    EXPECT_EQ(tutorial.scores->answers[74], 1);
}

TEST(StudentScores, NamesAreShownSafely) {
    EXPECT_EQ(display_name("Ann Lee\n"), "Ann Lee");
    EXPECT_EQ(display_name("Jos\xC3\xA9\n"), "Jos\xC3\xA9");              // UTF-8 kept
    // A lone 0x82 is not valid UTF-8, so the name falls back to code page 437, where that byte is
    // é, and comes out as the two bytes C3 A9.
    EXPECT_EQ(display_name("Jos\x82\n"), "Jos\xC3\xA9");                   // code page 437: é
    EXPECT_EQ(display_name("A\x1B[2J\n"), "A\xE2\x86\x90[2J");             // Esc shows as its glyph, never acts
    // C2 9B is well-formed UTF-8 but encodes a control character, so its bytes are shown one by
    // one as the code page 437 glyphs ┬ and ¢. The literal is split before "2J" because a hex
    // escape takes in every hex digit after it and would swallow the 2.
    EXPECT_EQ(display_name("A\xC2\x9B" "2J\n"), "A\xE2\x94\xAC\xC2\xA2" "2J");  // so does a UTF-8 CSI (U+009B)
}

// The expected texts are the system's own error strings, so a folder in the file's place gives a
// different reason from a missing file.
TEST(StudentScores, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    CourseFolder folder;
    fs::create_directory(folder.path() / "se_zel.dat");
    EXPECT_EQ(read_student_scores((folder.path() / "missing.dat").string()).problem, "No such file or directory");
    EXPECT_EQ(read_student_scores((folder.path() / "se_zel.dat").string()).problem, "Is a directory");
    // The lines end in CR LF here, and the text must still be read as sound.
    folder.write("sound.dat", "Ann\r\n2700\r\n2700\r\n4\r\n99\r\n" + zeros);
    // The bare name resolves against the current directory, so the full paths expected below hold
    // only while the course folder is the current one.
    const ReadOutcome sound = read_student_scores("sound.dat");
    ASSERT_TRUE(sound.scores);
    EXPECT_EQ(sound.scores->file, (folder.path() / "sound.dat").string());
    EXPECT_EQ(sound.scores->folder, folder.path().string());
}

// Builds a fresh folder of accounts for each test. The order of the members matters: home is
// initialised from root, so root must be declared first.
class SearchTree : public ::testing::Test {
protected:
    CourseFolder root;
    fs::path home = root.path() / "home";

    // Returns the path of the score file, not of its folder; callers wanting the folder take
    // parent_path(). The file lies in a folder four levels below home, just within the default
    // depth. Its content is a mere "x", which is enough because the search does not judge what a
    // score file says.
    fs::path student(const std::string& account) {
        fs::path folder = home / account / ".local" / "share" / "zel-english";
        fs::create_directories(folder);
        std::ofstream(folder / "se_zel.dat") << "x";
        return folder / "se_zel.dat";
    }
};

TEST_F(SearchTree, FindsCourseFoldersToTheDepthAndEachFileOnce) {
    const fs::path ann = student("ann"), bob = student("bob");
    fs::create_directories(home / "deep" / "a" / "b" / "c" / "d");
    std::ofstream(home / "deep" / "a" / "b" / "c" / "d" / "se_zel.dat") << "x";   // 5 levels below home
    fs::create_directory_symlink(home, home / "loop");                      // never followed
    fs::create_directories(home / "bob" / ".local" / "share" / "zel-english" / "inner");
    std::ofstream(home / "bob" / ".local" / "share" / "zel-english" / "inner" / "se_zel.dat") << "x";

    // The three starting points overlap: home already leads to ann's folder and to bob's file, yet
    // each file may appear once. Vectors are compared, so the order, ann before bob, counts too.
    SearchResult r = find_score_files({home.string(), ann.parent_path().string(), bob.string()});
    EXPECT_EQ(r.score_files, (std::vector<std::string>{ann.string(), bob.string()}));
    EXPECT_TRUE(r.problems.empty());

    // At depth 5 both d and inner are within reach, yet three files are expected and not four: a
    // score file below a folder that already has its own adds no entry.
    r = find_score_files({home.string()}, 5);
    EXPECT_EQ(r.score_files.size(), 3u);
}

TEST_F(SearchTree, TakesAFileReachedByAnyPathOnceAndKeepsItsStatus) {
    // A hard link and a link to the file are the same file: same device and inode.
    const fs::path ann = student("ann");
    fs::create_directories(root.path() / "copies");
    // Resolving links would not reveal this one, since a hard link is a full name of its own; only
    // the file's identity ties it to ann's.
    fs::create_hard_link(ann, root.path() / "copies" / "hard.dat");
    fs::create_symlink(ann, root.path() / "copies" / "soft.dat");
    const SearchResult r = find_score_files(
        {ann.string(), (root.path() / "copies" / "hard.dat").string(), (root.path() / "copies" / "soft.dat").string()});
    // The path reached first is the one kept, and facts holds one entry for the one file listed.
    EXPECT_EQ(r.score_files, (std::vector<std::string>{ann.string()}));
    ASSERT_EQ(r.facts.size(), 1u);
    EXPECT_TRUE(r.facts[0].is_regular);
    EXPECT_GT(r.facts[0].saved, 0);
}

TEST_F(SearchTree, NamesPathsThatGiveNothing) {
    fs::create_directories(home / "empty");
    fs::create_directories(home / "odd" / "se_zel.dat");
    // Three ways to give nothing: a path that does not exist, a folder without a score file, and a
    // folder where the score file's name belongs to a directory. In the last case the problem
    // names that entry and not the folder passed in.
    const SearchResult r =
        find_score_files({(home / "nothing").string(), (home / "empty").string(), (home / "odd").string()});
    EXPECT_TRUE(r.score_files.empty());
    ASSERT_EQ(r.problems.size(), 3u);
    EXPECT_EQ(r.problems[0].reason, "No such file or directory");
    EXPECT_EQ(r.problems[1].reason, "no se_zel.dat in it or in its folders down to 4 levels");
    EXPECT_EQ(r.problems[2].path, (home / "odd" / "se_zel.dat").string());
    EXPECT_EQ(r.problems[2].reason, "not a regular file");
}

// The account comes from the folder name above .local/share/zel-english or from the owner's login.
// Without a login, /srv/lab/pc3/zel yields nothing: pc3 is not taken for an account, because the
// path lacks that ending.
TEST(StudentLabels, AFolderUnderAHomeIsNamedByItsAccount) {
    struct Case {
        const char* folder;
        const char* owner_login;
        const char* account;
    } cases[] = {
        {"/home/ann/.local/share/zel-english", "ann", "ann"},
        {"/home/ann/.local/share/zel-english", "", "ann"},                  // owned by root: the home's name
        {"/srv/copies/bob/.local/share/zel-english/", "", "bob"},           // a copied home
        {"/srv/lab/pc3/zel", "cy", "cy"},                                   // any folder of an account
        {"/srv/lab/pc3/zel", "", ""},                                       // nothing says whose
        {"/.local/share/zel-english", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(account_name(c.folder, c.owner_login), c.account) << c.folder;
}

TEST(StudentLabels, StudentsAreLabelledByAccountAndToldApartWhenOneHasTwoFolders) {
    // Root owns them all here (as copies made by a teacher would be), so the homes' names tell.
    std::vector<StudentScores> students(4);
    // The first two paths name their accounts. The last two do not, so they are told apart by
    // path: compared with each other, they lose the shared /srv/class in front and zel at the end,
    // which leaves x and y.
    const char* folders[] = {"/home/ann/.local/share/zel-english", "/home/bob/.local/share/zel-english",
                             "/srv/class/x/zel", "/srv/class/y/zel"};
    for (std::size_t i = 0; i < students.size(); ++i) students[i].folder = folders[i];
    label_students(students);
    EXPECT_EQ(students[0].label, "ann");
    EXPECT_EQ(students[1].label, "bob");
    EXPECT_EQ(students[2].label, "x");
    EXPECT_EQ(students[3].label, "y");
}

// Leading and trailing path parts common to all the folders are dropped. A label that would end up
// empty, as for /home/ann beside /home/ann/second, falls back to the whole path, and so does a
// single folder with nothing to compare. Identical folders get identical labels.
TEST(StudentLabels, KeepThePartOfThePathThatDiffers) {
    struct Case {
        std::vector<std::string> folders, labels;
    } cases[] = {
        {{"/home/ann/.local/share/zel-english", "/home/bob/.local/share/zel-english"}, {"ann", "bob"}},
        {{"/home/ann/.local/share/zel-english"}, {"/home/ann/.local/share/zel-english"}},
        {{"/srv/class/a/x", "/srv/class/b/y"}, {"a/x", "b/y"}},
        {{"/home/ann", "/home/ann/second"}, {"/home/ann", "second"}},
        {{"/home/ann/zel", "/home/ann/zel", "/home/bob/zel"}, {"ann", "ann", "bob"}},
    };
    for (const Case& c : cases) EXPECT_EQ(distinguishing_labels(c.folders), c.labels) << c.folders[0];
}

TEST(ReportOptions, ReadsTheCommandLine) {
    // A value may follow its option as the next argument or after an equals sign. The bare "--"
    // ends the options, which is why "--b" is taken as a path.
    ParsedReportOptions p = parse_report_options({"--course", "/c", "--csv=out", "--html", "r.html", "--depth", "2",
                                                  "--gradebook", "g.csv", "--sort=score", "--student", "ann",
                                                  "a", "--", "--b"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.course, "/c");
    EXPECT_EQ(p.options.csv_folder, "out");
    EXPECT_EQ(p.options.html_file, "r.html");
    EXPECT_EQ(p.options.depth, 2);
    EXPECT_EQ(p.options.gradebook_file, "g.csv");
    EXPECT_EQ(p.options.sort, "score");
    EXPECT_EQ(p.options.student, "ann");
    EXPECT_EQ(p.options.paths, (std::vector<std::string>{"a", "--b"}));

    // An option that needs a value takes the next argument, so in "--student a" the a is the
    // student and no path is left. An empty value after the equals sign counts as missing and does
    // not reach for the next argument. With --help present, even an unknown option gives no error.
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{}, "no folder or score file named"},
        {{"--csv"}, "--csv needs a value"},
        {{"--html=", "a"}, "--html needs a value"},
        {{"--depth", "x", "a"}, "--depth takes a number from 0 to 16"},
        {{"--depth", "17", "a"}, "--depth takes a number from 0 to 16"},
        {{"--frobnicate", "a"}, "unknown option '--frobnicate'"},
        {{"--sort", "size", "a"}, "--sort takes name, score or time"},
        {{"--student", "a"}, "no folder or score file named"},
        {{"--bogus", "--help"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(parse_report_options(c.args).error, c.error) << c.error;
    EXPECT_TRUE(parse_report_options({"--version"}).options.version);
}

TEST(ReportOptions, TheCourseIsTheInstalledOneOrTheBuildsOwn) {
    // Both candidates are worked out from the parent of the program's folder, with the installed
    // course first.
    const auto candidates = course_candidates("/opt/zel/bin");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], "/opt/zel/share/zel-english/course");
    EXPECT_EQ(candidates[1], "/opt/zel/course-data");

    CourseFolder folder;
    fs::create_directories(folder.path() / "installed");
    fs::create_directories(folder.path() / "built");
    std::ofstream(folder.path() / "built" / "ze_zel.dat") << "key";
    const std::vector<std::string> both = {(folder.path() / "installed").string(), (folder.path() / "built").string()};
    // The installed folder exists but has no ze_zel.dat yet, so it is passed over: the key file,
    // not the folder, makes a candidate count. Once both have one, the earlier candidate wins.
    EXPECT_EQ(default_course(both), both[1]);
    std::ofstream(folder.path() / "installed" / "ze_zel.dat") << "key";
    EXPECT_EQ(default_course(both), both[0]);
}

// The output paths are never created, so the answer must come from the paths themselves, at any
// depth below the student's folder.
TEST(ReportOptions, OutputsInsideAStudentsFolderAreFound) {
    CourseFolder folder;
    fs::create_directories(folder.path() / "ann");
    const std::vector<std::string> files = {(folder.path() / "ann" / "se_zel.dat").string()};
    EXPECT_EQ(student_folder_holding((folder.path() / "ann" / "r.html").string(), files),
              (folder.path() / "ann").string());
    EXPECT_EQ(student_folder_holding((folder.path() / "ann" / "csv" / "deeper").string(), files),
              (folder.path() / "ann").string());
    // The name ann2 begins with ann but is another folder, so whole path parts must be compared,
    // not leading characters. An empty result means that no student's folder holds the output.
    EXPECT_EQ(student_folder_holding((folder.path() / "ann2" / "r.html").string(), files), "");
    EXPECT_EQ(student_folder_holding((folder.path() / "r.html").string(), files), "");
}

}  // namespace
}  // namespace zel::class_report
