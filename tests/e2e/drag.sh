#!/bin/bash
# In the real window: a vector drawn by dragging, press, move with the button
# held for more than a second, release; then SAVE: the file holds that one
# record and no chain of short ones.
# Usage: drag.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

e2e_start_xvfb
e2e_open "$bin"

# From data (1, 2) to (2, 1) in small steps, the button down all the way.
e2e_move 208 96
sleep 0.1
xdotool mousedown 1
for k in 4 8 12 16 20 24 28 32 36 40 44 48; do
    e2e_move $((208 + k)) $((96 - k))
    sleep 0.1
done
# The rubber vector follows the drag, in the colour the grid leaves: black.
e2e_wait_pixel 232 72 000000 3 || e2e_fail "no rubber vector while dragging: $(e2e_pixel 232 72)"
xdotool mouseup 1
# Then the plot is repainted with the record in the pen colour, yellow.
e2e_wait_pixel 232 72 FFFF55 3 || e2e_fail "the drawn vector is not shown: $(e2e_pixel 232 72)"

e2e_click 100 32 # SAVE
e2e_type out.txt
e2e_wait_file out.txt 5 || e2e_fail "out.txt not written"
[ "$(cat "$E2E_DIR/out.txt")" = "1.000000 2.000000 1.000000 1.000000" ] ||
    e2e_fail "out.txt holds: $(cat "$E2E_DIR/out.txt")"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "drag: ok"
