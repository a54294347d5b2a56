// The launcher's pieces: its command line, where a student's folder is, what
// counts as a course folder, setting one up from the installed course, and
// the lock of a folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "course_folder.h"
#include "launcher_options.h"
#include "os_services.h"
#include "student_folder.h"

namespace zel::launcher {
namespace {

using zel::testing::CourseFolder;
using zel::testing::fresh_score_file;

TEST(LauncherOptions, CommandLines) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        std::string folder, error;
    } cases[] = {
        {{}, Action::run, "", ""},
        {{"--folder", "/srv/ann"}, Action::run, "/srv/ann", ""},
        {{"--folder=rel/dir"}, Action::run, "rel/dir", ""},
        {{"--reset"}, Action::reset, "", ""},
        {{"--folder", "x", "--reset"}, Action::reset, "x", ""},
        {{"--help"}, Action::help, "", ""},
        {{"-h", "--bogus"}, Action::help, "", ""},
        {{"--reset", "--version"}, Action::version, "", ""},
        {{"--folder"}, Action::run, "", "--folder needs a folder"},
        {{"--folder="}, Action::run, "", "--folder needs a folder"},
        {{"--bogus", "stray"}, Action::run, "", "unknown option '--bogus'"},
        {{"stray"}, Action::run, "", "unexpected argument 'stray'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParsedOptions parsed = parse_options(c.args);
        EXPECT_EQ(parsed.error, c.error);
        if (!c.error.empty()) continue;
        EXPECT_EQ(parsed.options.action, c.action);
        EXPECT_EQ(parsed.options.folder, c.folder);
    }
}

TEST(LauncherOptions, PlainAsksForTheLineMode) {
    struct Case {
        std::vector<std::string> args;
        Action action;
        bool plain;
    } cases[] = {
        {{}, Action::run, false},
        {{"--plain"}, Action::run, true},
        {{"--folder", "x", "--plain"}, Action::run, true},
        {{"--plain", "--reset"}, Action::reset, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ParsedOptions parsed = parse_options(c.args);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.action, c.action);
        EXPECT_EQ(parsed.options.plain, c.plain);
    }
    EXPECT_NE(usage_text().find("--plain"), std::string::npos);
}

TEST(DefaultCourseFolder, FromXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/ann", "/data/zel-english"},
        {nullptr, "/home/ann", "/home/ann/.local/share/zel-english"},
        {"", "/home/ann", "/home/ann/.local/share/zel-english"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/zel-english"},
        {"/data", nullptr, "/data/zel-english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(default_course_folder(c.xdg, c.home), fs::path(c.folder));
    }
    EXPECT_THROW(default_course_folder(nullptr, ""), LauncherError);
    EXPECT_THROW(default_course_folder("relative", nullptr), LauncherError);
}

TEST(CourseFolderKind, WhatTheFolderHolds) {
    CourseFolder root;
    struct Case {
        std::string folder;
        std::vector<std::string> files;
        FolderKind kind;
    } cases[] = {
        {"empty", {}, FolderKind::empty},
        {"stamped", {"course.version"}, FolderKind::course},
        {"scored", {"se_zel.dat", "notes.txt"}, FolderKind::course},
        {"locked", {"zel-english.lock"}, FolderKind::course},
        {"papers", {"notes.txt"}, FolderKind::other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::create_directory(root.path() / c.folder);
        for (const std::string& f : c.files) root.write(c.folder + "/" + f, "x");
        EXPECT_EQ(classify_folder(root.path() / c.folder), c.kind);
    }
    root.write("plain-file", "x");
    EXPECT_EQ(classify_folder(root.path() / "plain-file"), FolderKind::not_a_folder);
    EXPECT_EQ(classify_folder(root.path() / "nothing"), FolderKind::missing);
}

TEST(PrepareFolder, MakesMissingFoldersPrivateAndRefusesOthers) {
    CourseFolder root;
    fs::path folder = root.path() / "home" / ".local" / "share" / "zel-english";
    prepare_folder(folder);
    for (fs::path p : {folder, folder.parent_path(), root.path() / "home"}) {
        SCOPED_TRACE(p.string());
        ASSERT_TRUE(fs::is_directory(p));
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_all);
    }
    prepare_folder(folder);   // there and empty: fine

    fs::create_directory(root.path() / "papers");
    root.write("papers/notes.txt", "mine");
    try {
        prepare_folder(root.path() / "papers");
        ADD_FAILURE() << "a folder of other files was taken";
    } catch (const LauncherError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a course folder"), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path() / "papers"), fs::directory_iterator()), 1);

    // A home that is a file cannot hold a course folder.
    root.write("home-file", "x");
    try {
        prepare_folder(root.path() / "home-file" / ".local" / "share" / "zel-english");
        ADD_FAILURE() << "no error for a home that cannot be written";
    } catch (const LauncherError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot make the course folder"), std::string::npos) << e.what();
    }
}

// An installed course of three files (one with bytes that a text-mode copy
// would change) and a student's empty folder.
struct InstalledAndStudent {
    CourseFolder root;
    fs::path installed = root.path() / "installed";
    fs::path student = root.path() / "student";
    const std::string picture = std::string("\x00\r\n\n\x1a\xff", 6);

    InstalledAndStudent() {
        fs::create_directory(installed);
        fs::create_directory(student);
        root.write("installed/menu1.hlp", "menu help\r\n");
        root.write("installed/zellogo.pic", picture);
        root.write("installed/course.version", "1.0 aaa\n");
    }
    std::string student_file(const std::string& name) const { return root.read("student/" + name); }
};

TEST(StudentFolderSetUp, FirstRunCopiesTheCourseAndWritesAFreshScoreFile) {
    InstalledAndStudent t;
    EXPECT_TRUE(update_course_files(t.installed, t.student));
    EXPECT_TRUE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "menu help\r\n");
    EXPECT_EQ(t.student_file("zellogo.pic"), t.picture);
    EXPECT_EQ(t.student_file("course.version"), "1.0 aaa\n");
    EXPECT_EQ(t.student_file("se_zel.dat"), fresh_score_file("none"));
}

TEST(StudentFolderSetUp, LaterRunsKeepTheScoreFileAndCopyOnlyForANewStamp) {
    InstalledAndStudent t;
    update_course_files(t.installed, t.student);
    ensure_score_file(t.student);
    const std::string scores = "Ann Lee\r\n1234\r\n1234\r\n1\r\n99\r\n3900000";
    t.root.write("student/se_zel.dat", scores);

    // The same stamp: nothing is copied, nothing written.
    t.root.write("installed/menu1.hlp", "changed without a new stamp\r\n");
    EXPECT_FALSE(update_course_files(t.installed, t.student));
    EXPECT_FALSE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "menu help\r\n");

    // A new stamp brings the files up to date; an installed score file
    // never replaces the student's.
    t.root.write("installed/course.version", "1.1 bbb\n");
    t.root.write("installed/se_zel.dat", fresh_score_file("none"));
    EXPECT_TRUE(update_course_files(t.installed, t.student));
    EXPECT_FALSE(ensure_score_file(t.student));
    EXPECT_EQ(t.student_file("menu1.hlp"), "changed without a new stamp\r\n");
    EXPECT_EQ(t.student_file("course.version"), "1.1 bbb\n");
    EXPECT_EQ(t.student_file("se_zel.dat"), scores);

    reset_score_file(t.student);
    EXPECT_EQ(t.student_file("se_zel.dat"), fresh_score_file("none"));
}

TEST(FolderLockTest, OneHolderAtATimeAndFreeAgainWhenReleased) {
    CourseFolder root;
    std::string lock_file = (root.path() / "zel-english.lock").string();
    {
        FolderLock first(lock_file);
        ASSERT_TRUE(first.held());
        FolderLock second(lock_file);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.busy());
        EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
    }
    FolderLock again(lock_file);
    EXPECT_TRUE(again.held());

    FolderLock nowhere((root.path() / "missing" / "zel-english.lock").string());
    EXPECT_FALSE(nowhere.held());
    EXPECT_FALSE(nowhere.busy());
    EXPECT_EQ(nowhere.error(), ENOENT);
}

}  // namespace
}  // namespace zel::launcher
