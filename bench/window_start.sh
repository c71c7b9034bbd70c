# Start to the first frame of the window under Xvfb, at scale 1 (a 1024 x 768
# screen) and scale 2 (1600 x 1200), beside its limit measured in the same
# run: a program that only opens the same window and presents it once
# (sagix_first_frame_limit). The two are started in turn, ROUNDS times each
# (default 15), one at a time, which of them first changing from round to
# round; each start is timed from the process's start to the first frame
# (bench/window/first_frame.py) and then ended. Prints the medians, the
# fastest and slowest, the ratio of the medians, and the median of each
# round's own ratio, which the machine's slower and quicker moments, lasting
# longer than a round, touch less.
# Usage: bash bench/window_start.sh [BUILD_DIR] [ROUNDS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
build=$(realpath "${1:-$here/../build}")
rounds=${2:-15}
bin=$build/sagix
limit=$build/bench/sagix_first_frame_limit
[ -x "$limit" ] || e2e_fail "no $limit: cmake --build $build --target sagix_first_frame_limit"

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

for size in 1024x768 1600x1200; do
    e2e_start_xvfb "$size"
    : >"$E2E_DIR/program" && : >"$E2E_DIR/limit"
    for k in $(seq "$rounds"); do
        if [ $((k % 2)) = 1 ]; then
            start_once "$bin" "$E2E_DIR/program"
            start_once "$limit" "$E2E_DIR/limit"
        else
            start_once "$limit" "$E2E_DIR/limit"
            start_once "$bin" "$E2E_DIR/program"
        fi
    done
    e2e_stop_xvfb
    scale=$([ "$size" = 1024x768 ] && echo 1 || echo 2)
    echo "scale $scale, $rounds starts each, medians (fastest to slowest):"
    echo "  sagix, window:           $(spread "$E2E_DIR/program" 1)"
    echo "  sagix, first frame:      $(spread "$E2E_DIR/program" 2)"
    echo "  limit, window:           $(spread "$E2E_DIR/limit" 1)"
    echo "  limit, first frame:      $(spread "$E2E_DIR/limit" 2)"
    awk -v a="$(median "$E2E_DIR/program" 2)" -v b="$(median "$E2E_DIR/limit" 2)" \
        'BEGIN {printf "  first frame, sagix against its limit: %.2f x\n", a / b}'
    paste "$E2E_DIR/program" "$E2E_DIR/limit" | awk '{print $2 / $4}' | sort -n |
        awk '{v[NR] = $1} END {printf "  the same, median of the rounds'"'"' own ratios: %.2f x (middle half %.2f to %.2f)\n",
             NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[int(NR / 4) + 1], v[int(3 * NR / 4) + 1]}'
done
