#!/bin/bash
# In the real window: one record typed with REC and two vectors drawn with the
# mouse, then SAVE; the file holds the three records in that order.
# Usage: draw_rec_save.sh /path/to/sagix
set -u
bin=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

# A pointer move without a press.
move() {
    e2e_move "$1" "$2"
    sleep 0.2
}

# A press, then time for the command it starts to open its entry field.
press() {
    e2e_click "$1" "$2"
    sleep 0.5
}

e2e_start_xvfb
e2e_open "$bin"

press 130 32 # REC, at record 1 of an empty store
e2e_type 0.5
e2e_type -1.5
e2e_type 2
e2e_type 3
e2e_type ""

# Each drawing ends after a move that changes both coordinates: from data
# (1, 2) to (2, 1), and from (3, 5) to (4, 3).
press 208 96
move 230 70
press 256 48
press 304 240
move 330 190
press 352 144

# The first drawn vector is on the plot in the pen colour, yellow.
e2e_wait_pixel 232 72 FFFF55 5 || e2e_fail "the drawn vector is not shown"

press 100 32 # SAVE
e2e_type out.dat
e2e_wait_file out.dat 5
expected='0.500000 -1.500000 2.000000 3.000000
1.000000 2.000000 1.000000 1.000000
3.000000 5.000000 1.000000 2.000000'
[ "$(cat "$E2E_DIR/out.dat" 2>/dev/null)" = "$expected" ] ||
    e2e_fail "out.dat holds: $(cat "$E2E_DIR/out.dat" 2>/dev/null)"

e2e_click 140 45 # QUIT
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT ended with status $APP_STATUS"
echo "draw_rec_save: ok"
