#!/bin/bash
# A user's session in the real window: load a data file, step the browser,
# export the plot as a picture, save the records under a new name and quit.
# Usage: journey_browse_export_save.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

# Five records; record 4 lies on its own row, y 3.5 (screen row 168).
cat >"$E2E_DIR/field.txt" <<'DATA'
1 1 1 0
2 2 0 1
2 3.5 1 0
4 3.5 1 0
6 6 -1 -1
DATA

e2e_start_xvfb
e2e_open "$bin"

e2e_click 60 32  # LOAD
e2e_type field.txt
# After LOAD the current record is the free slot 6: back to 1, then on to 4.
for k in 1 2 3 4 5; do e2e_click 10 282; sleep 0.3; done
for k in 1 2 3; do e2e_click 140 282; sleep 0.3; done

# Record 4's shaft (x 352 to 400 on row 168) in the highlight, black; record
# 3's (x 256 to 304) in the pen colour, yellow.
e2e_wait_pixel 380 168 000000 3 || e2e_fail "record 4 not highlighted: $(e2e_pixel 380 168)"
[ "$(e2e_pixel 280 168)" = FFFF55 ] || e2e_fail "record 3 not yellow: $(e2e_pixel 280 168)"

e2e_click 100 45  # .BMP
e2e_type PIC
pic=$E2E_DIR/PIC.BMP
[ -f "$pic" ] || e2e_fail "PIC.BMP not written"
[ "$(stat -c %s "$pic")" = 115318 ] || e2e_fail "PIC.BMP is $(stat -c %s "$pic") bytes"
# The byte of pixels (380, 168) and (381, 168): the first of its pair, high half.
byte() { od -An -tu1 -j $((118 + (479 - $2) * 240 + ($1 - 160) / 2)) -N 1 "$pic" | tr -d ' '; }
[ $(($(byte 380 168) >> 4)) = 0 ] || e2e_fail "the picture lost the highlight"
[ $(($(byte 280 168) >> 4)) = 14 ] || e2e_fail "the picture lost record 3"
[ $(($(byte 170 10) >> 4)) = 8 ] || e2e_fail "the picture lost the paper"

e2e_click 100 32  # SAVE
e2e_type out.txt
printf '%s\n' '1.000000 1.000000 1.000000 0.000000' '2.000000 2.000000 0.000000 1.000000' \
    '2.000000 3.500000 1.000000 0.000000' '4.000000 3.500000 1.000000 0.000000' \
    '6.000000 6.000000 -1.000000 -1.000000' >"$E2E_DIR/want.txt"
cmp -s "$E2E_DIR/out.txt" "$E2E_DIR/want.txt" || e2e_fail "out.txt: $(cat "$E2E_DIR/out.txt")"

e2e_click 140 45  # QUIT
e2e_wait_exit 5
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT ended with $APP_STATUS"
[ "$(e2e_app_files | tr '\n' ' ')" = "PIC.BMP field.txt out.txt want.txt " ] ||
    e2e_fail "unexpected files: $(ls "$E2E_DIR")"
echo PASS
