#!/usr/bin/env bash
# A copy of sagix in a directory without sagix.bmp, and none beside it: the
# program says why it cannot go on and ends with status 1.
set -euo pipefail
bin=$(realpath "$1")
display=:61
work=$(mktemp -d)
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

cp "$bin" "$work/sagix"
cd "$work"
status=0
DISPLAY=$display timeout 30 ./sagix >out.txt 2>err.txt || status=$?
if [ "$status" -ne 1 ]; then
    echo "status $status, want 1"; cat err.txt; exit 1
fi
if ! printf 'SAGIX.BMP File required' | cmp -s - out.txt; then
    echo "output was:"; od -c out.txt; exit 1
fi
echo "missing splash: status 1 and the message"
