#!/usr/bin/env bash
# make fuzz: runs every fuzz target for FUZZ_SECONDS (default 60) on seeds
# from the built course and the fixtures of inputs that once failed, keeping
# each target's corpus between runs. Fails when any target finds a crash, a
# sanitizer report, a hang (10 s on one input) or runs out of memory; the
# input that did it is saved under BUILD/fuzz-artifacts/TARGET/.
#
#   tests/fuzz/run.sh BUILD_FOLDER [SECONDS] [TARGET ...]
set -uo pipefail

build=$(cd "${1:?usage: run.sh BUILD_FOLDER [SECONDS] [TARGET ...]}" && pwd)   # the targets change folder
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
here=$(cd "$(dirname "$0")" && pwd)
course="$build/course-data"

# Seed files from the course for each target.
seeds_of() {
    case $1 in
        fuzz_question_file) ls "$course"/zelv*.dat "$course"/zeles*.dat ;;
        fuzz_passage_file)  ls "$course"/*.p1 "$course"/*.pas ;;
        fuzz_help_file)     ls "$course"/*.hlp ;;
        fuzz_score_file)    ls "$course"/se_zel.dat ;;
        fuzz_analysis_file) ls "$course"/ze_zel.dat ;;
        fuzz_logo)          ls "$course"/zellogo.pic ;;
        fuzz_checker)       ls "$course"/* ;;
        fuzz_terminal_input) ;;
        fuzz_learning_record) ls "$here"/seeds/learning-record.jsonl ;;
    esac 2>/dev/null
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_question_file fuzz_passage_file fuzz_help_file fuzz_score_file fuzz_analysis_file fuzz_logo
             fuzz_checker fuzz_terminal_input fuzz_learning_record)
fi

failed=()
for target in "${targets[@]}"; do
    corpus="$build/fuzz-corpus/$target"
    seeds="$build/fuzz-seeds/$target"
    artifacts="$build/fuzz-artifacts/$target"
    mkdir -p "$corpus" "$seeds" "$artifacts"
    for f in $(seeds_of "$target"); do cp "$f" "$seeds/"; done
    if [ -d "$here/fixtures/$target" ]; then cp "$here/fixtures/$target"/* "$seeds/" 2>/dev/null; fi
    if [ "$target" = fuzz_terminal_input ]; then
        printf '\033'        > "$seeds/esc"
        printf '\033x\033[200~a\033OP\033\033' > "$seeds/alt-and-sequences"
    fi
    echo "== $target: $seconds s"
    "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" "$seeds" \
        > "$build/fuzz-$target.log" 2>&1
    status=$?
    tail -n 12 "$build/fuzz-$target.log" | grep -E 'stat::number_of_executed_units|stat::peak_rss_mb|cov:' | tail -n 3
    if [ $status -ne 0 ]; then
        echo "!! $target failed (status $status): see $build/fuzz-$target.log and $artifacts/"
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$build/fuzz-$target.log" | head -n 8
        failed+=("$target")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "make fuzz: failed: ${failed[*]}"
    exit 1
fi
echo "make fuzz: ${#targets[@]} target(s) ran clean for $seconds s each"
