#!/usr/bin/env python3
"""zel-english and zel-report on a shared machine, as a hostile student would
try them: this build installed into a temporary prefix, a student and another
account (numeric uids, through setpriv) and root, and for each mechanism one
table of cases: the student's course folder and its files (launcher), and the
class report's outputs and the score files it reads (zel-report).

    shared_machine_e2e.py CMAKE BUILD_DIR

Needs root, to be the other accounts; exits 77 (skipped) otherwise.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

CMAKE, BUILD = sys.argv[1], sys.argv[2]
STUDENT, OTHER = 2001, 2002
SKIPPED = 77
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def write(path, data, owner=None, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode())
    if owner is not None:
        os.chown(path, owner, owner)
    if mode is not None:
        os.chmod(path, mode)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def folder(path, owner=0, mode=0o755):
    os.makedirs(path, exist_ok=True)
    os.chown(path, owner, owner)
    os.chmod(path, mode)
    return path


def link(target, path, owner=0):
    os.symlink(target, path)
    os.lchown(path, owner, owner)


def run(command, user=0, env=None, answer=""):
    """Runs `command` as `user` (0: root itself); (status, standard output, standard error)."""
    if user:
        command = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"] + command
    full_env = {k: v for k, v in os.environ.items() if k.endswith("SAN_OPTIONS") or k in ("PATH", "LANG")}
    full_env.update(env or {})
    result = subprocess.run(command, input=answer, capture_output=True, text=True, env=full_env, timeout=60,
                            errors="replace")
    return result.returncode, result.stdout, result.stderr


def score_file(name, status=4, answers="1" * 75):
    return ("%s\r\n2700\r\n2700\r\n%d\r\n99\r\n%s" % (name, status, answers)).encode()


# --- the launcher: the student's folder and the files in it -----------------

class Student:
    """A student's home in `root`, and the launcher run as the student (or root)."""

    def __init__(self, root, launcher, course):
        self.root = root
        self.home = folder(os.path.join(root, "home"), STUDENT, 0o755)
        self.launcher, self.course = launcher, course
        self.folder = os.path.join(self.home, ".local", "share", "zel-english")

    def run(self, *args, user=STUDENT, answer="", env=None):
        return run([self.launcher, *args], user, {"HOME": self.home, **(env or {})}, answer)

    def first_run(self):
        status, _, err = self.run("--reset")
        check(status == 0, "a first run sets the folder up: %d %s" % (status, err))

    def file(self, name):
        return os.path.join(self.folder, name)


