#!/bin/bash
# In the real window: a drag of 100 ms, well inside the drawing's 300 ms
# start pause, from data (1, 2) to (2, 1) is one vector; SAVE then writes
# that one record.
# Usage: quick_drag.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

e2e_start_xvfb
e2e_open "$bin"

e2e_move 208 96
sleep 0.2
xdotool mousedown 1 sleep 0.05
e2e_move 256 48
xdotool sleep 0.05 mouseup 1
# The plot is repainted with the record in the pen colour, yellow.
e2e_wait_pixel 232 72 FFFF55 3 || e2e_fail "the drawn vector is not shown: $(e2e_pixel 232 72)"

e2e_click 100 32 # SAVE
e2e_type out.txt
e2e_wait_file out.txt 5 || e2e_fail "out.txt not written"
[ "$(cat "$E2E_DIR/out.txt")" = "1.000000 2.000000 1.000000 1.000000" ] ||
    e2e_fail "out.txt holds: $(cat "$E2E_DIR/out.txt")"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "quick_drag: ok"
