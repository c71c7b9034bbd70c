# What the window costs while it works, under Xvfb, at scale 1 and scale 2,
# for one or more builds of the program side by side (say, before and after
# a change):
#   - CPU while SET is held down for 5 s: one button changes, over and over;
#   - presents per refresh interval (16.7 ms: Xvfb reports no refresh rate)
#     during 3 s of panning, the pointer circling so that every reading
#     moves the plot; 1.00 means a new frame at every refresh;
#   - start to the first frame of the panel (bench/window_idle.sh).
# Presents are counted by the probe library, preloaded into the program.
# Usage: bash bench/window_figures.sh PROBE.so BINARY...
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
probe=$(realpath "$1")
shift

ticks() {
    local stat
    stat=$(cat "/proc/$APP_PID/stat") || e2e_fail "the program has ended"
    stat=${stat##*) }
    set -- $stat
    echo $((${12} + ${13}))
}

# Moves the pointer round a circle of radius 60 about window pixel (X, Y),
# one step every 2 ms, for S seconds; prints the monotonic clock's
# nanoseconds when it began and when it ended.
circle_pointer() {
    python3 - "$1" "$2" "$3" <<'PY'
import ctypes, math, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                           ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(d)
cx, cy, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
start = time.monotonic()
begun = time.monotonic_ns()
k = 0
while time.monotonic() - start < seconds:
    a = k * 0.05
    x.XWarpPointer(d, 0, root, 0, 0, 0, 0, cx + int(60 * math.cos(a)), cy + int(60 * math.sin(a)))
    x.XFlush(d)
    k += 1
    time.sleep(0.002)
print(begun, time.monotonic_ns())
PY
}

hz=$(getconf CLK_TCK)
for size in 1024x768 1600x1200; do
    for bin in "$@"; do
        bin=$(realpath "$bin")
        e2e_start_xvfb "$size"
        log=$E2E_DIR/presents
        : >"$log"
        (cd "$E2E_DIR" && SAGIX_PRESENT_LOG=$log LD_PRELOAD=$probe exec "$bin") \
            >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
        APP_PID=$!
        e2e_wait_window
        sleep 0.5
        e2e_click 5 450
        sleep 0.5

        # SET held down.
        e2e_move 49 84
        sleep 0.2
        xdotool mousedown 1
        sleep 1
        before=$(ticks)
        sleep 5
        after=$(ticks)
        xdotool mouseup 1
        sleep 0.5
        held=$(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * t / hz / 5}')

        # A pan, begun with a click on its button.
        e2e_click 80 72
        sleep 0.8
        read -r from to < <(circle_pointer $((WIN_X + 320 * SCALE)) $((WIN_Y + 240 * SCALE)) 3)
        xdotool click 1
        sleep 0.5
        rate=$(awk -v from="$from" -v to="$to" '$1 >= from && $1 <= to {n++}
            END {printf "%.2f", n / ((to - from) / 16.7e6)}' "$log")

        e2e_click 140 45  # QUIT
        e2e_wait_exit 5
        e2e_stop_xvfb
        first=$(bash "$here/window_idle.sh" "$bin" "$size" | sed -n 's/first frame of the panel: \([0-9]*\) ms.*/\1/p')
        echo "scale $SCALE  $bin: SET held ${held}% of a core; pan ${rate} presents per refresh; first frame ${first} ms"
    done
done
