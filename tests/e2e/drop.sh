#!/bin/bash
# In the real window: a file dropped on the window, as a file manager drops
# it (XDND), is loaded as LOAD loads a typed name: a CSV with a heading,
# named .rad in a folder whose name holds a blank, shows its arrows in
# RADIAL mode.
# Usage: drop.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

mkdir "$E2E_DIR/with space"
printf 'r,angle,u,v\n3,0,1,0\n3,90,0,1\n3,180,-1,0\n3,270,0,-1\n' >"$E2E_DIR/with space/wind.rad"

e2e_start_xvfb
e2e_open "$bin"
e2e_shot
before=$(e2e_count FFFF55 160 0 639 479)
[ "$before" = 0 ] || e2e_fail "$before arrow pixels before the drop"

python3 "$(dirname "$0")/xdnd_drop.py" "$WIN" $((WIN_X + 400 * SCALE)) $((WIN_Y + 240 * SCALE)) \
    "$E2E_DIR/with space/wind.rad" || e2e_fail "the drop was not taken"
sleep 0.8
e2e_shot
after=$(e2e_count FFFF55 160 0 639 479)
[ "$after" -gt 50 ] || e2e_fail "only $after arrow pixels after the drop"
# RADIAL: the arrows stand about the centre (400, 240), on its left and its right.
left=$(e2e_count FFFF55 160 0 399 479)
[ "$left" -gt 10 ] && [ "$((after - left))" -gt 10 ] || e2e_fail "$left of $after arrow pixels left of the centre"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "drop: ok ($after arrow pixels)"
