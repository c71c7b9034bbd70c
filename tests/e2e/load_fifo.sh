#!/bin/bash
# In the real window: LOAD of a FIFO that nobody writes to, then of a FIFO
# that a writer holds open and never writes to. Neither may freeze the
# window: each is "not found", the records loaded before stay, and QUIT
# still ends the program with status 0.
# Usage: load_fifo.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

printf '%s\n' '1.500000 -2.000000 0.250000 3.000000' >"$E2E_DIR/in.txt"
mkfifo "$E2E_DIR/lonely" "$E2E_DIR/held"
sleep 1000 >"$E2E_DIR/held" &
writer=$!
trap 'kill $writer 2>/dev/null; e2e_cleanup' EXIT

e2e_start_xvfb
e2e_open "$bin"

e2e_click 60 32 # LOAD
e2e_type in.txt
for fifo in lonely held; do
    e2e_click 60 32 # LOAD
    e2e_type "$fifo"
    e2e_click 300 100 # closes " file not found"
    sleep 0.5
done
e2e_click 100 32 # SAVE
e2e_type out.txt
e2e_wait_file out.txt 5 || e2e_fail "the window no longer answers: out.txt not written"
cmp "$E2E_DIR/in.txt" "$E2E_DIR/out.txt" || e2e_fail "the records loaded before did not stay"

e2e_click 140 45 # QUIT
e2e_wait_exit 5
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT gave status $APP_STATUS"
echo "load_fifo: ok"
