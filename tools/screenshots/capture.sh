#!/usr/bin/env bash
# Refreshes the README's pictures in docs/screenshots/ from a real run of the
# built course: the course's screens as text (the installed zel-english on a
# pseudo-terminal, read back through libvterm), the class report's text and
# its HTML page as headless Chromium shows it (PNG); then the README's copies
# of the text screens, between their <!-- screenshot: FILE --> marks.
#   tools/screenshots/capture.sh [BUILD_DIR]    (make screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/docs/screenshots"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$out" "$work/student"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
"$build/bin/zel_course_screens" "$work/prefix/bin/zel-english" "$work/student" "$out"
python3 "$root/tools/screenshots/class_report.py" "$work/prefix/bin/zel-report" \
        "$work/prefix/share/zel-english/course" "$work" "$out"

# The README holds a copy of some screens: each between a line
# "<!-- screenshot: docs/screenshots/NAME.txt -->" and the end of the code
# block that follows it. LINES=N after the file name keeps its first N lines.
python3 - "$root" <<'PY'
import re, sys
root = sys.argv[1]
readme_path = root + "/README.md"
readme = open(readme_path).read()
def refresh(match):
    lines = open(root + "/" + match.group(2)).read().rstrip("\n").split("\n")
    if match.group(3):
        lines = lines[:int(match.group(3))]
    return match.group(1) + "```text\n" + "\n".join(lines) + "\n```"
# The block's lines are those up to the first that starts with ```.
readme = re.sub(r"(<!-- screenshot: (\S+)(?: LINES=(\d+))? -->\n)```text\n(?:(?!```).*\n)*```", refresh, readme)
open(readme_path, "w").write(readme)
print("refreshed the README's screens")
PY
