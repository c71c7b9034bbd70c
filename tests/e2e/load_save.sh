#!/bin/bash
# In the real window: LOAD a data file by typing its name, SAVE the records
# under another name, and compare the bytes.
# Usage: load_save.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

printf '%s\n' '1.500000 -2.000000 0.250000 3.000000' '4.000000 5.000000 -6.125000 0.000100' \
    '-0.500000 1000.000000 2.000000 -3.750000' >"$E2E_DIR/in.txt"

e2e_start_xvfb
e2e_open "$bin"

e2e_click 60 32 # LOAD
e2e_type in.txt
e2e_click 100 32 # SAVE
e2e_type out.txt
e2e_wait_file out.txt 5 || e2e_fail "out.txt not written"

kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
cmp "$E2E_DIR/in.txt" "$E2E_DIR/out.txt" || e2e_fail "out.txt differs from in.txt"
left=$(e2e_app_files | tr '\n' ' ')
[ "$left" = "in.txt out.txt " ] || e2e_fail "files left behind: $left"
echo "load_save: ok"
