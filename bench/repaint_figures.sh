#!/bin/sh
# The repaint against its floor in both modes: instructions of one repaint
# and of one floor pass, counted by callgrind, and their ratio; then both
# timed in turn in one run, medians of RUNS repetitions on one core.
#   sh bench/repaint_figures.sh [BUILD_DIR] [RUNS] [CORE]
set -e
build=${1:-build}
runs=${2:-10}
core=${3:-1}
bench=$build/bench/sagix_bench
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Inclusive instructions of the calls of fn made by the benchmark loop, per call.
per_call() {
    callgrind_annotate --tree=caller --inclusive=yes "$1" 2>/dev/null |
        grep -E "=>.*$2.*\([0-9]+x\)" | head -1 | tr -d ',()x' |
        awk '{ printf "%d", $1 / $NF }'
}

for mode in plane radial; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$mode.cg" "$bench" \
        --benchmark_filter="BM_repaint_$mode\$|BM_floor_$mode\$" --benchmark_min_time=0.01 \
        >/dev/null 2>&1
    repaint=$(per_call "$out/$mode.cg" repaint_once)
    floor=$(per_call "$out/$mode.cg" floor_pass)
    echo "$mode: repaint $repaint instructions, floor $floor, ratio" \
        "$(awk -v a="$repaint" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
done

taskset -c "$core" "$bench" --benchmark_filter='against_floor' \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true 2>/dev/null |
    grep median
