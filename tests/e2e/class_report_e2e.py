#!/usr/bin/env python3
"""zel-report end to end: over a temporary tree of students' folders it gives
the text report, the CSV files and the gradebook (read back with Python's csv
module) and an HTML page, which headless Chromium lays out (its SVG charts and
the flags' sentences measured) and screenshots (the PNG decoded and looked
at); one student's sheet prints on one A4 and one Letter page. Four students
keep a learning record: the pacing is checked in the text, the CSV and the
page's chart, and the records come out whole in the xAPI export. The
students' folders are left exactly as they were.

    class_report_e2e.py ZEL_REPORT COURSE_DATA
"""

import csv
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import uuid
import zlib

REPORT, COURSE = sys.argv[1], sys.argv[2]
BAR_COLOUR = (0x3F, 0x6F, 0xA8)       # the facility chart's bars
FLAGGED_COLOUR = (0xC0, 0x39, 0x2B)   # its flagged bars
HISTOGRAM_COLOUR = (0x2E, 0x8B, 0x57) # the histogram's bars
BAND_COLOUR = (0xFB, 0xE7, 0xB0)      # its band of one SEM about the mean
PACING_COLOUR = (0x9C, 0x27, 0xB0)    # the pacing chart's points
VERBS = "http://adlnet.gov/expapi/verbs/"
EXTENSION = "urn:zel-english:extension:"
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


def statement(account, q, seconds, verb="answered", mode="test", try_number=0, hint=None):
    """One line of a learning record, as the course writes it."""
    context = {EXTENSION + "mode": mode}
    if try_number:
        context[EXTENSION + "try"] = try_number
    if hint is not None:
        context[EXTENSION + "hint"] = hint
    return json.dumps({
        "id": str(uuid.uuid4()),
        "actor": {"objectType": "Agent", "account": {"homePage": "http://lab-1/", "name": account}},
        "verb": {"id": VERBS + verb, "display": {"en-US": verb}},
        "object": {"objectType": "Activity", "id": "urn:zel-english:test-2:test:question:%d" % q,
                   "definition": {"type": "http://adlnet.gov/expapi/activities/cmi.interaction",
                                  "interactionType": "choice", "choices": [{"id": c} for c in "ABCD"]}},
        "result": {"response": "A" if verb == "answered" else "", "duration": "PT%dS" % seconds},
        "context": {"extensions": context},
        "timestamp": "2026-03-02T10:00:00+01:00"})


