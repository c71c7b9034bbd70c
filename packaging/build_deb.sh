#!/bin/bash
# Builds the Debian packages from a copy of this source tree in OUT/sagix, so
# that debhelper's working files stay out of the tree and the packages land
# in OUT (dpkg-buildpackage writes them beside the tree it builds). The copy
# holds what git tracks and what it would track, as the edits stand.
# Usage: build_deb.sh OUT [DPKG-BUILDPACKAGE-OPTION]...
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
out=$1
shift
rm -rf "$out/sagix"
mkdir -p "$out/sagix"
if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
    # A deleted file git still tracks is skipped.
    (cd "$src" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null --no-recursion -T - -cf -) | tar -xf - -C "$out/sagix"
else
    tar -C "$src" --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . |
        tar -xf - -C "$out/sagix"
fi
cd "$out/sagix"
dpkg-buildpackage -us -uc -j"$(nproc)" "$@"
