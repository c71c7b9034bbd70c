#!/bin/bash
# A copy of sagix and its window module in a directory without sagix.bmp,
# and none beside it: the program says why it cannot go on and ends with
# status 1.
# Usage: missing_splash.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

e2e_start_xvfb
cp "$bin" "$(dirname "$bin")/sagix-window.so" "$E2E_DIR/" || e2e_fail "cannot copy $bin"
e2e_start_app "$E2E_DIR/sagix"
e2e_wait_exit 30
[ "$APP_STATUS" = 1 ] || e2e_fail "status $APP_STATUS, want 1: $(cat "$E2E_DIR/app.err")"
printf 'SAGIX.BMP File required' | cmp -s - "$E2E_DIR/app.out" ||
    e2e_fail "output was: $(od -c "$E2E_DIR/app.out")"
echo "missing_splash: ok"