def launcher_cases(course):
    installed_help = read(os.path.join(course, "zel_e.hlp"))

    def lock_link(s):
        s.first_run()
        write(os.path.join(s.home, "notes.txt"), "my notes", STUDENT)
        os.remove(s.file("zel-english.lock"))
        link(os.path.join(s.home, "notes.txt"), s.file("zel-english.lock"), STUDENT)
        return s.run("--reset"), lambda: [
            ("the notes are untouched", read(os.path.join(s.home, "notes.txt")) == b"my notes")]

    def folder_of_another(s):
        share = folder(os.path.join(s.root, "share"), 0, 0o1777)
        folder(os.path.join(share, "zel-english"), OTHER, 0o777)
        return s.run("--reset", env={"XDG_DATA_HOME": share}), lambda: [
            ("nothing written there", os.listdir(os.path.join(share, "zel-english")) == [])]

    def own_folder_open_to_all(s):
        folder(os.path.join(s.home, ".local"), STUDENT, 0o700)
        folder(os.path.join(s.home, ".local", "share"), STUDENT, 0o700)
        folder(s.folder, STUDENT, 0o777)
        return s.run("--reset"), lambda: [("nothing written there", os.listdir(s.folder) == [])]

    def first_run_is_private(s):
        outcome = s.run("--reset")
        st_folder, st_scores = os.stat(s.folder), os.stat(s.file("se_zel.dat"))
        return outcome, lambda: [
            ("the folder is 0700", stat.S_IMODE(st_folder.st_mode) == 0o700),
            ("the score file is 0600", stat.S_IMODE(st_scores.st_mode) == 0o600),
            ("both the student's", st_folder.st_uid == STUDENT and st_scores.st_uid == STUDENT)]

    def course_file_link_after_upgrade(s):
        s.first_run()
        write(os.path.join(s.home, "notes2.txt"), "notes two", STUDENT)
        os.remove(s.file("zel_e.hlp"))
        link(os.path.join(s.home, "notes2.txt"), s.file("zel_e.hlp"), STUDENT)
        write(s.file("course.version"), "0.0 an older course\n", STUDENT)
        return s.run("--reset"), lambda: [
            ("the notes are untouched", read(os.path.join(s.home, "notes2.txt")) == b"notes two"),
            ("the help is a file again", not os.path.islink(s.file("zel_e.hlp"))
             and read(s.file("zel_e.hlp")) == installed_help)]

    def own_link_to_own_score_file(s):
        s.first_run()
        kept = os.path.join(folder(os.path.join(s.home, "kept"), STUDENT, 0o700), "scores.dat")
        write(kept, score_file("Ann"), STUDENT)
        os.remove(s.file("se_zel.dat"))
        link(kept, s.file("se_zel.dat"), STUDENT)
        return s.run("--reset", answer="y\n"), lambda: [
            ("the link stays", os.path.islink(s.file("se_zel.dat"))),
            ("its file is cleared", read(kept).startswith(b"none\r\n2700\r\n"))]

    def root_resets_the_students_file(s):
        s.first_run()
        os.chmod(s.file("se_zel.dat"), 0o640)
        outcome = s.run("--reset", user=0, answer="y\n")
        st = os.stat(s.file("se_zel.dat"))
        again = s.run("--reset", answer="y\n")
        return outcome, lambda: [
            ("the student keeps the file", st.st_uid == STUDENT and stat.S_IMODE(st.st_mode) == 0o640),
            ("and can save it again", again[0] == 0)]

    def root_sets_up_a_students_folder(s):
        for part in (".local", ".local/share", ".local/share/zel-english"):
            folder(os.path.join(s.home, part), STUDENT, 0o700)
        outcome = s.run("--reset", user=0)
        owners = {name: os.lstat(s.file(name)).st_uid for name in os.listdir(s.folder)}
        again = s.run("--reset", answer="y\n")
        return outcome, lambda: [
            ("every file the student's", set(owners.values()) == {STUDENT}),
            ("the student runs it next", again[0] == 0)]

    def deleted_course_file(s):
        s.first_run()
        write(s.file("se_zel.dat"), score_file("Ann"), STUDENT)
        os.remove(s.file("prepscor.hlp"))
        return s.run("--reset"), lambda: [
            ("the help is back", read(s.file("prepscor.hlp")) == read(os.path.join(course, "prepscor.hlp"))),
            ("the score file is untouched", read(s.file("se_zel.dat")) == score_file("Ann"))]

    def another_students_folder(s):
        theirs = folder(os.path.join(s.root, "theirs"), OTHER, 0o700)
        return s.run("--folder", theirs), lambda: [("nothing written there", os.listdir(theirs) == [])]

    return [
        # (what, the case, status, words of the one line on standard error)
        ("the lock file a link to the student's notes", lock_link, 1, "will not use the lock file"),
        ("XDG_DATA_HOME where another account made zel-english 0777", folder_of_another, 1,
         "it belongs to another account"),
        ("the student's own folder open to all", own_folder_open_to_all, 1, "others may write in it (mode 0777)"),
        ("a first run", first_run_is_private, 0, ""),
        ("a course file a link, after an upgrade", course_file_link_after_upgrade, 0, ""),
        ("the student's own link to the score file", own_link_to_own_score_file, 0, ""),
        ("root resets the student's score file", root_resets_the_students_file, 0, ""),
        ("root sets up a student's empty folder", root_sets_up_a_students_folder, 0, ""),
        ("a course file deleted", deleted_course_file, 0, ""),
        ("--folder on another account's 0700 folder", another_students_folder, 1,
         "/theirs: Permission denied (it belongs to another account"),
    ]