def records():
    """ann, bob, cy and di keep a record: question q took ann 10 + q seconds,
    bob 20 + q, cy 30 + 2q (and 3 seconds for each of the 25 he skipped), di
    40 + q; in the tutorial ann needed a second try on question 1, bob had the
    hint open, cy got it right at once. di's last line was cut short."""
    lines = {
        "ann": [statement("ann", q, 10 + q) for q in range(1, 76)] +
               [statement("ann", 1, 9, mode="tutorial", try_number=1, hint=False),
                statement("ann", 1, 5, mode="tutorial", try_number=2, hint=False)],
        "bob": [statement("bob", q, 20 + q) for q in range(1, 76)] +
               [statement("bob", 1, 7, mode="tutorial", try_number=1, hint=True)],
        "cy": [statement("cy", q, 30 + 2 * q) for q in range(1, 51)] +
              [statement("cy", q, 3, verb="attempted") for q in range(51, 76)] +
              [statement("cy", 1, 4, mode="tutorial", try_number=1, hint=False)],
        "di": [statement("di", q, 40 + q) for q in range(1, 76)],
    }
    texts = {account: "\n".join(l) + "\n" for account, l in lines.items()}
    texts["di"] += statement("di", 1, 99)[:60]
    return texts, sum(len(l) for l in lines.values())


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
    for account, text in records()[0].items():
        with open(os.path.join(folders[account], "learning-record.jsonl"), "w", encoding="utf-8") as f:
            f.write(text)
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
    statements = records()[1]
    check("Records:     4 of 7 students had a learning record, %d statements" % statements in out,
          "the report's count of learning records")
    # Question 1: 11, 21, 32 and 41 seconds; two of the three in the tutorial needed help.
    check(re.search(r"^ 1 +80\.0 +4 +26\.5 +3 +66\.7 +\d+$", out, re.M), "question 1's pacing in the text")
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
    check(ann["Account"] == "ann" and by_folder[folders["di"]]["Account"] == "di",
          "two students of one name told apart by their accounts")
    check(len(ann["Last saved"]) == 19 and ann["Last saved"][4] == "-", "the time the score file was saved")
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
    # Right on question 1: ann, cy, di, ed (not bob) of 5. Groups of five
    # cannot be formed from five students: no D, and the reason beside it.
    check(q1["Facility %"] == "80.0", "question 1 facility 80.0, got " + q1["Facility %"])
    check(q1["Discrimination D"] == "" and q1["Not available because"].startswith("D: the upper and lower 27 %"),
          "question 1 has no D from groups of one, and says why: " + q1["Not available because"])
    check(float(q1["Point-biserial r"]) > 0, "question 1 has a point-biserial r")
    q75 = completed[74]
    # Question 75: ann right, bob and di a wrong choice, cy skipped, ed never reached.
    check(q75["Skipped %"] == "20.0" and q75["Unreached %"] == "20.0", "question 75 skipped and unreached shares")
    q74 = completed[73]
    check(q74["Negative discrimination"] == "no" and float(q74["Point-biserial r"]) < 0,
          "question 74 correlates the wrong way, and no group flag comes from one student")
    check(all(q["Discrimination D"] == "" and q["Not available because"] for q in questions
              if q["Group"] == "in progress"), "one test in progress gives no discrimination, and says why")
    with open(os.path.join(out_dir, "summary.csv"), newline="", encoding="utf-8") as f:
        summary = {(row["Group"], row["Scale"]): row for row in csv.DictReader(f)}
    whole = summary[("completed", "Whole test")]
    check(whole["Students"] == "5" and abs(float(whole["Mean"]) - 43.0) < 1e-9 and whole["Alpha"] != "",
          "summary.csv has the test's mean and alpha")
    with open(os.path.join(out_dir, "question-pacing.csv"), newline="", encoding="utf-8") as f:
        pacing = list(csv.DictReader(f))
    check(len(pacing) == 75, "question-pacing.csv has a row per question")
    check(pacing[0]["Median seconds"] == "26.5" and pacing[0]["Students timed"] == "4" and
          pacing[0]["Second try or hint %"] == "66.7", "question 1's pacing in the CSV: %s" % pacing[0])
    # Question 60: 70, 80, 3 (cy skipped it) and 100 seconds: the median 75.
    check(pacing[59]["Median seconds"] == "75.0" and pacing[59]["Tutorial students"] == "0" and
          pacing[59]["Second try or hint %"] == "", "question 60's pacing in the CSV: %s" % pacing[59])
    with open(os.path.join(out_dir, "student-pacing.csv"), newline="", encoding="utf-8") as f:
        paced = {row["Folder"]: row for row in csv.DictReader(f)}
    cy_paced, flo_paced = paced[folders["cy"]], paced[folders["flo"]]
    # cy: 30 + 2q on questions 1-15 is 690 seconds; passage 5 (61-75) skipped, 15 x 3.
    check(cy_paced["Learning record"] == "yes" and cy_paced["Passage 1 (questions 1-15) seconds"] == "690.0" and
          cy_paced["Passage 5 (questions 61-75) seconds"] == "45.0", "cy's passages in the CSV: %s" % cy_paced)
    check(flo_paced["Learning record"] == "no" and flo_paced["Total seconds"] == "", "flo has no record")
    with open(os.path.join(out_dir, "distribution.csv"), newline="", encoding="utf-8") as f:
        counts = {row["Right of 75"]: row["Students"] for row in csv.DictReader(f) if row["Group"] == "completed"}
    check(counts["74"] == "1" and counts["50"] == "1" and counts["0"] == "0", "distribution.csv counts the scores")


