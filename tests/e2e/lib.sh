# Shared helpers of the real-window tests; source it, do not run it.
#
#   e2e_start_xvfb [WxH]      own Xvfb (default 1024x768) on a display it finds free, DISPLAY
#                             set; cleaned up on exit
#   e2e_stop_xvfb             stops it early (to start another one)
#   e2e_start_app BINARY [ARG]...
#                             runs BINARY with ARGs from a fresh temp dir ($E2E_DIR); sets APP_PID
#   e2e_wait_window           waits for the "sagix" window; sets WIN, WIN_X, WIN_Y, SCALE
#   e2e_open BINARY [ARG]...  e2e_start_app and e2e_wait_window, then closes the start-up
#                             splash with a click on a spot of the panel that runs nothing
#   e2e_move X Y              moves the pointer to window-relative logical pixel (X, Y)
#   e2e_click X Y [BUTTON]    clicks at window-relative logical pixel (X, Y), default button 1
#   e2e_press X Y MS          a left-button click at (X, Y) held down for MS milliseconds
#   e2e_double_click X Y      two quick clicks at (X, Y): down 60 ms, up 60 ms, down 60 ms
#   e2e_type TEXT             types TEXT (none when empty) and Enter into the field a click opened
#   e2e_wait_file NAME S      waits at most S seconds for $E2E_DIR/NAME; 1 on timeout
#   e2e_app_files             the names in $E2E_DIR but the helpers' own, sorted, one a line
#   e2e_shot [PNG]            screenshot (kept for e2e_pixel); also as PNG if named (needs convert)
#   e2e_pixel X Y [DX DY]     colour of logical pixel (X, Y) in the last shot, as RRGGBB; of
#                             the screen pixel (DX, DY) within its SCALE x SCALE block if given
#   e2e_count RGB X1 Y1 X2 Y2 how many logical pixels of the rectangle the last shot shows
#                             in RGB
#   e2e_wait_pixel X Y RGB S  shoots until (X, Y) shows RGB, at most S seconds; 1 on timeout
#   e2e_close_window          asks the window to close, as a window manager's close button does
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

# Xvfb picks the display number itself and writes it to the -displayfd pipe
# once it accepts clients, so runs side by side on one machine never collide.
e2e_start_xvfb() {
    local ready=$E2E_DIR/xvfb.ready size=${1:-1024x768}
    rm -f "$ready"
    Xvfb -screen 0 "${size}x24" -nolisten tcp -displayfd 3 3>"$ready" 2>"$E2E_DIR/xvfb.log" &
    E2E_XVFB_PID=$!
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
    local k
    for k in $(seq 100); do
        if [ -s "$ready" ]; then
            export DISPLAY=":$(head -n 1 "$ready")"
            return 0
        fi
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$E2E_DIR/xvfb.log" >&2
    e2e_fail "Xvfb did not start"
}

e2e_stop_xvfb() {
    kill "$E2E_XVFB_PID" 2>/dev/null && wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=
}

