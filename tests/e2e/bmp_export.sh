#!/bin/bash
# In the real window: LOAD a data file, then .BMP saves the plot area, and the
# file's pixels, decoded from its 4-bit data, are the colour numbers a
# screenshot of the plot area showed just before (its RGB values mapped back
# through the palette).
# Usage: bmp_export.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")
cd "$E2E_DIR" || e2e_fail "no work directory"

printf '%s\n' '-2 -2 3 1' '1 -3 -1 2' '0.5 1.5 2 -2' '-3 2 1 1' >field.txt

e2e_start_xvfb
e2e_open "$bin"
# The window's own pixels are read below as logical ones.
[ "$SCALE" = 1 ] || e2e_fail "scale $SCALE on a 1024x768 screen"
e2e_click 60 32 # LOAD
e2e_type field.txt

# The palette's colour numbers of the plot area (x 160..639), row by row.
plot_indices() {
    xwd -silent -id "$WIN" | od -An -v -tu1 | awk '
    BEGIN {
        split("000000 0000aa 00aa00 00aaaa aa0000 aa00aa aa5500 aaaaaa " \
              "555555 5555ff 55ff55 55ffff ff5555 ff55ff ffff55 ffffff", hex, " ")
        for (k = 1; k <= 16; ++k) index_of[hex[k]] = k - 1
        pos = 0
    }
    function be32(p) { return ((b[p] * 256 + b[p + 1]) * 256 + b[p + 2]) * 256 + b[p + 3] }
    {
        for (f = 1; f <= NF; ++f) {
            if (pos < 100) {
                b[pos++] = $f
                if (pos == 100) {
                    hsize = be32(0); width = be32(16); height = be32(20); order = be32(28)
                    bpp = be32(44); line = be32(48); ncolors = be32(76)
                    if (bpp != 32 || width < 640 || height < 480) { print "bad xwd"; exit 1 }
                    data = hsize + 12 * ncolors
                }
                continue
            }
            k = pos++ - data
            if (k < 0) continue
            row = int(k / line); col = int((k % line) / 4); byte = k % 4
            if (row >= 480) exit
            if (col < 160 || col >= 640) continue
            px[byte] = $f
            if (byte < 3) continue
            if (order == 0) rgb = sprintf("%02x%02x%02x", px[2], px[1], px[0])
            else rgb = sprintf("%02x%02x%02x", px[1], px[2], px[3])
            print (rgb in index_of) ? index_of[rgb] : "rgb:" rgb
        }
    }'
}

# The 4-bit pixels of a 480 x 480 BMP behind its 118-byte header, top row first.
bmp_indices() {
    od -An -v -tu1 -j118 "$1" | awk '
    { for (f = 1; f <= NF; ++f) { v[k++] = $f } }
    END {
        for (row = 479; row >= 0; --row)
            for (c = 0; c < 240; ++c) {
                x = v[row * 240 + c]
                print int(x / 16); print x % 16
            }
    }'
}

plot_indices >before.txt
[ "$(wc -l <before.txt)" -eq 230400 ] || e2e_fail "screenshot gave $(wc -l <before.txt) pixels"

e2e_click 100 45 # .BMP
e2e_type PLOT
e2e_wait_file PLOT.BMP 10 || e2e_fail "no PLOT.BMP written"
sleep 0.5
[ "$(stat -c %s PLOT.BMP)" -eq 115318 ] || e2e_fail "PLOT.BMP is $(stat -c %s PLOT.BMP) bytes"
[ "$(head -c 2 PLOT.BMP)" = BM ] || e2e_fail "PLOT.BMP does not start with BM"
bmp_indices PLOT.BMP >file.txt
cmp -s before.txt file.txt || e2e_fail "the file's pixels differ from the screen: $(cmp before.txt file.txt)"

# The plot is drawn again once it was read.
plot_indices >after.txt
cmp -s before.txt after.txt || e2e_fail "the plot was not redrawn"

e2e_click 140 45 # QUIT
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT gave status $APP_STATUS"
echo "bmp_export: ok"
