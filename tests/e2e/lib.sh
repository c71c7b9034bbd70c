# Shared helpers of the real-window tests; source it, do not run it.
#
#   e2e_start_xvfb N          own Xvfb on :N (1024x768x24), DISPLAY set, all cleaned up on exit
#   e2e_start_app BINARY      runs BINARY from a fresh temp dir ($E2E_DIR); sets APP_PID
#   e2e_wait_window           waits for the "sagix" window; sets WIN, WIN_X, WIN_Y, SCALE
#   e2e_click X Y [BUTTON]    clicks at window-relative logical pixel (X, Y), default button 1
#   e2e_shot [PNG]            screenshot of the screen (kept for e2e_pixel); also as PNG if named
#   e2e_pixel X Y             colour of logical pixel (X, Y) in the last shot, as RRGGBB
#   e2e_wait_pixel X Y RGB S  shoots until (X, Y) shows RGB, at most S seconds; 1 on timeout
#   e2e_wait_exit S           waits at most S seconds for the program; sets APP_STATUS
#                             to its exit status, or to "timeout"
#   e2e_fail MESSAGE          prints MESSAGE and exits 1
#
# Logical pixels are those of the program's 640 x 480 screen; the helpers turn
# them into screen pixels through the window's position and integer scale.

E2E_DIR=$(mktemp -d)
E2E_XVFB_PID=
APP_PID=

e2e_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null && wait "$E2E_XVFB_PID" 2>/dev/null
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_start_xvfb() {
    local ready=$E2E_DIR/xvfb.ready
    Xvfb ":$1" -screen 0 1024x768x24 -nolisten tcp -displayfd 3 3>"$ready" 2>"$E2E_DIR/xvfb.log" &
    E2E_XVFB_PID=$!
    export DISPLAY=":$1"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    local k
    for k in $(seq 100); do
        [ -s "$ready" ] && return 0
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$E2E_DIR/xvfb.log" >&2
    e2e_fail "Xvfb did not start on :$1"
}

e2e_start_app() {
    (cd "$E2E_DIR" && exec "$1") >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
    APP_PID=$!
}

e2e_wait_window() {
    WIN=$(timeout 10 xdotool search --sync --onlyvisible --name '^sagix$' | head -n 1)
    [ -n "$WIN" ] || e2e_fail "no sagix window"
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    WIN_X=$X WIN_Y=$Y SCALE=$((WIDTH / 640))
    [ "$SCALE" -ge 1 ] || SCALE=1
}

e2e_click() {
    xdotool mousemove $((WIN_X + $1 * SCALE + SCALE / 2)) $((WIN_Y + $2 * SCALE + SCALE / 2))
    sleep 0.1
    xdotool click "${3:-1}"
}

e2e_shot() {
    xwd -root -silent >"$E2E_DIR/shot.xwd" || e2e_fail "xwd failed"
    /usr/bin/convert "xwd:$E2E_DIR/shot.xwd" -depth 8 "rgb:$E2E_DIR/shot.rgb" || e2e_fail "convert failed"
    [ -n "$1" ] && /usr/bin/convert "xwd:$E2E_DIR/shot.xwd" "$1"
    return 0
}

e2e_pixel() {
    local sx=$((WIN_X + $1 * SCALE)) sy=$((WIN_Y + $2 * SCALE))
    od -An -tx1 -j $(((sy * 1024 + sx) * 3)) -N 3 "$E2E_DIR/shot.rgb" | tr -d ' \n' | tr a-f A-F
}

e2e_wait_pixel() {
    local end=$((SECONDS + $4))
    while [ $SECONDS -le $end ]; do
        e2e_shot
        [ "$(e2e_pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.05
    done
    return 1
}

e2e_wait_exit() {
    local k
    for k in $(seq $(($1 * 10))); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$APP_PID" 2>/dev/null; then
        APP_STATUS=timeout
        return
    fi
    wait "$APP_PID"
    APP_STATUS=$?
    APP_PID=
}
