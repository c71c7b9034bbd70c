#!/bin/bash
# The Debian package as a user gets it: made by CPack from the build, accepted
# by lintian, with a menu entry and a manual page their checkers accept, and
# a program that, unpacked and started from an empty directory, finds its
# splash only under ../share/sagix, shows it and the icon, and quits cleanly.
# Usage: deb.sh BUILD_DIR
set -u
. "$(dirname "$0")/../e2e/lib.sh"
build=$(realpath "$1")
out=$E2E_DIR/out root=$E2E_DIR/root empty=$E2E_DIR/empty
mkdir -p "$out" "$root" "$empty"

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$E2E_DIR/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(cat "$E2E_DIR/cpack.log")"
deb=$(ls "$out"/*.deb)
[ "$(basename "$deb")" = "sagix_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb" ] ||
    e2e_fail "package file named $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || e2e_fail "section $(dpkg-deb -f "$deb" Section)"
# Depends comes from the libraries the program is linked with.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libstdc++6; do
    [[ ", $depends," == *", $lib (>= "* ]] || e2e_fail "Depends lacks $lib: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
want="./usr/bin/sagix
./usr/share/applications/sagix.desktop
./usr/share/doc/sagix/README.md.gz
./usr/share/doc/sagix/changelog.Debian.gz
./usr/share/doc/sagix/copyright
./usr/share/icons/hicolor/48x48/apps/sagix.png
./usr/share/man/man1/sagix.1.gz
./usr/share/sagix/BMP.HDR
./usr/share/sagix/sagix.bmp"
[ "$files" = "$want" ] || e2e_fail "package holds: $files"

# No error; the one warning left is explained in the README.
lintian --tag-display-limit 0 "$deb" >"$E2E_DIR/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(cat "$E2E_DIR/lintian.log")"
grep -E '^[EW]: ' "$E2E_DIR/lintian.log" | grep -v -x 'W: sagix: initial-upload-closes-no-bugs .*' &&
    e2e_fail "lintian: $(cat "$E2E_DIR/lintian.log")"

dpkg -x "$deb" "$root" || e2e_fail "dpkg -x failed"
check=$(desktop-file-validate "$root/usr/share/applications/sagix.desktop" 2>&1) &&
    [ -z "$check" ] || e2e_fail "desktop-file-validate: $check"
for loc in C C.UTF-8; do
    check=$(LC_ALL=$loc MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/sagix.1.gz" 2>&1 >/dev/null) &&
        [ -z "$check" ] || e2e_fail "man in $loc: $check"
done

e2e_start_xvfb
(cd "$empty" && exec "$root/usr/bin/sagix") >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
APP_PID=$!
e2e_wait_window
[ "$SCALE" = 1 ] || e2e_fail "window at scale $SCALE"

# The splash is drawn from the unpacked sagix.bmp: its rows below the first
# fill the screen from (139, 112).
convert "$root/usr/share/sagix/sagix.bmp" -crop 360x179+0+1 +repage -depth 8 rgb:"$E2E_DIR/want.rgb" ||
    e2e_fail "convert of sagix.bmp failed"
shown=
for k in $(seq 50); do
    e2e_shot
    convert "xwd:$E2E_DIR/shot.xwd" -crop "360x179+$((WIN_X + 139))+$((WIN_Y + 112))" +repage -depth 8 \
        rgb:"$E2E_DIR/shown.rgb"
    cmp -s "$E2E_DIR/want.rgb" "$E2E_DIR/shown.rgb" && shown=1 && break
    sleep 0.1
done
[ -n "$shown" ] || e2e_fail "the splash is not shown: $(cat "$E2E_DIR/app.out")"

# The window's icon is the packaged PNG, pixel for pixel.
icon=$(xprop -id "$WIN" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | sed 's/.*=//; s/,//g')
png=$(convert "$root/usr/share/icons/hicolor/48x48/apps/sagix.png" -depth 8 rgb:- | od -An -tu1 -v |
    tr -s ' \n' '\n\n' | grep . | paste -d ' ' - - - |
    awk 'BEGIN {printf "48 48"} {printf " %.0f", 4278190080 + $1 * 65536 + $2 * 256 + $3}')
[ "$icon" = "$png" ] || e2e_fail "window icon differs from the PNG: ${icon:0:80}"

# A click on the panel's dead spot closes the splash: the grey paper of the
# plot shows again where the picture was.
e2e_click 5 450
e2e_wait_pixel 320 200 555555 5 || e2e_fail "the splash stays: $(e2e_pixel 320 200)"
e2e_click 140 45 # QUIT
e2e_wait_exit 10
[ "$APP_STATUS" = 0 ] || e2e_fail "QUIT gave status $APP_STATUS: $(cat "$E2E_DIR/app.err")"
[ -z "$(ls -A "$empty")" ] || e2e_fail "files left behind: $(ls -A "$empty")"
echo "deb: ok"
