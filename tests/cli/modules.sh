#!/bin/bash
# The window (SDL) and the vector pictures (cairo) come from the program's
# modules, each mapped only when it is used: a PNG or a BMP from the command
# line maps neither library, an SVG or a PDF cairo alone. A module is found
# beside the program or in MODULE_PATH relative to it, never in the current
# directory or one the environment names; without it, the use that needs it
# fails with its message and its status, and writes nothing.
# Usage: modules.sh /path/to/sagix MODULE_PATH
set -u
bin=$(realpath "$1") module_path=$2
build=$(dirname "$bin")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
printf '%s\n' '-2 -2 3 1' '1 -3 -1 2' '0.5 1.5 2 -2' >field.txt
headless() { env -u DISPLAY -u WAYLAND_DISPLAY "$@"; }

# The libraries each export maps, as the dynamic linker tells them.
maps() {
    local out=$1
    rm -f "$out"
    headless env LD_DEBUG=libs "$bin" --export "$out" field.txt 2>&1 >/dev/null |
        sed -n 's/.*calling init: \(.*\)/\1/p'
    [ -s "$out" ] || fail "--export $out wrote nothing"
}
for out in a.png a.bmp a.svg a.pdf; do
    libs=$(maps "$out")
    grep -q libSDL2 <<<"$libs" && fail "--export $out maps SDL: $libs"
    case $out in
    *.svg | *.pdf) grep -q libcairo <<<"$libs" || fail "--export $out does not map cairo: $libs" ;;
    *) grep -q libcairo <<<"$libs" && fail "--export $out maps cairo: $libs" ;;
    esac
done

# The program alone, with its modules in the current directory and in the
# directory LD_LIBRARY_PATH names: an SVG fails, a PNG does not.
mkdir -p alone/bin
cp "$bin" alone/bin/sagix
cp "$build"/sagix-*.so .
headless env LD_LIBRARY_PATH="$dir" alone/bin/sagix --export out.svg field.txt 2>err.txt
status=$?
[ "$status" = 1 ] || fail "an SVG without the vector module gave status $status"
grep -q 'sagix-vector.so' err.txt || fail "an SVG without the vector module said: $(cat err.txt)"
grep -q 'file write error' err.txt || fail "an SVG without the vector module said: $(cat err.txt)"
[ ! -e out.svg ] || fail "an SVG without the vector module was written"
headless alone/bin/sagix --export out.png field.txt 2>err.txt || fail "a PNG without the modules: $(cat err.txt)"
headless env LD_LIBRARY_PATH="$dir" alone/bin/sagix 2>err.txt >out.txt
status=$?
[ "$status" = 1 ] || fail "a window without its module gave status $status"
grep -q 'sagix-window.so' err.txt || fail "a window without its module said: $(cat err.txt)"
[ "$(cat out.txt)" = "Graphics error ..." ] || fail "a window without its module printed: $(cat out.txt)"

# The installed layout: the modules in MODULE_PATH from the program's directory.
mkdir -p "installed/bin/$module_path"
cp "$bin" installed/bin/sagix
mv sagix-*.so "installed/bin/$module_path/"
headless installed/bin/sagix --export out.pdf field.txt 2>err.txt || fail "an installed PDF: $(cat err.txt)"
pdfinfo out.pdf | grep -q '^Page size: *480 x 480 pts' || fail "the installed PDF: $(pdfinfo out.pdf)"
echo "modules: ok"
