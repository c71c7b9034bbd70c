# Start to the first frame of the window under Xvfb, at scale 1 (a 1024 x 768
# screen) and scale 2 (1600 x 1200), beside its limit measured in the same
# run: a program that only opens the same window and presents it once
# (sagix_first_frame_limit). Beside both, the same limit linked as sagix is,
# with the C++ runtime, libpng and zlib (sagix_first_frame_limit_linked):
# what those libraries' loading takes of the gap. The three are started in
# turn, ROUNDS times each (default 15), one at a time, which of them first
# changing from round to round; each start is timed from the process's start
# to the first frame (bench/window/first_frame.py) and then ended. Prints the
# medians, the fastest and slowest, the ratio of the medians, and the median
# of each round's own ratio, which the machine's slower and quicker moments,
# lasting longer than a round, touch less.
# Usage: bash bench/window_start.sh [BUILD_DIR] [ROUNDS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
build=$(realpath "${1:-$here/../build}")
rounds=${2:-15}
programs=("$build/sagix" "$build/bench/sagix_first_frame_limit"
    "$build/bench/sagix_first_frame_limit_linked")
names=(program limit linked)
for p in "${programs[@]:1}"; do
    [ -x "$p" ] || e2e_fail "no $p: cmake --build $build --target $(basename "$p")"
done

# One start of BINARY; appends "window_ms frame_ms" to FILE.
start_once() {
    local pid window frame
    read -r pid window frame < <(cd "$E2E_DIR" && python3 "$here/window/first_frame.py" "$1")
    [ -n "${frame:-}" ] && [ "${frame%.*}" -lt 10000 ] || e2e_fail "$1: no first frame within 10 s"
    kill "$pid" 2>/dev/null
    while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
    echo "$window $frame" >>"$2"
    sleep 0.2
}

# "median (fastest to slowest)" of column C of FILE.
spread() {
    sort -n -k "$2" "$1" | awk -v c="$2" '{v[NR] = $c}
        END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
             printf "%.1f ms (%.1f to %.1f)", m, v[1], v[NR]}'
}

median() {
    spread "$1" "$2" | cut -d' ' -f1
}

# The first frames of FILE A against those of FILE B: the ratio of their
# medians, and the median of the rounds' own ratios with their middle half.
against() {
    awk -v a="$(median "$1" 2)" -v b="$(median "$2" 2)" 'BEGIN {printf "%.2f x", a / b}'
    paste "$1" "$2" | awk '{print $2 / $4}' | sort -n |
        awk '{v[NR] = $1} END {printf ", round by round %.2f x (middle half %.2f to %.2f)\n",
             NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[int(NR / 4) + 1], v[int(3 * NR / 4) + 1]}'
}

for size in 1024x768 1600x1200; do
    e2e_start_xvfb "$size"
    for name in "${names[@]}"; do : >"$E2E_DIR/$name"; done
    for k in $(seq "$rounds"); do
        for j in 0 1 2; do
            i=$(((k + j) % 3))
            start_once "${programs[$i]}" "$E2E_DIR/${names[$i]}"
        done
    done
    e2e_stop_xvfb
    scale=$([ "$size" = 1024x768 ] && echo 1 || echo 2)
    echo "scale $scale, $rounds starts each, medians (fastest to slowest):"
    echo "  sagix, window:                $(spread "$E2E_DIR/program" 1)"
    echo "  sagix, first frame:           $(spread "$E2E_DIR/program" 2)"
    echo "  limit, window:                $(spread "$E2E_DIR/limit" 1)"
    echo "  limit, first frame:           $(spread "$E2E_DIR/limit" 2)"
    echo "  limit linked as sagix, first frame: $(spread "$E2E_DIR/linked" 2)"
    echo "  first frame, sagix against its limit: $(against "$E2E_DIR/program" "$E2E_DIR/limit")"
    echo "  the limit linked as sagix against the limit: $(against "$E2E_DIR/linked" "$E2E_DIR/limit")"
done