def check_launcher(prefix):
    launcher = os.path.join(prefix, "bin", "zel-english")
    course = os.path.join(prefix, "share", "zel-english", "course")
    for what, case, status, words in launcher_cases(course):
        (got, out, err), checks = case(Student(fresh_folder(), launcher, course))
        check(got == status, "%s: status %d, got %d (%s)" % (what, status, got, err.strip()))
        if words:
            check(words in err and err.count("\n") == 1, "%s: one line saying '%s', got %r" % (what, words, err))
        for name, holds in checks():
            check(holds, "%s: %s" % (what, name))


# --- zel-report: its outputs, and the score files it counts ------------------

class ClassTree:
    """Two students' folders, a file of root's, a sticky folder for all and
    a folder of the other account's, in `work`."""

    def __init__(self, work):
        self.work = work
        self.tree = os.path.join(work, "class")
        self.a5 = os.path.join(self.tree, "a5", "se_zel.dat")
        write(self.a5, score_file("Ann"))
        write(os.path.join(self.tree, "b6", "se_zel.dat"), score_file("Bob"))
        self.root_file = os.path.join(work, "root-file")
        write(self.root_file, "root's own")
        self.sticky = folder(os.path.join(work, "sticky"), 0, 0o1777)
        self.others = folder(os.path.join(work, "others"), OTHER, 0o755)
        write(os.path.join(self.others, "mine.html"), "the other's page", OTHER)


