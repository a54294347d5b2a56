#!/usr/bin/env bash
# zel-report over generated classes of SIZES students (a tree of accounts
# home/NAME/.local/share/zel-english/se_zel.dat made by make_class.py: eight
# in ten finished, one in ten under way, one in ten not started), against
# the numpy baseline class_report_numpy.py reading the same files. Each run
# is timed wall-clock after one run that warms the cache; peak memory is the
# largest resident set of a run. One line per size and kind:
#   class-report SIZE text|all|numpy MEDIAN_MS US_PER_STUDENT PEAK_KIB
# "text" is the text report alone, "all" text, CSV, gradebook and HTML.
#
#   bench/class_report.sh ZEL_REPORT COURSE_DATA [SIZES [RUNS]]     (SIZES "1000 10000 100000", RUNS 3)
set -euo pipefail
report="$1" course="$2" sizes="${3:-1000 10000 100000}" runs="${4:-3}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3   # the Debian one, with numpy and scipy

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# measure LABEL SIZE COMMAND...: prints the figures line.
measure() {
    local label="$1" size="$2"; shift 2
    "$@" >/dev/null 2>&1   # warm the cache
    local times=() peak=0
    for ((r = 0; r < runs; r++)); do
        local start end rss
        start=$(date +%s%N)
        /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
        rss=$(tail -n 1 "$work/rss")
        ((rss > peak)) && peak=$rss
    done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }')
    awk -v l="$label" -v n="$size" -v us="$median" -v kib="$peak" \
        'BEGIN { printf "class-report %d %s %.1f %.1f %d\n", n, l, us / 1000, us / n, kib }'
}

for size in $sizes; do
    tree="$work/class-$size"
    "$python" "$here/make_class.py" "$course" "$tree" "$size"
    out="$work/out-$size"
    mkdir -p "$out"
    measure text "$size" "$report" --course "$course" "$tree/home"
    measure all "$size" "$report" --course "$course" --csv "$out" --gradebook "$out/gradebook.csv" \
        --html "$out/class.html" "$tree/home"
    measure numpy "$size" "$python" "$here/class_report_numpy.py" "$course" "$tree/home"
    rm -rf "$tree" "$out"
done
