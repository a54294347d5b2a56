#!/usr/bin/env bash
# Terminal figures of the suite's programs, measured on a pseudo-terminal:
# CPU while a program waits for a key, bytes sent to the terminal for common
# screen changes (and their ratio to the fewest an xterm needs, bench/README),
# time to the first screen, peak memory, and how long printing and the printer
# check keep the screen waiting.
#
#   bench/run.sh            build what is needed into build/ and print the table
#   BUILD_DIR=dir bench/run.sh
#   IDLE_SECONDS=10 RUNS=20 bench/run.sh
#
# Each measure_* function takes the program and what to type, so figures for
# another program are one call each (see the prepmenu block at the end).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
IDLE_SECONDS="${IDLE_SECONDS:-10}"
RUNS="${RUNS:-20}"
BENCH="$BUILD_DIR/bin/zel_pty_bench"
BIN="$BUILD_DIR/bin"

if [[ ! -f "$BUILD_DIR/CMakeCache.txt" ]]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" >/dev/null
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target zel_pty_bench zel_stub_child prepmenu prepmain \
    prepskil prepname prepscor preptest prepexpl preptutr prepsk1 prepsk2 prepsk3 course >/dev/null
COURSE_DATA="$BUILD_DIR/course-data"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

ROWS=()
# row FIGURE VALUE UNIT TARGET (TARGET: "<N", "<=N" or "-")
row() {
    local figure="$1" value="$2" unit="$3" target="$4" verdict="-"
    if [[ "$target" == "<="* ]]; then
        if awk -v v="$value" -v t="${target#<=}" 'BEGIN { exit !(v <= t) }'; then verdict="ok"; else verdict="OVER"; fi
    elif [[ "$target" == "<"* ]]; then
        if awk -v v="$value" -v t="${target#<}" 'BEGIN { exit !(v < t) }'; then verdict="ok"; else verdict="OVER"; fi
    fi
    ROWS+=("$(printf '%-58s %12s %-6s %-8s %s' "$figure" "$value" "$unit" "$target" "$verdict")")
}

# bytes_rows LABEL FIGURE OUTPUT PREFIX RATIO_TARGET [BYTES_TARGET]: the bytes a change
# took, and their ratio to the fewest an xterm needs for it (bench/README).
bytes_rows() {
    local label="$1" figure="$2" out="$3" prefix="$4" ratio_target="$5" bytes_target="${6:--}"
    local bytes minimum ratio
    bytes="$(value_named "$prefix" "$out")"
    minimum="$(value_named "$prefix-minimum" "$out")"
    ratio="$(value_named "$prefix-ratio" "$out")"
    row "$label: bytes, $figure (fewest $minimum)" "$bytes" "bytes" "$bytes_target"
    row "$label: ratio to the fewest, $figure" "$ratio" "x" "$ratio_target"
}

# value_of LINE: the number of a "<figure> <value> <unit>" line.
value_of() { awk '{ print $2 }' <<<"$1"; }
# value_named NAME OUTPUT: the number of the "<NAME> <value> <unit>" line.
value_named() { awk -v n="$1" '$1 == n { print $2 }' <<<"$2"; }

# A course folder with the programs copied in (a program starts its
# siblings from its own folder), the menu help and a fresh score file.
# make_course DIR PROGRAM... ; "stub:NAME" copies the stand-in child as NAME.
make_course() {
    local dir="$1"; shift
    mkdir -p "$dir"
    for p in "$@"; do
        if [[ "$p" == stub:* ]]; then
            cp "$BIN/zel_stub_child" "$dir/${p#stub:}"
        else
            cp "$BIN/$p" "$dir/$p"
        fi
    done
    cp "$COURSE_DATA/menu1.hlp" "$COURSE_DATA/zellogo.pic" "$dir/"
    printf 'none\r\n2700\r\n2700\r\n0\r\n99\r\n%s' "$(printf '0%.0s' $(seq 75))" >"$dir/se_zel.dat"
}

