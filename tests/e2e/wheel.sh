#!/bin/bash
# In the real window: a notch of the wheel over the plot zooms in one step
# about the pointer. At the start view the pointer at (208, 96) is data
# (1, 2), where a vertical and a horizontal grid line cross; after the notch
# (zoom 48 to 53) the same lines still cross there while their neighbours
# have moved out by 5 pixels. A notch back puts the view as it was.
# Usage: wheel.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

grid=AAAAAA paper=555555

e2e_start_xvfb
e2e_open "$bin"

# Column 208 and row 96 are grid lines before and after; column 256 and row
# 144 only before, column 261 and row 149 only after. Row 330 and column 330
# cross no line either way.
expect() {
    local what=$1 x y want
    shift
    e2e_shot
    while [ $# -gt 0 ]; do
        x=$1 y=$2 want=$3
        shift 3
        [ "$(e2e_pixel "$x" "$y")" = "$want" ] || e2e_fail "$what: ($x, $y) is $(e2e_pixel "$x" "$y"), not $want"
    done
}
start_view="208 330 $grid 256 330 $grid 261 330 $paper 330 96 $grid 330 144 $grid 330 149 $paper"
e2e_wait_pixel 256 330 $grid 3 || e2e_fail "no grid line at column 256: $(e2e_pixel 256 330)"
expect "at the start" $start_view

e2e_move 208 96
sleep 0.2
xdotool click 4
e2e_wait_pixel 261 330 $grid 3 || e2e_fail "the wheel did not zoom in: $(e2e_pixel 261 330)"
expect "after a notch away" 208 330 $grid 256 330 $paper 261 330 $grid 330 96 $grid 330 144 $paper 330 149 $grid

xdotool click 5
e2e_wait_pixel 256 330 $grid 3 || e2e_fail "the wheel did not zoom out: $(e2e_pixel 256 330)"
expect "after a notch back" $start_view

kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "wheel: ok"
