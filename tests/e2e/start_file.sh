#!/bin/bash
# In the real window: `sagix FILE` with a field far left of the origin, as a
# tracking data set of longitudes -180 to -100 is: after the splash its
# arrows are on the screen, inside the plot area's margins, since the LOAD
# at start fitted the view to them.
# Usage: start_file.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

{
    echo "# lon lat u v"
    for lon in -180 -160 -140 -120 -100; do
        for lat in 30 50 70; do echo "$lon $lat 2 1"; done
    done
} >"$E2E_DIR/tracks.txt"

e2e_start_xvfb
e2e_open "$bin" tracks.txt
e2e_shot
plot=$(e2e_count FFFF55 160 0 639 479)
inside=$(e2e_count FFFF55 176 16 623 463)
[ "$plot" -gt 100 ] || e2e_fail "only $plot arrow pixels after the splash"
[ "$inside" = "$plot" ] || e2e_fail "$((plot - inside)) arrow pixels outside the margins"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "start_file: ok ($plot arrow pixels)"