# measure_idle_cpu LABEL DIR PROGRAM READY [KEYS]
measure_idle_cpu() {
    local label="$1" dir="$2" program="$3" ready="$4" keys="${5:-}"
    local out
    out="$("$BENCH" idle-cpu "$dir/$program" --cwd "$dir" --ready "$ready" --keys "$keys" --seconds "$IDLE_SECONDS")"
    row "$label: CPU waiting for a key (${IDLE_SECONDS} s)" "$(value_of "$(grep idle-cpu <<<"$out")")" "%core" "<1"
    row "$label: bytes sent while waiting" "$(value_of "$(grep idle-bytes <<<"$out")")" "bytes" "-"
}

# measure_key_bytes LABEL FIGURE DIR PROGRAM READY KEYS [PREP_KEYS PREP_READY [TARGET]]
measure_key_bytes() {
    local label="$1" figure="$2" dir="$3" program="$4" ready="$5" keys="$6" prep="${7:-}" prep_ready="${8:-}"
    local target="${9:--}"
    local out
    out="$("$BENCH" key-bytes "$dir/$program" --cwd "$dir" --ready "$ready" --keys "$keys" \
        --prep "$prep" --prep-ready "$prep_ready")"
    row "$label: bytes, $figure" "$(value_named key-bytes "$out")" "bytes" "$target"
    LAST_KEY_CPU="$(value_named key-cpu "$out")"
}

# measure_first_screen LABEL DIR PROGRAM READY QUIT_KEYS
measure_first_screen() {
    local label="$1" dir="$2" program="$3" ready="$4" quit="$5"
    local out
    out="$("$BENCH" first-screen "$dir/$program" --cwd "$dir" --ready "$ready" --quit "$quit" --runs "$RUNS")"
    row "$label: time to first screen (median of $RUNS)" "$(value_of "$out")" "ms" "<20"
}

# measure_peak_rss LABEL DIR PROGRAM READY QUIT_KEYS [KEYS]
measure_peak_rss() {
    local label="$1" dir="$2" program="$3" ready="$4" quit="$5" keys="${6:-}"
    local out
    out="$("$BENCH" peak-rss "$dir/$program" --cwd "$dir" --ready "$ready" --quit "$quit" --keys "$keys")"
    local kib
    kib="$(value_of "$out")"
    row "$label: peak RSS" "$(awk -v k="$kib" 'BEGIN { printf "%.2f", k / 1024 }')" "MiB" "<10"
}

# --- prepmenu ---------------------------------------------------------------
MENU="$WORK/menu"
make_course "$MENU" prepmenu stub:preptest
# The stand-in Test Mode: shows its screen, waits for a key, ends as Test Mode does.
printf 'show TEST MODE STAND-IN\nwait_key\nexit 157\n' >"$MENU/preptest.stub"
MENU_READY="No options in progress"

measure_idle_cpu prepmenu "$MENU" prepmenu "$MENU_READY"
measure_key_bytes prepmenu "highlight down (Down)" "$MENU" prepmenu "$MENU_READY" "<down>" "" "" "<100"
measure_key_bytes prepmenu "full redraw after a child" "$MENU" prepmenu "$MENU_READY" "<space>" "a" "PRESS A KEY" "<4096"
measure_first_screen prepmenu "$MENU" prepmenu "$MENU_READY" "<esc>"
measure_peak_rss prepmenu "$MENU" prepmenu "$MENU_READY" "<esc>"

# --- prepmain's logo, prepskil, prepname ------------------------------------
MAIN="$WORK/main"
make_course "$MAIN" prepmain
LOGO_OUT="$("$BENCH" logo "$MAIN/prepmain" --cwd "$MAIN" --ready "<SPACE BAR> CONTINUE" --quit "<esc>")"
logo_value() { value_of "$(grep "^$1 " <<<"$LOGO_OUT")"; }
row "prepmain: CPU while the logo stays up" "$(logo_value logo-cpu)" "%core" "<1"
row "prepmain: seconds the logo stays up" "$(logo_value logo-seconds)" "s" "-"
# One full screen of half blocks in colour is about 8 KiB.
row "prepmain: bytes, start-up and logo drawn" "$(logo_value logo-bytes)" "bytes" "<8192"
SKIL="$WORK/skil"
make_course "$SKIL" prepskil
measure_idle_cpu prepskil "$SKIL" prepskil "SKILL BUILDER MENU"
NAME="$WORK/name"
make_course "$NAME" prepname
measure_idle_cpu prepname "$NAME" prepname "Clear score file"

