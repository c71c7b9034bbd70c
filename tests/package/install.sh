#!/bin/bash
# cmake --install into a prefix of the user's choice lays the files out as a
# desktop and man expect them, the program's own under share/sagix and its
# modules in MODULE_DIR (relative to the prefix).
# Usage: install.sh BUILD_DIR MODULE_DIR
set -u
. "$(dirname "$0")/../e2e/lib.sh"
prefix="$E2E_DIR/my prefix"
cmake --install "$1" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 ||
    e2e_fail "cmake --install failed: $(cat "$E2E_DIR/install.log")"
files=$(cd "$prefix" && find . -type f | LC_ALL=C sort)
want="./bin/sagix
./$2/sagix-vector.so
./$2/sagix-window.so
./share/applications/io.github.sagix.desktop
./share/doc/sagix/README.md
./share/doc/sagix/examples/rotation.txt
./share/doc/sagix/examples/saddle.txt
./share/doc/sagix/examples/source_sink.txt
./share/doc/sagix/examples/vortex.rad
./share/icons/hicolor/128x128/apps/io.github.sagix.png
./share/icons/hicolor/16x16/apps/io.github.sagix.png
./share/icons/hicolor/22x22/apps/io.github.sagix.png
./share/icons/hicolor/24x24/apps/io.github.sagix.png
./share/icons/hicolor/256x256/apps/io.github.sagix.png
./share/icons/hicolor/32x32/apps/io.github.sagix.png
./share/icons/hicolor/48x48/apps/io.github.sagix.png
./share/icons/hicolor/64x64/apps/io.github.sagix.png
./share/icons/hicolor/scalable/apps/io.github.sagix.svg
./share/man/man1/sagix.1
./share/metainfo/io.github.sagix.metainfo.xml
./share/sagix/BMP.HDR
./share/sagix/sagix.bmp"
[ "$files" = "$want" ] || e2e_fail "installed: $files"
# Each icon is a PNG of the size its folder names; the scalable one an SVG.
for size in 16 22 24 32 48 64 128 256; do
    got=$(identify -format '%m %wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/io.github.sagix.png") &&
        [ "$got" = "PNG ${size}x$size" ] || e2e_fail "the ${size}x$size icon is $got"
done
svg="$prefix/share/icons/hicolor/scalable/apps/io.github.sagix.svg"
xmllint --noout "$svg" 2>"$E2E_DIR/xmllint.log" || e2e_fail "xmllint: $(cat "$E2E_DIR/xmllint.log")"
[ "$(identify -format '%m %wx%h' "$svg")" = "SVG 48x48" ] || e2e_fail "the scalable icon is $(identify "$svg")"
cmp -s "$1/sagix.bmp" "$prefix/share/sagix/sagix.bmp" || e2e_fail "sagix.bmp differs from the build's"
# The installed program finds its vector module where it was installed.
printf '0 0 1 1\n' >"$E2E_DIR/one.txt"
"$prefix/bin/sagix" --export "$E2E_DIR/one.svg" "$E2E_DIR/one.txt" 2>"$E2E_DIR/export.log" ||
    e2e_fail "the installed program's --export one.svg: $(cat "$E2E_DIR/export.log")"
xmllint --noout "$E2E_DIR/one.svg" || e2e_fail "the installed program's SVG is not XML"
echo "install: ok"
