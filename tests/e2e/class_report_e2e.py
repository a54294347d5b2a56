#!/usr/bin/env python3
"""zel-report end to end: over a temporary tree of students' folders it gives
the text report, two CSV files (read back with Python's csv module) and an
HTML page, which headless Chromium lays out (its SVG charts measured) and
screenshots (the PNG decoded and looked at). The students' folders are left
exactly as they were.

    class_report_e2e.py ZEL_REPORT COURSE_DATA
"""

import csv
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

REPORT, COURSE = sys.argv[1], sys.argv[2]
BAR_COLOUR = (0x3F, 0x6F, 0xA8)       # the facility chart's bars
FLAGGED_COLOUR = (0xC0, 0x39, 0x2B)   # its flagged bars
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def course_key():
    with open(os.path.join(COURSE, "ze_zel.dat"), "rb") as f:
        text = f.read().decode("ascii").replace("\r\n", "\n")
    values = text.split("\n", 1)[1]
    return [int(c) for c in values[:75]]


def score_file(name, status, answers):
    return (name + "\r\n0815\r\n0815\r\n" + str(status) + "\r\n99\r\n" + answers).encode("latin-1")


def make_tree(root, key):
    """Accounts under root/home, each with .local/share/zel-english."""
    right = "".join(str(k) for k in key)
    wrong = "".join(str(k % 4 + 1) for k in key)
    # Question 74 is the other way round: ann, the best, has it wrong and bob,
    # the weakest, right: a negative discrimination, flagged.
    students = {
        "ann": score_file("Ann Lee", 4, right[:73] + wrong[73] + right[74]),     # 74 right
        "bob": score_file("Bob, \"the\" <b>", 4, wrong[:73] + right[73] + wrong[74]),   # 1 right, a name to escape
        "cy": score_file("Cy", 4, right[:50] + "9" * 25),                       # 50 right
        "di": score_file("Ann Lee", 4, right[:60] + wrong[60:]),                # the same name as ann
        "ed": score_file("=HYPERLINK(\"x\")", 4, right[:30] + "0" * 45),        # timed out
        "flo": score_file("Flo", 1, right[:20] + "0" * 55),                     # under way
        "gus": score_file("Gus", 0, "0" * 75),                                  # no test yet
        "hal": score_file("Hal", 4, "12"),                                      # malformed
    }
    folders = {}
    for account, data in students.items():
        folder = os.path.join(root, "home", account, ".local", "share", "zel-english")
        os.makedirs(folder)
        with open(os.path.join(folder, "se_zel.dat"), "wb") as f:
            f.write(data)
        folders[account] = folder
    # A score file that is a folder: named and skipped.
    os.makedirs(os.path.join(root, "home", "ivy", ".local", "share", "zel-english", "se_zel.dat"))
    return folders


def snapshot(top):
    state = {}
    for folder, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(folder, name)
            st = os.lstat(path)
            state[path] = (st.st_mode, st.st_size, st.st_mtime_ns)
    return state


def run(*args):
    return subprocess.run([REPORT, *args], capture_output=True, text=True, timeout=60)


def chromium_command(profile):
    chromium = shutil.which(os.environ.get("CHROMIUM") or "chromium")
    if not chromium:
        print("FAIL: chromium cannot be started: not found (make test installs the Debian package chromium;"
              " CHROMIUM may name another)")
        sys.exit(1)
    command = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        command.append("--no-sandbox")   # Chromium refuses to start as root without it
    return command


