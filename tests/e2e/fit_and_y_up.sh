#!/bin/bash
# In the real window: F fits the view again after a pan took the field off
# the screen, and Y turns numpy's rotation field (u = -y, v = x) into a
# rotation. With y growing downward the arrow of the point above the centre,
# (0, -40), points right and the upper left quarter of the plot holds little
# of the field; with y upward the point above the centre is (0, 40), whose
# arrow points left, into that quarter.
# Usage: fit_and_y_up.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

/usr/bin/python3 - "$E2E_DIR/rotation.txt" <<'PY' || e2e_fail "numpy could not write the field"
import sys
import numpy as np
p = np.array([[40, 0], [0, 40], [-40, 0], [0, -40]], dtype=float)
np.savetxt(sys.argv[1], np.column_stack([p, -p[:, 1], p[:, 0]]), header="x y u v")
PY

e2e_start_xvfb
e2e_open "$bin" --fit rotation.txt
e2e_shot
fitted=$(e2e_count FFFF55 160 0 639 479)
[ "$fitted" -gt 100 ] || e2e_fail "only $fitted arrow pixels after --fit"

e2e_click 80 72 # the pan, the hidden pointer parked at the centre
sleep 0.8
xdotool mousemove_relative -- 300 40 # four times that: the field goes off to the upper left
sleep 0.3
xdotool click 1
sleep 0.5
e2e_shot
panned=$(e2e_count FFFF55 160 0 639 479)
[ "$panned" -lt "$((fitted / 10))" ] || e2e_fail "$panned of $fitted arrow pixels left after the pan"

e2e_move 400 470
xdotool key f
sleep 0.5
e2e_shot
again=$(e2e_count FFFF55 160 0 639 479)
inside=$(e2e_count FFFF55 176 16 623 463)
[ "$again" -gt 100 ] && [ "$inside" = "$again" ] || e2e_fail "F: $again arrow pixels, $inside inside"
down_ul=$(e2e_count FFFF55 160 0 399 239)

xdotool key y
sleep 0.5
e2e_shot
up_ul=$(e2e_count FFFF55 160 0 399 239)
[ "$up_ul" -gt "$((down_ul * 3 + 10))" ] ||
    e2e_fail "upper left quarter: $down_ul arrow pixels with y down, $up_ul with y up"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "fit_and_y_up: ok (upper left: $down_ul, then $up_ul)"
