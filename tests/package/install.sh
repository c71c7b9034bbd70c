#!/bin/bash
# cmake --install into a prefix of the user's choice lays the files out as a
# desktop and man expect them, the program's own under share/sagix.
# Usage: install.sh BUILD_DIR
set -u
. "$(dirname "$0")/../e2e/lib.sh"
prefix="$E2E_DIR/my prefix"
cmake --install "$1" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
files=$(cd "$prefix" && find . -type f | LC_ALL=C sort)
want="./bin/sagix
./share/applications/io.github.sagix.desktop
./share/doc/sagix/README.md
./share/doc/sagix/examples/rotation.txt
./share/doc/sagix/examples/saddle.txt
./share/doc/sagix/examples/source_sink.txt
./share/doc/sagix/examples/vortex.rad
./share/icons/hicolor/48x48/apps/io.github.sagix.png
./share/man/man1/sagix.1
./share/metainfo/io.github.sagix.metainfo.xml
./share/sagix/BMP.HDR
./share/sagix/sagix.bmp"
[ "$files" = "$want" ] || e2e_fail "installed: $files"
cmp -s "$1/sagix.bmp" "$prefix/share/sagix/sagix.bmp" || e2e_fail "sagix.bmp differs from the build's"
echo "install: ok"