# --- preptest ---------------------------------------------------------------
# Its own tool: the clock redraws every second, so the key figures are taken
# between two ticks; the file change is timed in-process.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target preptest_bench >/dev/null
TEST_OUT="$("$BIN/preptest_bench" "$IDLE_SECONDS")"
test_value() { value_of "$(grep "^$1 " <<<"$TEST_OUT")"; }
row "preptest: CPU, question waiting, clock on (${IDLE_SECONDS} s)" "$(test_value idle-cpu)" "%core" "<1"
row "preptest: bytes, answer mark moved (Right)" "$(test_value mark-bytes)" "bytes" "<64"
row "preptest: bytes, passage scrolled a line (Up)" "$(test_value scroll-bytes)" "bytes" "<300"
row "preptest: bytes, next question (Enter)" "$(test_value question-bytes)" "bytes" "<4096"
row "preptest: question file change (fixture)" "$(test_value file-change)" "ms" "<5"
row "preptest: question file change (397 lines)" "$(test_value file-change-largest)" "ms" "<5"

# --- prepexpl ---------------------------------------------------------------
# The real course; only question 72 answered right, so that a search for
# CORRECT answers from the beginning walks past 71 questions first.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target prepexpl >/dev/null
EXPL="$WORK/expl"
make_course "$EXPL" prepexpl
cp "$COURSE_DATA"/zelv* "$COURSE_DATA/zel_ex.hlp" "$EXPL/"
key72="$(tail -c +1 "$COURSE_DATA/ze_zel.dat" | tr -d '\r' | sed -n 2p | cut -c72)"
answers="$(printf '9%.0s' $(seq 71))${key72}999"
printf 'none\r\n0600\r\n0600\r\n4\r\n99\r\n%s' "$answers" >"$EXPL/se_zel.dat"
EXPL_READY="EXPLANATION MODE"
measure_key_bytes prepexpl "search past 71 questions" "$EXPL" prepexpl "$EXPL_READY" "<f1>" \
    "<space><f3>" "Start from beginning" "<4096"
row "prepexpl: CPU time of that search" "$LAST_KEY_CPU" "ms" "<20"
measure_key_bytes prepexpl "EXPLANATION window up (F5)" "$EXPL" prepexpl "$EXPL_READY" "<f5>" \
    "<space><f1><f1>" "QUESTION:" "<1024"
measure_key_bytes prepexpl "choice box down (F6)" "$EXPL" prepexpl "$EXPL_READY" "<f6>" \
    "<space><f1><f1>" "QUESTION:" "<1024"
measure_idle_cpu prepexpl "$EXPL" prepexpl "$EXPL_READY"

# --- preptutr ---------------------------------------------------------------
# The real course on a fresh score file: question 1's right answer is A.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target preptutr >/dev/null
TUTR="$WORK/tutr"
make_course "$TUTR" preptutr
cp "$COURSE_DATA"/zelv* "$COURSE_DATA/zel_et.hlp" "$TUTR/"
TUTR_READY="TUTORIAL MODE"
measure_key_bytes preptutr "answer with its explanation (A)" "$TUTR" preptutr "$TUTR_READY" "a" \
    "<space>" "QUESTION:" "<2048"
measure_key_bytes preptutr "hint up (F2)" "$TUTR" preptutr "$TUTR_READY" "<f2>" \
    "<space>b" "INCORRECT CHOICE" "<2048"
measure_key_bytes preptutr "second try's answer rows (Space)" "$TUTR" preptutr "$TUTR_READY" "<space>" \
    "<space>b" "INCORRECT CHOICE" "<2048"
measure_idle_cpu preptutr "$TUTR" preptutr "$TUTR_READY" "<space>"

