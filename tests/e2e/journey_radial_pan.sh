#!/bin/bash
# A user's session in the real window: switch to RADIAL, step the arrow size,
# pan, and see the polar grid and the border still in their colours.
# Usage: journey_radial_pan.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

e2e_start_xvfb
e2e_open "$bin"

e2e_click 80 20  # Type: RADIAL
sleep 0.5
e2e_click 80 100  # Arrow Size
sleep 0.5
e2e_click 80 72  # [] pan; the hidden pointer is parked at the centre
sleep 0.8
xdotool mousemove_relative -- 15 15
sleep 0.3
xdotool mousemove_relative -- 10 -5
sleep 0.3
xdotool click 1
sleep 0.8

e2e_shot
# The spoke through the centre downward, the circle of radius 96 on the right,
# the paper, and the border's corners.
probe() {
    [ "$(e2e_pixel "$1" "$2")" = "$3" ] || e2e_fail "($1, $2) is $(e2e_pixel "$1" "$2"), not $3 ($4)"
}
probe 400 300 AAAAAA "spoke"
probe 496 240 AAAAAA "circle"
probe 170 300 555555 "paper"
probe 160 0 000000 "border"
probe 639 479 000000 "border"
probe 400 0 000000 "border"

e2e_click 140 45  # QUIT
e2e_wait_exit 5
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT ended with $APP_STATUS"
echo PASS
