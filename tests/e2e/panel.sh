# The real window: the control panel as it reaches the screen, the read-out
# following the pointer, QUIT, the window's own close button, the integer
# scale on a larger desktop, and a larger window letterboxed.
# Usage: bash panel.sh path/to/build/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

# Logical pixels of the panel and the colour each must show.
probes="
0 0 FFFFFF      title: lit top-left corner
157 0 FFFFFF    lit top edge
158 0 555555    the corner belongs to the shadow
0 11 555555
158 11 555555
1 1 AAAAAA      face
159 5 000000    right of every button
5 12 000000     between the rows
5 25 000000
39 30 000000    between NEW and LOAD
124 41 AAAAAA   left of the Q of QUIT
126 41 000000   the top of the Q
34 58 000000    left of Z+
35 53 FFFFFF
63 64 555555
116 134 FFFF55  pen swatch, yellow
138 141 FFFF55
115 134 AAAAAA
116 142 AAAAAA
116 147 555555  paper swatch, dark grey
138 154 555555
116 155 AAAAAA
0 276 FFFFFF    browser
5 288 000000
0 289 FFFFFF    info box
158 363 555555
1 290 AAAAAA
5 364 000000
0 365 FFFFFF    read-out box
158 389 555555
5 390 000000
"

# Every screen pixel of a probe's block shows its colour: the picture is
# scaled crisply.
check_probes() {
    local px py want rest got bad=0 dx dy
    while read -r px py want rest; do
        [ -n "$px" ] || continue
        for dx in $(seq 0 $((SCALE - 1))); do
            for dy in $(seq 0 $((SCALE - 1))); do
                got=$(e2e_pixel "$px" "$py" "$dx" "$dy")
                if [ "$got" != "$want" ]; then
                    echo "($px, $py) +($dx, $dy) at scale $SCALE: $got, expected $want ($rest)" >&2
                    bad=1
                fi
            done
        done
    done <<<"$probes"
    [ $bad = 0 ] || e2e_fail "the panel differs at the probes above"
}

start() {
    e2e_open "$bin"
    e2e_wait_pixel 1 1 AAAAAA 5 || e2e_fail "no panel on the screen"
}

e2e_start_xvfb
start
[ "$SCALE" = 1 ] || e2e_fail "scale $SCALE on a 1024x768 screen"
e2e_shot "$E2E_DIR/panel.png"
check_probes

# (208, 96) is data (1, 2) in the start view: "X: 1.000" and "Y: 2.000". The
# 1 and the 0 differ in their top rows at columns 45 and 46.
e2e_move 208 96
sleep 0.3
e2e_shot
[ "$(e2e_pixel 46 371)$(e2e_pixel 47 371)" = AAAAAA000000 ] || e2e_fail "read-out X is not 1.000"
[ "$(e2e_pixel 45 381)$(e2e_pixel 46 381)" = AAAAAA000000 ] || e2e_fail "read-out Y is not 2.000"

e2e_click 125 45
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT ended with status $APP_STATUS"
[ ! -s "$E2E_DIR/app.out" ] || e2e_fail "unexpected output: $(cat "$E2E_DIR/app.out")"

# Twice the size on a desktop with room for it; closing the window is QUIT.
e2e_stop_xvfb
e2e_start_xvfb 1600x1200
start
[ "$SCALE" = 2 ] || e2e_fail "scale $SCALE on a 1600x1200 screen"
e2e_shot
check_probes

# A window made larger keeps scale 2, centred on black, and the pointer's
# readings follow the picture.
xdotool windowsize "$WIN" 1400 1000
sleep 0.5
WIN_X=$((WIN_X + 60)) WIN_Y=$((WIN_Y + 20))
e2e_move 208 96
sleep 0.3
e2e_shot
check_probes
[ "$(e2e_pixel 0 0 -1 -1)$(e2e_pixel 639 479 2 2)" = 000000000000 ] || e2e_fail "no black border"
[ "$(e2e_pixel 46 371)$(e2e_pixel 47 371)" = AAAAAA000000 ] || e2e_fail "read-out X is not 1.000"
[ "$(e2e_pixel 45 381)$(e2e_pixel 46 381)" = AAAAAA000000 ] || e2e_fail "read-out Y is not 2.000"
e2e_close_window
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "closing the window ended with status $APP_STATUS"
echo "panel: ok"