# --- prepsk1, prepsk2, prepsk3 -------------------------------------------------
# The real drills, started with the arguments the skill builder menu gives;
# question 1's right answer is B in each.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target prepsk1 prepsk2 prepsk3 >/dev/null
DRILL="$WORK/drill"
make_course "$DRILL" prepsk1 prepsk2 prepsk3
cp "$COURSE_DATA"/zeles* "$COURSE_DATA/zel_ske.hlp" "$DRILL/"
drill_args() {
    case "$1" in
        prepsk1) echo "--arg 1 --arg 3 --arg 4" ;;
        prepsk2) echo "--arg 5 --arg 11 --arg 12" ;;
        prepsk3) echo "--arg 4 --arg 1 --arg 2" ;;
    esac
}
for drill in prepsk1 prepsk2 prepsk3; do
    # shellcheck disable=SC2046
    out="$("$BENCH" key-bytes "$DRILL/$drill" $(drill_args $drill) --cwd "$DRILL" --ready "SKILL BUILDER" \
        --prep "<space>" --prep-ready "QUESTION:" --keys "b")"
    row "$drill: bytes, answer with its explanation" "$(value_named key-bytes "$out")" "bytes" "<2048"
    # shellcheck disable=SC2046
    out="$("$BENCH" key-bytes "$DRILL/$drill" $(drill_args $drill) --cwd "$DRILL" --ready "SKILL BUILDER" \
        --prep "<space>b" --prep-ready "CONTINUE :  <F5>" --keys "<space>")"
    row "$drill: bytes, next question" "$(value_named key-bytes "$out")" "bytes" "<2048"
    # shellcheck disable=SC2046
    out="$("$BENCH" idle-cpu "$DRILL/$drill" $(drill_args $drill) --cwd "$DRILL" --ready "SKILL BUILDER" \
        --keys "<space>" --seconds "$IDLE_SECONDS")"
    row "$drill: CPU waiting for a key (${IDLE_SECONDS} s)" "$(value_of "$(grep idle-cpu <<<"$out")")" "%core" "<1"
done

# --- prepscor ---------------------------------------------------------------
# A finished test in the compiled course; printing goes to a private
# scheduler the tool starts (print-job) or to one that never answers.
SCOR="$WORK/scor"
make_course "$SCOR" prepscor
cp "$COURSE_DATA/prepscor.hlp" "$COURSE_DATA/ze_zel.dat" "$SCOR/"
printf 'none\r\n0815\r\n0815\r\n4\r\n99\r\n%s' "$(printf '1%.0s' $(seq 75))" >"$SCOR/se_zel.dat"
SCOR_READY="Press the SPACE BAR to see your report."
REPORT=(--prep "<space>" --prep-ready "<ESC> EXIT" --quit "<esc>")
out="$("$BENCH" first-screen "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" --quit "<space><esc>" --runs "$RUNS")"
row "prepscor: time to the instructions (median of $RUNS)" "$(value_of "$out")" "ms" "<20"
measure_peak_rss prepscor "$SCOR" prepscor "$SCOR_READY" "<esc>" "<space>"
out="$("$BENCH" print-job "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" "${REPORT[@]}" --runs "$RUNS")"
row "prepscor: F9 to the job taken (median of $RUNS)" "$(value_of "$out")" "ms" "<100"
out="$("$BENCH" printer-check "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" "${REPORT[@]}" --runs 5 --scheduler none)"
row "prepscor: F9, no scheduler (median of 5)" "$(value_of "$(grep '^printer-check ' <<<"$out")")" "ms" "<100"
for printer in "" "PRINTER=zel"; do
    env_args=()
    label="prepscor: F9, silent scheduler (longest of 3)"
    if [[ -n "$printer" ]]; then env_args=(--env "$printer"); label="prepscor: F9, silent scheduler, $printer (longest)"; fi
    out="$("$BENCH" printer-check "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" "${REPORT[@]}" --runs 3 \
        --scheduler silent "${env_args[@]}")"
    row "$label" "$(value_of "$(grep '^printer-check-longest ' <<<"$out")")" "ms" "<2500"
done

