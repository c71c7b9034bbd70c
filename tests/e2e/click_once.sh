#!/bin/bash
# In the real window: an ordinary click, held 120 ms, on "\/" moves the view
# by one step, so the grid comes up exactly 10 pixels; and a quick double
# click on the Pen Color row, both clicks inside the row's 250 ms pause,
# steps the colour twice.
# Usage: click_once.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

grid=AAAAAA paper=555555

e2e_start_xvfb
e2e_open "$bin"

# At the start view the horizontal grid lines lie on rows 0, 48, 96, ...;
# column 330 crosses no vertical line and no label.
e2e_wait_pixel 330 48 $grid 3 || e2e_fail "no grid line on row 48: $(e2e_pixel 330 48)"
[ "$(e2e_pixel 330 38)" = $paper ] || e2e_fail "row 38 before the click: $(e2e_pixel 330 38)"

e2e_press 75 85 120 # \/
e2e_wait_pixel 330 38 $grid 3 || e2e_fail "the grid did not move up: $(e2e_pixel 330 38)"
sleep 1
e2e_shot
for row in 28 48; do
    [ "$(e2e_pixel 330 $row)" = $paper ] || e2e_fail "row $row after one click: $(e2e_pixel 330 $row)"
done
[ "$(e2e_pixel 330 86)" = $grid ] || e2e_fail "row 86 after one click: $(e2e_pixel 330 86)"

# The pen colour's swatch: yellow (14) at start, white after one step, black
# after two.
[ "$(e2e_pixel 125 137)" = FFFF55 ] || e2e_fail "pen swatch at start: $(e2e_pixel 125 137)"
e2e_double_click 50 138
e2e_wait_pixel 125 137 000000 3 || e2e_fail "pen swatch after a double click: $(e2e_pixel 125 137)"

kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "click_once: ok"
