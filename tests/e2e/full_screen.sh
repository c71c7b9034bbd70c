#!/bin/bash
# In the real window, under a window manager (full screen is the window
# manager's to grant): F11 makes the window the whole 1600 x 1200 screen with
# the picture at scale 2, the largest that fits, centred on black, every
# screen pixel a crisp 2 x 2 block; F11 again, and the window is back where
# and as large as it was. Alt+Enter does the same.
# Usage: full_screen.sh /path/to/sagix
set -u
. "$(dirname "$0")/lib.sh"
bin=$(realpath "$1")

command -v evilwm >/dev/null || e2e_fail "evilwm is not installed"
grid=AAAAAA paper=555555

e2e_start_xvfb 1600x1200
evilwm >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null; e2e_cleanup' EXIT
sleep 0.5
e2e_open "$bin"
window="$WIN_X $WIN_Y $SCALE"

geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    echo "$X $Y $WIDTH $HEIGHT"
}
before=$(geometry)

# The picture's known pixels, each over its whole block: the title button's
# lit corner, a grid line and the paper beside it; black around the picture.
check_picture() {
    local what=$1 x y want dx dy
    e2e_shot
    for spot in "0 0 FFFFFF" "330 48 $grid" "330 38 $paper"; do
        read -r x y want <<<"$spot"
        for dx in $(seq 0 $((SCALE - 1))); do
            for dy in $(seq 0 $((SCALE - 1))); do
                [ "$(e2e_pixel "$x" "$y" "$dx" "$dy")" = "$want" ] ||
                    e2e_fail "$what: ($x, $y)+($dx, $dy) is $(e2e_pixel "$x" "$y" "$dx" "$dy"), not $want"
            done
        done
    done
}

for keys in F11 alt+Return; do
    e2e_move 330 300
    xdotool key "$keys"
    for k in $(seq 50); do
        [ "$(geometry)" = "0 0 1600 1200" ] && break
        sleep 0.1
    done
    [ "$(geometry)" = "0 0 1600 1200" ] || e2e_fail "$keys: not full screen: $(geometry)"
    sleep 0.5
    WIN_X=0 WIN_Y=0 SCALE=1
    e2e_shot
    for corner in "0 0" "1599 0" "0 1199" "1599 1199" "159 120" "160 119" "1440 1080"; do
        [ "$(e2e_pixel $corner)" = 000000 ] || e2e_fail "$keys: screen pixel ($corner) is $(e2e_pixel $corner), not black"
    done
    WIN_X=160 WIN_Y=120 SCALE=2
    check_picture "$keys: full screen"

    xdotool key "$keys"
    for k in $(seq 50); do
        [ "$(geometry)" = "$before" ] && break
        sleep 0.1
    done
    [ "$(geometry)" = "$before" ] || e2e_fail "$keys: the window is not back: $(geometry), not $before"
    sleep 0.5
    read -r WIN_X WIN_Y SCALE <<<"$window"
    check_picture "$keys: back in the window"
done

kill -0 "$APP_PID" 2>/dev/null || e2e_fail "sagix ended early"
echo "full_screen: ok"
