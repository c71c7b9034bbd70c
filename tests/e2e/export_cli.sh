#!/bin/bash
# sagix --export from a script: with no display at all it writes each
# format, says each failure on standard error with its status and writes
# nothing then; and its PNG is, to the byte, what .BMP writes in the window
# for the same file.
# Usage: export_cli.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
cd "$E2E_DIR" || e2e_fail "no work directory"

printf '%s\n' '-2 -2 3 1' '1 -3 -1 2' '0.5 1.5 2 -2' '-3 2 1 1' '4 5 1 -1' >field.txt
mkdir out
# Without a display, nor any way to reach one.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY "$bin" "$@"; }

for f in plot.png PLOT.PNG plot.svg plot.pdf plot.bmp; do
    headless --export "out/$f" --fit --pen-color=white field.txt 2>err.txt ||
        e2e_fail "--export $f gave status $?: $(cat err.txt)"
    [ -s err.txt ] && e2e_fail "--export $f said: $(cat err.txt)"
done
[ "$(identify -format '%m %wx%h' out/plot.png)" = "PNG 480x480" ] || e2e_fail "plot.png: $(identify out/plot.png)"
cmp -s out/plot.png out/PLOT.PNG || e2e_fail "the PNG depends on the name's case"
[ "$(identify -format "%m %wx%h" out/plot.bmp)" = "BMP3 480x480" ] || e2e_fail "plot.bmp: $(identify out/plot.bmp)"
[ "$(stat -c %s out/plot.bmp)" = 115318 ] || e2e_fail "plot.bmp is $(stat -c %s out/plot.bmp) bytes"
xmllint --noout out/plot.svg || e2e_fail "plot.svg is not XML"
pdfinfo out/plot.pdf | grep -q '^Page size: *480 x 480 pts' || e2e_fail "plot.pdf: $(pdfinfo out/plot.pdf)"
# The BMP and the PNG hold the same pixels.
[ "$(convert out/plot.bmp -depth 8 rgb:- | md5sum)" = "$(convert out/plot.png -depth 8 rgb:- | md5sum)" ] ||
    e2e_fail "plot.bmp and plot.png differ"

# Each failure: its status, a message on standard error, no file.
fails() {
    local want=$1 said=$2
    shift 2
    rm -rf fail && mkdir fail
    headless "$@" 2>err.txt >/dev/null
    local got=$?
    [ "$got" = "$want" ] || e2e_fail "$* gave status $got, not $want: $(cat err.txt)"
    grep -qF "$said" err.txt || e2e_fail "$* said: $(cat err.txt)"
    [ -z "$(ls -A fail)" ] || e2e_fail "$* wrote $(ls -A fail)"
}
fails 1 "sagix: missing.txt file not found" --export fail/a.png missing.txt
fails 1 "sagix: fail/no/a.png file write error" --export fail/no/a.png field.txt
fails 2 "a picture's name ends in .bmp, .png, .svg or .pdf" --export fail/a.gif field.txt
fails 2 "sagix: invalid argument '10' for '--arrow-size'" --export fail/a.png --arrow-size 10 field.txt
fails 2 "sagix: --export needs a FILE to draw" --export fail/a.png
fails 2 "sagix: unrecognized option '--bogus'" --export fail/a.png --bogus field.txt

# The same file exported by .BMP in the window.
headless --export cli.png field.txt || e2e_fail "--export cli.png failed"
e2e_start_xvfb
e2e_open "$bin"
e2e_click 60 32 # LOAD
e2e_type field.txt
e2e_click 100 45 # .BMP
e2e_type window.png
e2e_wait_file window.png 10 || e2e_fail "no window.png written"
sleep 0.5
cmp -s cli.png window.png || e2e_fail "--export's PNG differs from the window's"
e2e_click 140 45 # QUIT
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT gave status $APP_STATUS"
echo "export_cli: ok"