def run_chromium(work, *args):
    profile = tempfile.mkdtemp(dir=work, prefix="chromium-profile-")
    result = subprocess.run(chromium_command(profile) + list(args), capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        print("FAIL: chromium did not run (status %d):\n%s" % (result.returncode, result.stderr[-3000:]))
        sys.exit(1)
    return result.stdout


def png_pixels(path):
    """The RGB pixels of an 8-bit RGB or RGBA PNG, as a list of rows."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("PNG depth %d colour type %d" % (depth, colour))
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def check_text_and_exit(result, folders):
    check(result.returncode == 0, "zel-report exit status 0, got %d: %s" % (result.returncode, result.stderr))
    out = result.stdout
    check("Students:    7: 5 tests completed, 1 in progress, 1 not counted" in out, "the report's count of students")
    check("Score files: 7 read, 1 skipped" in out, "the report's count of files")
    check(all(len(line) <= 80 for line in out.splitlines()), "every line of the text within 80 columns")
    check("Students (Tests completed) (continued)" in out, "the student table in pages")
    check("=== Tests in progress: 1 student ===" in out, "the tests in progress apart")
    hal = os.path.join(folders["hal"], "se_zel.dat")
    check("zel-report: skipped %s: only 2 of the 75 answers are there" % hal in result.stderr,
          "the malformed file named with its reason on standard error")
    check("se_zel.dat: not a regular file" in result.stderr, "the folder named se_zel.dat named on standard error")


def check_csv(out_dir, folders):
    with open(os.path.join(out_dir, "students.csv"), newline="", encoding="utf-8") as f:
        raw = f.read()
    check("\r\n" in raw and raw.count("\n") == raw.count("\r\n"), "students.csv lines end in CR LF")
    with open(os.path.join(out_dir, "students.csv"), newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    check(len(rows) == 7, "students.csv has a row per student, got %d" % len(rows))
    by_folder = {row["Folder"]: row for row in rows}
    ann, bob, cy = by_folder[folders["ann"]], by_folder[folders["bob"]], by_folder[folders["cy"]]
    check(ann["Name"] == "Ann Lee" and ann["Right of 75"] == "74" and ann["Percent"] == "98.7", "ann 74 right")
    check(ann["Folder label"] == "ann" and by_folder[folders["di"]]["Folder label"] == "di",
          "two students of one name told apart by their folders")
    check(bob["Name"] == 'Bob, "the" <b>' and bob["Right of 75"] == "1", "bob's quoted name read back")
    check(cy["Right of 75"] == "50" and cy["Percent"] == "66.7", "cy 50 right, 66.7 %")
    check(by_folder[folders["ed"]]["Name"] == "'=HYPERLINK(\"x\")", "a formula-like name defused")
    check(by_folder[folders["flo"]]["Group"] == "in progress", "flo in progress")
    check(by_folder[folders["gus"]]["Group"] == "not counted" and by_folder[folders["gus"]]["Percent"] == "",
          "gus not counted, no score")

    with open(os.path.join(out_dir, "questions.csv"), newline="", encoding="utf-8") as f:
        questions = list(csv.DictReader(f))
    completed = [q for q in questions if q["Group"] == "completed"]
    check(len(completed) == 75 and [q["Question"] for q in completed] == [str(n) for n in range(1, 76)],
          "questions.csv has a row per question of the completed tests")
    q1 = completed[0]
    # Right on question 1: ann, cy, di, ed (not bob) of 5.
    check(q1["Facility %"] == "80.0", "question 1 facility 80.0, got " + q1["Facility %"])
    check(q1["Discrimination D"] not in ("", "not enough data"), "question 1 has a discrimination")
    q75 = completed[74]
    # Question 75: ann right, bob and di a wrong choice, cy skipped, ed never reached.
    check(q75["Skipped %"] == "20.0" and q75["Unreached %"] == "20.0", "question 75 skipped and unreached shares")
    q74 = completed[73]
    check(q74["Negative discrimination"] == "yes" and float(q74["Discrimination D"]) == -1.0,
          "question 74 discriminates the wrong way")
    check(all(q["Discrimination D"] == "not enough data" for q in questions if q["Group"] == "in progress"),
          "one test in progress is not enough data")


def check_page(work, page):
    with open(page, encoding="utf-8") as f:
        html = f.read()
    check("<script" not in html.lower(), "the page has no script")
    check("Bob, &quot;the&quot; &lt;b&gt;" in html, "the name escaped in the page")
    check("src=" not in html and "href=" not in html, "the page loads nothing")

    # A copy that measures its own charts once laid out: the policy that keeps
    # the page free of scripts is taken out of the copy only.
    probe = os.path.join(work, "probe.html")
    measure = ("<script>for (const s of document.querySelectorAll('svg')) {"
               " const b = s.getBoundingClientRect();"
               " s.setAttribute('data-laid-out', Math.round(b.width) + 'x' + Math.round(b.height)); }</script>")
    with open(probe, "w", encoding="utf-8") as f:
        f.write(html.replace(html[html.index("<meta http-equiv"):html.index(">", html.index("<meta http-equiv")) + 1], "")
                    .replace("</body>", measure + "</body>"))
    dom = run_chromium(work, "--window-size=1000,1400", "--dump-dom", "file://" + probe)
    charts = {}
    for chunk in dom.split("<svg ")[1:]:
        tag = chunk[:chunk.index(">")]
        attrs = dict(part.split("=", 1) for part in tag.replace('"', "").split() if "=" in part)
        charts.setdefault(attrs.get("class"), []).append(attrs)
    check(len(charts.get("facility", [])) == 2 and len(charts.get("choices", [])) == 2,
          "two facility charts and two choice charts, got %s" % {k: len(v) for k, v in charts.items()})
    for kind, found in charts.items():
        for attrs in found:
            size = "%sx%s" % (attrs.get("width"), attrs.get("height"))
            check(attrs.get("data-laid-out") == size and int(attrs["width"]) > 0 and int(attrs["height"]) > 0,
                  "the %s chart laid out at its size %s, got %s" % (kind, size, attrs.get("data-laid-out")))
    check(dom.count('class="bar flagged"') > 0, "flagged questions marked in the facility chart")

    shot = os.path.join(work, "report.png")
    run_chromium(work, "--window-size=1000,3000", "--hide-scrollbars", "--screenshot=" + shot, "file://" + page)
    check(os.path.isfile(shot) and os.path.getsize(shot) > 0, "the screenshot exists")
    pixels = [p for row in png_pixels(shot) for p in row]
    colours = set(pixels)
    check(len(colours) > 50, "the screenshot is not blank (%d colours)" % len(colours))
    check(pixels.count(BAR_COLOUR) > 500, "the facility bars are drawn")
    check(pixels.count(FLAGGED_COLOUR) > 100, "the flagged bars are drawn")


def main():
    work = tempfile.mkdtemp(prefix="zel-class-report-")
    try:
        folders = make_tree(work, course_key())
        home = os.path.join(work, "home")
        before = snapshot(home)
        out_dir = os.path.join(work, "out")
        page = os.path.join(out_dir, "class.html")

        result = run("--course", COURSE, "--csv", out_dir, "--html", page, home)
        check_text_and_exit(result, folders)
        check_csv(out_dir, folders)
        check_page(work, page)

        # What the teacher may get wrong, and the folders never written.
        check(run("--frobnicate", home).returncode == 2, "a wrong option gives 2")
        check(run("--help").returncode == 0, "--help gives 0")
        check(run("--course", COURSE, os.path.join(work, "nowhere")).returncode == 1, "nothing readable gives 1")
        inside = os.path.join(folders["ann"], "report.html")
        refused = run("--course", COURSE, "--html", inside, home)
        check(refused.returncode == 2 and "student's folder" in refused.stderr, "an output in a student's folder refused")
        check(snapshot(home) == before, "the students' folders are exactly as they were")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("class report end to end: all checks passed")


main()
