#!/bin/bash
# In the real window: a drawn vector is undone with Ctrl+Z and redone with
# Ctrl+Shift+Z and Ctrl+Y, removed with Delete and brought back; with it not
# saved, the window's close button asks first, a click elsewhere keeps the
# program, and a second close ends it with status 0.
# Usage: close_unsaved.sh /path/to/sagix
set -u
bin=$(realpath "$1")
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_open "$bin"

# A vector from data (1, 2) to (2, 1), yellow at (232, 72).
e2e_click 208 96
sleep 0.5
e2e_move 230 70
sleep 0.2
e2e_click 256 48
e2e_wait_pixel 232 72 FFFF55 5 || e2e_fail "the drawn vector is not shown"

key() {
    xdotool key --window "$WIN" "$1"
    sleep 0.5
}
# A redone record is the current one, marked as the browser marks it: in the
# colour after the pen's, black after yellow.
key ctrl+z
e2e_wait_pixel 232 72 555555 5 || e2e_fail "Ctrl+Z left the vector"
key ctrl+shift+z
e2e_wait_pixel 232 72 000000 5 || e2e_fail "Ctrl+Shift+Z did not bring the vector back"
key ctrl+z
e2e_wait_pixel 232 72 555555 5 || e2e_fail "the second Ctrl+Z left the vector"
key ctrl+y
e2e_wait_pixel 232 72 000000 5 || e2e_fail "Ctrl+Y did not bring the vector back"
key Delete
e2e_wait_pixel 232 72 555555 5 || e2e_fail "Delete left the current record"
key ctrl+z
e2e_wait_pixel 232 72 000000 5 || e2e_fail "Ctrl+Z did not bring the deleted record back"

# The request panel's light grey face lies over the plot's paper at (500, 260).
e2e_close_window
e2e_wait_pixel 500 260 AAAAAA 5 || e2e_fail "the close did not ask"
e2e_wait_exit 1
[ "$APP_STATUS" = timeout ] || e2e_fail "the close ended the program without asking"

e2e_click 5 450
e2e_wait_pixel 500 260 555555 5 || e2e_fail "a click elsewhere did not take the question away"
e2e_wait_exit 1
[ "$APP_STATUS" = timeout ] || e2e_fail "a click elsewhere ended the program"

e2e_close_window
e2e_wait_pixel 500 260 AAAAAA 5 || e2e_fail "the close did not ask again"
e2e_close_window
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "the second close ended with status $APP_STATUS"
echo "close_unsaved: ok"
