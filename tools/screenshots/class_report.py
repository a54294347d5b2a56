#!/usr/bin/env python3
"""The class report's screenshots for the README: zel-report over a made-up
class of students' folders, its text as a teacher's terminal shows it and its
HTML page as headless Chromium draws it.

    class_report.py ZEL_REPORT COURSE_DIR WORK_DIR OUT_DIR

Writes OUT_DIR/class-report.txt and OUT_DIR/class-report.png.
"""

import os
import shutil
import subprocess
import sys

REPORT, COURSE, WORK, OUT = sys.argv[1:5]

# Name, share of questions answered right, status (4 finished, 1 under way,
# 0 no test yet). The names are made up.
CLASS = [
    ("Ann Lee", 0.96, 4), ("Bo Li", 0.88, 4), ("Cara Diaz", 0.84, 4), ("Dev Rao", 0.80, 4),
    ("Eli Novak", 0.76, 4), ("Fay Olsen", 0.72, 4), ("Gus Meyer", 0.68, 4), ("Hana Sato", 0.64, 4),
    ("Ivo Petrov", 0.60, 4), ("Jo Quinn", 0.55, 4), ("Kai Berg", 0.50, 4), ("Lea Roux", 0.44, 4),
    ("Mo Haddad", 0.38, 4), ("Zo\x89 M\x81ller", 0.70, 4), ("Ned Ward", 0.30, 1), ("Ola Sand", 0.0, 0),
]


def course_key():
    with open(os.path.join(COURSE, "ze_zel.dat"), "rb") as f:
        values = f.read().decode("ascii").replace("\r\n", "\n").split("\n", 1)[1]
    return [int(c) for c in values[:75]]


def answers(key, student, share, status):
    """Right where a fixed pattern says so (harder questions later in each
    passage), else another choice; a weak student skips the last few."""
    if status == 0:
        return "0" * 75
    codes = []
    for q, right in enumerate(key):
        difficulty = ((q * 37 + 11) % 100) / 100 * 0.5 + (q % 15) / 15 * 0.3
        luck = ((q * 53 + student * 29) % 100) / 100 * 0.4
        if status == 1 and q >= 30:
            codes.append("0")
        elif share < 0.5 and q >= 70:
            codes.append("9")
        elif share + luck > difficulty + 0.35:
            codes.append(str(right))
        else:
            codes.append(str(right % 4 + 1 if (student + q) % 2 else (right + 1) % 4 + 1))   # never the key
    return "".join(codes)


def make_class(home):
    key = course_key()
    for i, (name, share, status) in enumerate(CLASS):
        account = name.split()[0].lower().replace("\x89", "e")
        folder = os.path.join(home, account, ".local", "share", "zel-english")
        os.makedirs(folder)
        time_left = "0000" if status == 4 else "2700"
        with open(os.path.join(folder, "se_zel.dat"), "wb") as f:
            f.write((name + "\r\n" + time_left + "\r\n" + time_left + "\r\n" + str(status) + "\r\n99\r\n"
                     + answers(key, i, share, status)).encode("latin-1"))


def chromium_screenshot(page, png):
    chromium = shutil.which(os.environ.get("CHROMIUM") or "chromium")
    if not chromium:
        sys.exit("class_report.py: chromium is missing (make test installs the Debian package chromium)")
    profile = os.path.join(WORK, "chromium-profile")
    command = [chromium, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + profile,
               "--window-size=1200,1400", "--screenshot=" + png, "file://" + page]
    if os.geteuid() == 0:
        command.append("--no-sandbox")   # Chromium refuses to start as root without it
    subprocess.run(command, check=True, capture_output=True, timeout=120)


def as_installed(text):
    """The paths as on a school's server: the course under /usr, the
    students' homes under /home."""
    return text.replace(os.path.join(WORK, "prefix"), "/usr").replace(os.path.join(WORK, "home"), "/home")


def main():
    home = os.path.join(WORK, "home")
    make_class(home)
    page = os.path.join(WORK, "class.html")
    result = subprocess.run([REPORT, "--course", COURSE, "--html", page, home],
                            capture_output=True, text=True, check=True)
    text = as_installed(result.stdout)
    with open(os.path.join(OUT, "class-report.txt"), "w") as f:
        f.write("\n".join(line.rstrip() for line in text.split("\n")))
    with open(page) as f:
        html = as_installed(f.read())
    with open(page, "w") as f:
        f.write(html)
    print("wrote", os.path.join(OUT, "class-report.txt"))
    chromium_screenshot(page, os.path.join(OUT, "class-report.png"))
    print("wrote", os.path.join(OUT, "class-report.png"))


main()
