# The real window under Xvfb: time from start to the first frame that shows
# the panel, CPU used while it waits for a click and while a button is held
# still (on SET, which repeats, and on a spot of the panel with no command),
# the program's and the X server's, and the peak memory. The screen is
# 1024 x 768 unless given: 1600x1200 gives the window scale 2.
# Usage: bash bench/window_idle.sh [path/to/build/sagix] [WxH]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
bin=$(realpath "${1:-$here/../build/sagix}")

e2e_start_xvfb "${2:-1024x768}"

# Start to first frame: the program is started from a small Xlib client that
# then reads one pixel of its window every fifth of a millisecond.
read -r APP_PID window_ms frame_ms < <(cd "$E2E_DIR" && python3 "$here/window/first_frame.py" "$bin")
[ -n "${frame_ms:-}" ] && [ "${frame_ms%.*}" -lt 10000 ] || e2e_fail "no panel within 10 s"

# A start-up splash, when there is one, waits for a click on a dead spot.
e2e_wait_window
e2e_click 5 450
sleep 1

# CPU time a process has used, in nanoseconds, over all its threads: the
# scheduler's own count, finer than the clock ticks of /proc/PID/stat.
cpu_ns() {
    local total=0 t run
    [ -d "/proc/$1" ] || e2e_fail "process $1 has ended"
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$t" 2>/dev/null && total=$((total + run))
    done
    echo "$total"
}

# CPU of the program and of the X server over 10 s, as "P X": percent of a
# core.
cpu() {
    local app0 x0 app1 x1
    app0=$(cpu_ns "$APP_PID") x0=$(cpu_ns "$E2E_XVFB_PID")
    sleep 10
    app1=$(cpu_ns "$APP_PID") x1=$(cpu_ns "$E2E_XVFB_PID")
    awk -v a=$((app1 - app0)) -v x=$((x1 - x0)) \
        'BEGIN {printf "%.2f %.2f", a / 1e9 / 10 * 100, x / 1e9 / 10 * 100}'
}

# CPU while the left button is held still at window pixel (X, Y), from a
# second after the press, past the autorepeat delay.
held_cpu() {
    e2e_move "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 1
    cpu
    xdotool mouseup 1
    sleep 0.5
}

read -r idle idle_x < <(cpu)
read -r set_held set_x < <(held_cpu 49 84)
read -r dead_held dead_x < <(held_cpu 5 450)
rss=$(awk '/^VmHWM/ {print $2, $3}' "/proc/$APP_PID/status")

echo "first frame of the panel: ${frame_ms} ms after start (the window existed after ${window_ms} ms)"
echo "CPU over 10 s, % of one core, the program / the X server (scale $SCALE):"
echo "  waiting for a click: ${idle} / ${idle_x}"
echo "  SET held still: ${set_held} / ${set_x}"
echo "  a spot with no command held still: ${dead_held} / ${dead_x}"
echo "peak resident memory: ${rss}"