e2e_start_app() {
    (cd "$E2E_DIR" && exec "$@") >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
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

e2e_open() {
    e2e_start_app "$@"
    e2e_wait_window
    sleep 0.5
    e2e_click 5 450
    sleep 0.5
}

e2e_move() {
    xdotool mousemove $((WIN_X + $1 * SCALE + SCALE / 2)) $((WIN_Y + $2 * SCALE + SCALE / 2))
}

e2e_click() {
    e2e_move "$1" "$2"
    sleep 0.1
    xdotool click "${3:-1}"
}

e2e_press() {
    e2e_move "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep "$(printf '0.%03d' "$3")"
    xdotool mouseup 1
}

e2e_double_click() {
    e2e_move "$1" "$2"
    sleep 0.1
    xdotool mousedown 1 sleep 0.06 mouseup 1 sleep 0.06 mousedown 1 sleep 0.06 mouseup 1
}

# The pauses give the field time to open and the program time to take the
# keys and act on the Enter.
e2e_type() {
    sleep 0.5
    [ -z "$1" ] || xdotool type --delay 30 -- "$1"
    xdotool key Return
    sleep 0.8
}

e2e_wait_file() {
    local k
    for k in $(seq $(($2 * 10))); do
        [ -f "$E2E_DIR/$1" ] && return 0
        sleep 0.1
    done
    [ -f "$E2E_DIR/$1" ]
}

e2e_app_files() {
    ls -A "$E2E_DIR" | grep -v -x -e xvfb.ready -e xvfb.log -e app.out -e app.err -e shot.xwd |
        LC_ALL=C sort
}

# One 32-bit big-endian field of the screenshot's XWD header.
e2e_xwd_field() {
    od -An -tu1 -j $(($1 * 4)) -N 4 "$E2E_DIR/shot.xwd" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'
}

# The screenshot is read straight from xwd's file: a header, a colour map of
# 12-byte entries, then rows of bytes_per_line bytes, 3 or 4 bytes a pixel.
e2e_shot() {
    xwd -root -silent >"$E2E_DIR/shot.xwd" || e2e_fail "xwd failed"
    E2E_XWD_DATA=$(($(e2e_xwd_field 0) + $(e2e_xwd_field 19) * 12))
    E2E_XWD_LINE=$(e2e_xwd_field 12)
    E2E_XWD_ORDER=$(e2e_xwd_field 7)
    E2E_XWD_BYTES=$(($(e2e_xwd_field 11) / 8))
    [ "$E2E_XWD_BYTES" = 3 ] || [ "$E2E_XWD_BYTES" = 4 ] || e2e_fail "screenshot of $E2E_XWD_BYTES bytes a pixel"
    if [ -n "${1:-}" ]; then
        convert "xwd:$E2E_DIR/shot.xwd" "$1" || e2e_fail "convert failed"
    fi
    return 0
}

e2e_pixel() {
    local sx=$((WIN_X + $1 * SCALE + ${3:-0})) sy=$((WIN_Y + $2 * SCALE + ${4:-0})) b
    b=($(od -An -tx1 -j $((E2E_XWD_DATA + sy * E2E_XWD_LINE + sx * E2E_XWD_BYTES)) \
        -N "$E2E_XWD_BYTES" "$E2E_DIR/shot.xwd"))
    if [ "$E2E_XWD_ORDER" = 0 ]; then
        echo "${b[2]}${b[1]}${b[0]}" | tr a-f A-F
    else
        echo "${b[*]: -3}" | tr -d ' ' | tr a-f A-F
    fi
}

e2e_count() {
    python3 - "$E2E_DIR/shot.xwd" "$E2E_XWD_DATA" "$E2E_XWD_LINE" "$E2E_XWD_BYTES" "$E2E_XWD_ORDER" \
        "$WIN_X" "$WIN_Y" "$SCALE" "$@" <<'EOF'
import sys
path = sys.argv[1]
data, line, size, order, wx, wy, scale = map(int, sys.argv[2:9])
want = bytes.fromhex(sys.argv[9])
x1, y1, x2, y2 = map(int, sys.argv[10:14])
shot = open(path, "rb").read()
count = 0
for y in range(y1, y2 + 1):
    for x in range(x1, x2 + 1):
        at = data + (wy + y * scale) * line + (wx + x * scale) * size
        b = shot[at:at + size]
        got = bytes([b[2], b[1], b[0]]) if order == 0 else b[-3:]
        count += got == want
print(count)
EOF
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

# There is no window manager under Xvfb, so the WM_DELETE_WINDOW message it
# would send is sent here, through Xlib.
e2e_close_window() {
    python3 - "$WIN" <<'EOF' || e2e_fail "could not send the close request"
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.POINTER(XEvent)]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(1)
win = int(sys.argv[1])
ev = XEvent()
ev.xclient.type = 33  # ClientMessage
ev.xclient.window = win
ev.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
ev.xclient.format = 32
ev.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(d, win, 0, 0, ctypes.byref(ev))
x.XFlush(d)
x.XCloseDisplay(d)
EOF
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
