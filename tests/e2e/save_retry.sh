#!/bin/bash
# In the real window: LOAD three records, SAVE into a directory that does not
# exist, close the failure message with an ordinary click over the plot, and
# SAVE again: the file holds exactly the records loaded, no drawn one.
# Usage: save_retry.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

printf '%s\n' '1.000000 1.000000 1.000000 0.000000' '2.000000 2.000000 0.000000 1.000000' \
    '3.000000 5.500000 -1.000000 -1.000000' >"$E2E_DIR/in.txt"

e2e_start_xvfb
e2e_open "$bin"

e2e_click 60 32 # LOAD
e2e_type in.txt
e2e_click 100 32 # SAVE
e2e_type nodir/out.txt
e2e_press 400 300 120 # closes " file write error"
sleep 0.5
e2e_click 100 32 # SAVE again
e2e_type out.txt
e2e_wait_file out.txt 5 || e2e_fail "out.txt not written"

kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
cmp "$E2E_DIR/in.txt" "$E2E_DIR/out.txt" || e2e_fail "out.txt: $(cat "$E2E_DIR/out.txt")"
left=$(e2e_app_files | tr '\n' ' ')
[ "$left" = "in.txt out.txt " ] || e2e_fail "files left behind: $left"
echo "save_retry: ok"