def report_cases():
    """Each case makes its fixture in a ClassTree and gives the command line
    and its checks of (standard output, standard error)."""

    def untouched(path, data):
        return lambda out, err: [(path + " untouched", read(path) == data)]

    def planted_in_sticky(t):
        link(t.root_file, os.path.join(t.sticky, "class.html"), OTHER)
        return ["--html", os.path.join(t.sticky, "class.html"), t.tree], untouched(t.root_file, b"root's own")

    def own_link_in_sticky(t):
        own = os.path.join(t.work, "own-page.html")
        write(own, "old page")
        link(own, os.path.join(t.sticky, "mine.html"))
        return ["--html", os.path.join(t.sticky, "mine.html"), t.tree], lambda out, err: [
            ("the page written", read(own).startswith(b"<!DOCTYPE html>"))]

    def others_link_to_root_file(t):
        link(t.root_file, os.path.join(t.others, "class.html"), OTHER)
        return ["--html", os.path.join(t.others, "class.html"), t.tree], untouched(t.root_file, b"root's own")

    def others_link_to_their_file(t):
        link("mine.html", os.path.join(t.others, "page.html"), OTHER)
        mine = os.path.join(t.others, "mine.html")
        return ["--html", os.path.join(t.others, "page.html"), t.tree], lambda out, err: [
            ("their page written", read(mine).startswith(b"<!DOCTYPE html>")),
            ("and still theirs", os.stat(mine).st_uid == OTHER)]

    def csv_link_to_a_score_file(t):
        csvd = folder(os.path.join(t.work, "csvd"))
        link("../class/a5/se_zel.dat", os.path.join(csvd, "students.csv"))
        return ["--csv", csvd, t.tree], untouched(t.a5, score_file("Ann"))

    def dangling_link_into_a_students_folder(t):
        csvd = folder(os.path.join(t.work, "csvd"))
        link("../class/b6/new.csv", os.path.join(csvd, "questions.csv"))
        return ["--csv", csvd, t.tree], lambda out, err: [
            ("nothing made there", not os.path.lexists(os.path.join(t.tree, "b6", "new.csv")))]

    def control_bytes_in_folder_names(t):
        tree = os.path.join(t.work, "c9")
        write(os.path.join(tree, "e\x1b]0;pwn\a\x1b[2J", "se_zel.dat"), score_file("Eve"))
        write(os.path.join(tree, "two\nlines", "se_zel.dat"), score_file("Nat"))
        write(os.path.join(tree, "bad\x1b[31m", "se_zel.dat"), b"short")
        return [tree], lambda out, err: [
            ("no control byte shown", not any(c in out + err for c in "\x1b\a")),
            ("the skipped file named printably", "bad?[31m/se_zel.dat" in err),
            ("the rows stay whole", "two?lines" in out and "e?]0;pwn??[2J" in out
             and not any(line.startswith("lines") for line in out.splitlines()))]

    def links_to_score_files(t):
        given = os.path.join(t.work, "given")
        write(os.path.join(t.work, "outside", "secret", "se_zel.dat"), score_file("Secret"))
        write(os.path.join(given, "ok", "se_zel.dat"), score_file("Okay"))
        link("../../outside/secret/se_zel.dat", folder(os.path.join(given, "ls1")) + "/se_zel.dat", STUDENT)
        link("../ok/se_zel.dat", folder(os.path.join(given, "twice")) + "/se_zel.dat", STUDENT)
        write(os.path.join(given, "store", "kept.dat"), score_file("Kim"))
        link("../store/kept.dat", folder(os.path.join(given, "kim")) + "/se_zel.dat", STUDENT)
        return [given], lambda out, err: [
            ("the link out of the tree not counted", "ls1/se_zel.dat: not counted: a link to a file outside"
             " the paths given (%s/outside/secret/se_zel.dat)" % t.work in err),
            ("nor read", "Secret" not in out),
            ("a second name of a file counted not counted", "twice/se_zel.dat: not counted: the same file as "
             + os.path.join(given, "ok", "se_zel.dat") in err),
            ("a link inside the tree counted", "Kim" in out and "Okay" in out and "Students:    2:" in out)]

    return [
        # (what, the case, status, words on standard error)
        ("a link another account planted in a sticky folder", planted_in_sticky, 1,
         "it is a symbolic link that another account made in a shared folder (not followed)"),
        ("root's own link in a sticky folder", own_link_in_sticky, 0, ""),
        ("another account's link to root's file", others_link_to_root_file, 1, "to a place not theirs"),
        ("another account's link to its own page", others_link_to_their_file, 0, ""),
        ("--csv through a link onto a student's score file", csv_link_to_a_score_file, 2,
         "into the student's folder"),
        ("--csv through a dangling link into a student's folder", dangling_link_into_a_students_folder, 2,
         "into the student's folder"),
        ("control bytes and a line end in folder names", control_bytes_in_folder_names, 0, ""),
        ("score files that are links", links_to_score_files, 0, ""),
    ]


def check_report(prefix):
    report = os.path.join(prefix, "bin", "zel-report")
    for what, case, status, words in report_cases():
        args, checks = case(ClassTree(fresh_folder()))
        got, out, err = run([report, *args])
        check(got == status, "%s: status %d, got %d (%s)" % (what, status, got, err.strip()))
        if words:
            check(words in err, "%s: standard error says '%s', got %r" % (what, words, err))
        for name, holds in checks(out, err):
            check(holds, "%s: %s (%r, %r)" % (what, name, out[-300:], err))


def fresh_folder():
    work = tempfile.mkdtemp(prefix="case-", dir=WORK)
    os.chmod(work, 0o755)
    return work


def main():
    if os.geteuid() != 0 or not shutil.which("setpriv"):
        print("skipped: root and setpriv are needed to be the student and another account")
        sys.exit(SKIPPED)
    global WORK
    WORK = tempfile.mkdtemp(prefix="zel-shared-machine-")
    try:
        os.chmod(WORK, 0o755)
        prefix = os.path.join(WORK, "prefix")
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        subprocess.run(["chmod", "-R", "a+rX", prefix], check=True)
        check_launcher(prefix)
        check_report(prefix)
    finally:
        shutil.rmtree(WORK, ignore_errors=True)
    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("shared machine end to end: all checks passed")


main()
