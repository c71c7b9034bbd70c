#!/bin/bash
# One record typed with REC and two vectors drawn with the mouse in the real
# window, then SAVE: the file holds the three records in order.
set -u
bin=$(realpath "$1")
dir=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# 1024 x 768 holds the window at scale 1, so window pixels are screen pixels.
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
[ -s "$dir/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$dir/display")
rm "$dir/display"

cd "$dir" || exit 1
"$bin" &
app_pid=$!
win=$(timeout 20 xdotool search --sync --name '^sagix$' | head -n 1)
[ -n "$win" ] || fail "no window"

# A press held long enough for the program to see it, at window-relative x y.
press() {
    xdotool mousemove --window "$win" "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

# One value into an open entry field, then Enter.
value() {
    [ -n "$1" ] && xdotool type --delay 50 -- "$1"
    xdotool key Return
    sleep 0.5
}

sleep 0.5
press 5 450  # closes the splash on a dead spot of the panel

press 130 32  # REC at record 1
value 0.5
value -1.5
value 2
value 3
value ""

# Diagonal moves to (256, 48) and (352, 144): data (2, 1) and (4, 3).
press 208 96
xdotool mousemove --window "$win" 230 70
sleep 0.2
press 256 48
press 304 240
xdotool mousemove --window "$win" 330 190
sleep 0.2
press 352 144

press 100 32  # SAVE
value out.dat
for _ in $(seq 50); do [ -f out.dat ] && break; sleep 0.1; done

expected='0.500000 -1.500000 2.000000 3.000000
1.000000 2.000000 1.000000 1.000000
3.000000 5.000000 1.000000 2.000000'
[ "$(cat out.dat 2>/dev/null)" = "$expected" ] || fail "out.dat holds: $(cat out.dat 2>/dev/null)"

press 140 45  # QUIT
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
echo PASS