# --- bytes against the fewest an xterm needs ------------------------------------
# Each change measured on the pseudo-terminal and the fewest bytes that the
# screens before and after it allow (bench/minimum_bytes.cpp, bench/README).
FRESH="$WORK/fresh"
make_course "$FRESH" prepmain prepmenu preptest prepexpl preptutr prepscor prepname prepskil prepsk1 prepsk2 prepsk3
cp "$COURSE_DATA"/* "$FRESH/"
cp "$FRESH/se_zel.dat" "$FRESH/fresh.dat"
fresh() { cp "$FRESH/fresh.dat" "$FRESH/se_zel.dat"; }
TEST_PREP=(--ready "TEST MODE INSTRUCTIONS" --prep "<space>" --prep-ready "QUESTION:  1" --watch-row 1)

fresh; out="$("$BENCH" tick-bytes "$FRESH/preptest" --cwd "$FRESH" "${TEST_PREP[@]}" --quit "<esc>")"
bytes_rows preptest "test clock tick" "$out" tick-bytes "<=1.25" "<=30"
fresh; out="$("$BENCH" key-bytes "$FRESH/prepmenu" --cwd "$FRESH" --ready "$MENU_READY" --keys "<down>")"
bytes_rows prepmenu "menu Down" "$out" key-bytes "<=1.25"
fresh; out="$("$BENCH" key-bytes "$FRESH/preptest" --cwd "$FRESH" "${TEST_PREP[@]}" --keys "<right>")"
bytes_rows preptest "answer mark moved (Right)" "$out" key-bytes "<=1.25"
fresh; out="$("$BENCH" key-bytes "$FRESH/preptest" --cwd "$FRESH" "${TEST_PREP[@]}" --keys "<up>")"
bytes_rows preptest "passage scrolled a line (Up)" "$out" key-bytes "-"
fresh; out="$("$BENCH" key-bytes "$FRESH/prepname" --cwd "$FRESH" --ready "Clear score file" --prep "y" \
    --prep-ready "Enter Student Name" --keys "A")"
bytes_rows prepname "name letter echo" "$out" key-bytes "<=1.25"
fresh; out="$("$BENCH" key-bytes "$FRESH/prepsk1" --arg 1 --arg 3 --arg 4 --cwd "$FRESH" --ready "SKILL BUILDER" \
    --prep "<space>" --prep-ready "QUESTION:" --keys "b")"
bytes_rows prepsk1 "drill answer with its explanation" "$out" key-bytes "<=1.25"
fresh; out="$("$BENCH" key-bytes "$FRESH/preptutr" --cwd "$FRESH" --ready "TUTORIAL MODE" --prep "<space>b" \
    --prep-ready "INCORRECT CHOICE" --keys "<f2>")"
bytes_rows preptutr "hint (F2)" "$out" key-bytes "<=1.25"

# The first paint of every program, from start to its first screen.
first_paint() {
    local program="$1" ready="$2"; shift 2
    fresh
    out="$("$BENCH" first-paint "$FRESH/$program" "$@" --cwd "$FRESH" --ready "$ready")"
    bytes_rows "$program" "first paint" "$out" first-paint "<=1.3"
}
first_paint prepmenu "$MENU_READY"
first_paint prepskil "SKILL BUILDER MENU"
first_paint prepname "Clear score file"
first_paint preptest "TEST MODE INSTRUCTIONS"
first_paint prepexpl "EXPLANATION MODE"
first_paint preptutr "TUTORIAL MODE"
first_paint prepsk1 "SKILL BUILDER" --arg 1 --arg 3 --arg 4
first_paint prepsk2 "SKILL BUILDER" --arg 5 --arg 11 --arg 12
first_paint prepsk3 "SKILL BUILDER" --arg 4 --arg 1 --arg 2
printf 'none\r\n0815\r\n0815\r\n4\r\n99\r\n%s' "$(printf '1%.0s' $(seq 75))" >"$FRESH/se_zel.dat"
out="$("$BENCH" first-paint "$FRESH/prepscor" --cwd "$FRESH" --ready "$SCOR_READY")"
bytes_rows prepscor "first paint" "$out" first-paint "<=1.3"
out="$("$BENCH" first-paint "$FRESH/prepmain" --cwd "$FRESH" --ready "")"
bytes_rows prepmain "first paint (the logo)" "$out" first-paint "<=1.3"

# prepscor against the others: time to the first screen and peak memory.
scor_ms="$(value_of "$("$BENCH" first-screen "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" --quit "<space><esc>" --runs "$RUNS")")"
menu_ms="$(value_of "$("$BENCH" first-screen "$MENU/prepmenu" --cwd "$MENU" --ready "$MENU_READY" --quit "<esc>" --runs "$RUNS")")"
row "prepscor / prepmenu: time to the first screen ($scor_ms / $menu_ms ms)" \
    "$(awk -v a="$scor_ms" -v b="$menu_ms" 'BEGIN { printf "%.2f", a / b }')" "x" "<=1.1"
scor_kib="$(value_of "$("$BENCH" peak-rss "$SCOR/prepscor" --cwd "$SCOR" --ready "$SCOR_READY" --quit "<esc>" --keys "<space>")")"
menu_kib="$(value_of "$("$BENCH" peak-rss "$MENU/prepmenu" --cwd "$MENU" --ready "$MENU_READY" --quit "<esc>")")"
row "prepscor / prepmenu: peak RSS ($scor_kib / $menu_kib KiB)" \
    "$(awk -v a="$scor_kib" -v b="$menu_kib" 'BEGIN { printf "%.2f", a / b }')" "x" "<=1.1"

cmake --build "$BUILD_DIR" -j"$(nproc)" --target zel-report >/dev/null
# zel-report against the numpy baseline at 1,000, 10,000 and 100,000 students
# (CLASS_SIZES to change): the text report faster than numpy at every size,
# the time per student flat within 10 % from 10,000 to 100,000, the peak
# memory under 1 KiB a student.
sizes="${CLASS_SIZES:-1000 10000 100000}"
out="$(bash "$ROOT/bench/class_report.sh" "$BIN/zel-report" "$COURSE_DATA" "$sizes" 3)"
# figure SIZE KIND FIELD: field 4 the median ms, 5 microseconds per student, 6 the peak KiB.
figure() { awk -v n="$1" -v k="$2" -v f="$3" '$2 == n && $3 == k { print $f }' <<<"$out"; }
for n in $sizes; do
    numpy_ms="$(figure "$n" numpy 4)"
    row "zel-report: $n students, text (median of 3)" "$(figure "$n" text 4)" "ms" "<$numpy_ms"
    row "zel-report: $n students, text+CSV+gradebook+HTML" "$(figure "$n" all 4)" "ms" "-"
    row "numpy baseline: $n students, same statistics" "$numpy_ms" "ms" "-"
    row "zel-report: $n students, peak memory, all outputs" \
        "$(awk -v k="$(figure "$n" all 6)" 'BEGIN { printf "%.1f", k / 1024 }')" "MiB" "-"
done
last="${sizes##* }"
row "zel-report: peak memory per student at $last" \
    "$(awk -v k="$(figure "$last" all 6)" -v n="$last" 'BEGIN { printf "%.0f", k * 1024 / n }')" "bytes" "<1024"
middle="$(awk '{ print $(NF - 1) }' <<<"$sizes")"
if [[ "$middle" != "$last" ]]; then
    per_middle="$(figure "$middle" text 5)" per_last="$(figure "$last" text 5)"
    row "zel-report: us per student, $last over $middle" \
        "$(awk -v a="$per_last" -v b="$per_middle" 'BEGIN { printf "%.2f", a / b }')" "ratio" "<1.10"
fi

# The learning record: one statement appended, and an answer key to the next
# question with the record written and unwritable, in turns.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target learning_record_bench >/dev/null
out="$("$BIN/learning_record_bench")"
pick() { value_of "$(grep "^$1 " <<<"$out")"; }
row "record: one statement appended (median of 10000)" "$(pick record-append-median)" "us" "<100"
row "record: one statement appended (worst of 10000)" "$(pick record-append-worst)" "us" "-"
row "preptest: answer to next question, record (p50)" "$(pick answer-to-screen-p50-record)" "ms" "-"
row "preptest: the same, no record written (p50)" "$(pick answer-to-screen-p50-no-record)" "ms" "-"
row "preptest: answer to next question, record (p99)" "$(pick answer-to-screen-p99-record)" "ms" "-"
row "preptest: the same, no record written (p99)" "$(pick answer-to-screen-p99-no-record)" "ms" "-"

printf '%-58s %12s %-6s %-8s %s\n' "figure" "value" "unit" "target" ""
printf '%s\n' "${ROWS[@]}"
