#!/bin/bash
# In the real window: LOAD a data file by typing its name, SAVE the records
# under another name, and compare the bytes.
# Usage: load_save.sh /path/to/sagix
set -u
bin=$(realpath "$1")

work=$(mktemp -d)
xvfb_pid=
sagix_pid=
cleanup() {
    [ -n "$sagix_pid" ] && kill "$sagix_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# 800 x 600 holds the window at scale 1, so window pixels are screen pixels.
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$work/display")
rm "$work/display"

cd "$work" || fail "no work directory"
printf '1.500000 -2.000000 0.250000 3.000000\n' >in.txt
printf '4.000000 5.000000 -6.125000 0.000100\n' >>in.txt
printf '%s\n' '-0.500000 1000.000000 2.000000 -3.750000' >>in.txt

"$bin" &
sagix_pid=$!
wid=$(timeout 20 xdotool search --sync --name '^sagix$' | head -n 1)
[ -n "$wid" ] || fail "no window"

# The program polls the buttons, so the press is held long enough to be seen.
click() {  # window-relative x, y
    xdotool mousemove --window "$wid" "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}
type_name() {
    xdotool type --delay 30 "$1"
    xdotool key Return
}

sleep 0.5
click 5 450 # a dead panel spot: closes the splash where there is one

click 60 32 # LOAD
type_name in.txt
sleep 1

click 100 32 # SAVE
type_name out.txt
for _ in $(seq 50); do
    [ -f out.txt ] && break
    sleep 0.1
done

kill -0 "$sagix_pid" 2>/dev/null || fail "sagix ended early"
[ -f out.txt ] || fail "out.txt not written"
cmp in.txt out.txt || fail "out.txt differs from in.txt"
leftover=$(ls -A | grep -v -x -e in.txt -e out.txt)
[ -z "$leftover" ] || fail "files left behind: $leftover"
echo "PASS"
