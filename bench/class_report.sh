#!/usr/bin/env bash
# zel-report over a class of many students: a tree of STUDENTS accounts
# (home/NAME/.local/share/zel-english/se_zel.dat, finished, under way and
# fresh tests with answers spread like a real class's) read and reported as
# text, CSV and HTML. Prints "class-report MEDIAN ms" (median of RUNS runs,
# wall-clock, the whole command) and "class-report-text MEDIAN ms" (text only).
#
#   bench/class_report.sh ZEL_REPORT COURSE_DATA [STUDENTS [RUNS]]
set -euo pipefail
report="$1" course="$2" students="${3:-1000}" runs="${4:-5}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The key's 75 digits, after the title line.
key="$(tail -n +2 "$course/ze_zel.dat" | tr -d '\r\n' | cut -c1-75)"
[[ ${#key} -eq 75 ]] || { echo "no key in $course/ze_zel.dat" >&2; exit 1; }

# Student i answers right with a chance that varies from 0.2 to 0.95; four in
# five have finished, one in ten is under way (20 to 69 questions reached),
# one in ten has not started.
awk -v n="$students" -v key="$key" -v root="$work/home" 'BEGIN {
    srand(15)
    for (i = 1; i <= n; i++) {
        dir = sprintf("%s/student%04d/.local/share/zel-english", root, i)
        system("mkdir -p " dir)
        kind = i % 10; status = kind == 0 ? 0 : kind == 1 ? 1 : 4
        ability = 0.2 + 0.75 * (i % 97) / 96; reached = status == 1 ? 20 + i % 50 : 75
        answers = ""
        for (q = 1; q <= 75; q++) {
            k = substr(key, q, 1)
            if (status == 0 || q > reached) c = 0
            else if (rand() < ability) c = k
            else { c = 1 + int(rand() * 5); if (c == 5) c = 9 }
            answers = answers c
        }
        printf "Student %d\r\n0815\r\n0815\r\n%d\r\n99\r\n%s", i, status, answers > (dir "/se_zel.dat")
        close(dir "/se_zel.dat")
    }
}'

median_ms() {
    local times=()
    for ((r = 0; r < runs; r++)); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f\n", t[int((NR + 1) / 2)] / 1000 }'
}

echo "class-report $(median_ms "$report" --course "$course" --csv "$work/out" --html "$work/out/class.html" "$work/home") ms"
echo "class-report-text $(median_ms "$report" --course "$course" "$work/home") ms"
