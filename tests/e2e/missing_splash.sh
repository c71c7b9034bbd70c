#!/usr/bin/env bash
# A copy of sagix in a directory without sagix.bmp, and none beside it: the
# program says why it cannot go on and ends with status 1.
set -euo pipefail
bin=$(realpath "$1")
work=$(mktemp -d)
# 800 x 600 holds the window at scale 1, so window pixels are screen pixels.
# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
display=:$(head -n 1 "$work/display")
rm "$work/display"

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