def check_gradebook(path, folders):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    check(rows[0][:4] == ["Account", "Name", "Total", "Percent"] and len(rows[0]) == 12, "the gradebook's header")
    by_account = {row[0]: row for row in rows[1:]}
    check(len(rows) == 8 and by_account["ann"][2] == "74" and by_account["ann"][3] == "98.7",
          "a gradebook row per student, ann 74 right")
    check(by_account["gus"][2] == "" and by_account["flo"][2] == "", "no grade without a finished test")
    check(by_account["ed"][1] == "'=HYPERLINK(\"x\")", "a formula-like name defused in the gradebook")


def check_page(work, page):
    with open(page, encoding="utf-8") as f:
        html = f.read()
    check("<script" not in html.lower(), "the page has no script")
    check("Bob, &quot;the&quot; &lt;b&gt;" in html, "the name escaped in the page")
    check("src=" not in html and "href=" not in html, "the page loads nothing")

    # A copy that measures its own charts once laid out: the policy that keeps
    # the page free of scripts is taken out of the copy only.
    probe = os.path.join(work, "probe.html")
    measure = ("<script>for (const s of document.querySelectorAll('svg, .flag-note')) {"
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
    check(len(charts.get("facility", [])) == 2 and len(charts.get("choices", [])) == 2 and
          len(charts.get("histogram", [])) == 2 and len(charts.get("pacing", [])) == 1,
          "two histograms, facility and choice charts, got %s" % {k: len(v) for k, v in charts.items()})
    for kind, found in charts.items():
        for attrs in found:
            size = "%sx%s" % (attrs.get("width"), attrs.get("height"))
            check(attrs.get("data-laid-out") == size and int(attrs["width"]) > 0 and int(attrs["height"]) > 0,
                  "the %s chart laid out at its size %s, got %s" % (kind, size, attrs.get("data-laid-out")))
    check(dom.count('class="bar flagged"') > 0, "flagged questions marked in the facility chart")
    notes = [chunk[:chunk.index("</div>")] for chunk in dom.split('<div class="flag-note"')[1:]]
    laid_out = [n for n in notes if 'data-laid-out="0x' not in n and "data-laid-out" in n]
    check(len(notes) > 0 and len(laid_out) == len(notes), "every flagged question's note is laid out on the page")
    check(any("Distractor hardly chosen:" in n and "It distracts almost no one" in n for n in notes) and
          any("Weakens the test: without it the test" in n for n in notes),
          "the flags' sentences say what to look at")

    shot = os.path.join(work, "report.png")
    run_chromium(work, "--window-size=1000,3000", "--hide-scrollbars", "--screenshot=" + shot, "file://" + page)
    check(os.path.isfile(shot) and os.path.getsize(shot) > 0, "the screenshot exists")
    pixels = [p for row in png_pixels(shot) for p in row]
    colours = set(pixels)
    check(len(colours) > 50, "the screenshot is not blank (%d colours)" % len(colours))
    check(pixels.count(BAR_COLOUR) > 500, "the facility bars are drawn")
    check(pixels.count(FLAGGED_COLOUR) > 100, "the flagged bars are drawn")
    check(pixels.count(HISTOGRAM_COLOUR) > 300, "the histogram's bars are drawn")
    check(pixels.count(BAND_COLOUR) > 300, "the histogram's band about the mean is drawn")

    # The pacing chart, the other sections hidden in a copy: its points drawn.
    pacing = os.path.join(work, "pacing.html")
    with open(pacing, "w", encoding="utf-8") as f:
        f.write(html.replace("</style>", "body > section:not(#pacing), body > h2, body > ul { display: none; }\n</style>", 1))
    shot = os.path.join(work, "pacing.png")
    run_chromium(work, "--window-size=1000,1400", "--hide-scrollbars", "--screenshot=" + shot, "file://" + pacing)
    pixels = [p for row in png_pixels(shot) for p in row]
    # This class has four facilities, so the points stand in four overlapping columns.
    check(pixels.count(PACING_COLOUR) > 500, "the pacing chart's points are drawn (%d pixels)" %
          pixels.count(PACING_COLOUR))
    check("Question 1: median 26.5 s over 4 students" in html, "a point's tooltip gives the median")


def pdf_pages(path):
    with open(path, "rb") as f:
        data = f.read()
    return len(re.findall(rb"/Type\s*/Page[^s]", data))


def check_student_sheet(work, home):
    result = run("--course", COURSE, "--student", "ann", "--html", os.path.join(work, "ann.html"), home)
    check(result.returncode == 0, "the student sheet exits 0: " + result.stderr)
    lines = result.stdout.splitlines()
    check(any(line.startswith("Name:        Ann Lee") for line in lines), "the sheet names the student")
    check(sum(1 for line in lines if line.rstrip().endswith(("right", "wrong", "skipped", "not reached"))) == 75,
          "the sheet has a line per question")
    check(all(len(line) <= 80 for line in lines), "the sheet within 80 columns")
    check(run("--course", COURSE, "--student", "Ann Lee", home).returncode == 1,
          "a name two students share is refused")
    with open(os.path.join(work, "ann.html"), encoding="utf-8") as f:
        page = f.read()
    for paper in ("A4", "Letter"):
        copy = os.path.join(work, "ann-%s.html" % paper)
        with open(copy, "w", encoding="utf-8") as f:
            f.write(page.replace("</style>", "@page { size: %s; }\n</style>" % paper, 1))
        pdf = os.path.join(work, "ann-%s.pdf" % paper)
        run_chromium(work, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + copy)
        check(os.path.isfile(pdf) and pdf_pages(pdf) == 1,
              "the sheet prints on one %s page, got %s" % (paper, pdf_pages(pdf) if os.path.isfile(pdf) else "none"))


def check_export(work, home, folders):
    export = os.path.join(work, "class.json")
    result = run("--course", COURSE, "--xapi", export, home)
    statements = records()[1]
    check(result.returncode == 0, "the export exits 0: " + result.stderr)
    check("learning records: 4 read, %d statements; %d written to %s" % (statements, statements, export)
          in result.stderr, "standard error counts the records and statements: " + result.stderr)
    with open(export, encoding="utf-8") as f:
        array = json.load(f)
    check(isinstance(array, list) and len(array) == statements, "the export is one array of every statement")
    check(sorted({s["actor"]["account"]["name"] for s in array}) == ["ann", "bob", "cy", "di"],
          "the export holds the four students' statements")
    refused = run("--course", COURSE, "--xapi", os.path.join(folders["bob"], "class.json"), home)
    check(refused.returncode == 2 and "student's folder" in refused.stderr, "an export into a student's folder refused")


def main():
    work = tempfile.mkdtemp(prefix="zel-class-report-")
    try:
        folders = make_tree(work, course_key())
        home = os.path.join(work, "home")
        before = snapshot(home)
        out_dir = os.path.join(work, "out")
        page = os.path.join(out_dir, "class.html")

        gradebook = os.path.join(out_dir, "gradebook.csv")
        result = run("--course", COURSE, "--csv", out_dir, "--html", page, "--gradebook", gradebook, home)
        check_text_and_exit(result, folders)
        check_csv(out_dir, folders)
        check_gradebook(gradebook, folders)
        check_page(work, page)
        check_student_sheet(work, home)
        check_export(work, home, folders)
        by_score = run("--course", COURSE, "--sort", "score", home).stdout
        check(by_score.index("Ann Lee") < by_score.index("Cy   ") < by_score.index("Bob,"),
              "--sort score lists the most right first")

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
