#!/bin/bash
# The example fields export with --export, without a display, to exactly the
# pictures the README shows (compared as decoded pixels and palette, with
# Debian's Python, which has PIL).
# Usage: examples.sh /path/to/sagix SOURCE_DIR
set -u
app=$1 src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check() {
    local picture=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$app" --export "$dir/$picture" "$@" ||
        fail "--export $picture $* exits with $?"
    /usr/bin/python3 - "$dir/$picture" "$src/docs/examples/$picture" <<'PY' || fail "$picture differs from the README's"
import sys
from PIL import Image
got, want = (Image.open(p) for p in sys.argv[1:3])
sys.exit(0 if got.size == want.size == (480, 480) and got.getpalette() == want.getpalette()
         and got.tobytes() == want.tobytes() else 1)
PY
}

check rotation.png --fit --y-up "$src/examples/rotation.txt"
check saddle.png --fit --y-up "$src/examples/saddle.txt"
check source_sink.png --fit --y-up "$src/examples/source_sink.txt"
check vortex.png --fit "$src/examples/vortex.rad"
echo "examples: ok"
