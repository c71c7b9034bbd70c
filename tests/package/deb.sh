#!/bin/bash
# The Debian packages as debhelper makes them from this tree: source and
# binary, accepted by lintian at its most pedantic, hardened, and the same to
# the byte when built again in another directory. The binary holds the menu
# entry, metainfo, icons and manual page that their checkers accept, and a
# program that, unpacked and started from an empty directory, finds its
# splash only under ../share/sagix, shows it and the icon, and quits cleanly.
set -u
. "$(dirname "$0")/../e2e/lib.sh"
src=$(cd "$(dirname "$0")/../.." && pwd)
one=$E2E_DIR/one two=$E2E_DIR/two/a/longer/path root=$E2E_DIR/root empty=$E2E_DIR/empty
mkdir -p "$root" "$empty"

bash "$src/packaging/build_deb.sh" "$one" >"$E2E_DIR/one.log" 2>&1 ||
    e2e_fail "dpkg-buildpackage failed: $(tail -40 "$E2E_DIR/one.log")"
bash "$src/packaging/build_deb.sh" "$two" -b >"$E2E_DIR/two.log" 2>&1 ||
    e2e_fail "second dpkg-buildpackage failed: $(tail -40 "$E2E_DIR/two.log")"

version=$(sed -n 's/^project(sagix VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb=$one/sagix_${version}_$arch.deb
for f in "$deb" "$one/sagix-dbgsym_${version}_$arch.deb" "$one/sagix_$version.dsc" \
    "$one/sagix_$version.tar.xz" "$one/sagix_${version}_$arch.changes"; do
    [ -f "$f" ] || e2e_fail "no $(basename "$f") among: $(ls "$one")"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    e2e_fail "package version $(dpkg-deb -f "$deb" Version), program $version"

# Debian's flags, hardening included, and never the project's -Werror.
grep -- '-fstack-protector-strong' "$E2E_DIR/one.log" | grep -q -- '-D_FORTIFY_SOURCE=2' ||
    e2e_fail "the compiler did not get Debian's flags"
grep -q -- '-Werror\( \|$\)' "$E2E_DIR/one.log" && e2e_fail "the package build used -Werror"
# Only the unit tests ran.
grep -q '^100% tests passed, 0 tests failed' "$E2E_DIR/one.log" ||
    e2e_fail "the unit tests did not pass in the package build"
grep -q 'Test *#[0-9]*: \(e2e\|package\|web\)\.' "$E2E_DIR/one.log" &&
    e2e_fail "the package build ran more than the unit tests"

for f in sagix_${version}_$arch.deb sagix-dbgsym_${version}_$arch.deb; do
    cmp -s "$one/$f" "$two/$f" || e2e_fail "$f differs between two build directories"
done

[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || e2e_fail "section $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "sagix developers <sagix@users.noreply.github.com>" ] ||
    e2e_fail "maintainer $(dpkg-deb -f "$deb" Maintainer)"
[ "$(dpkg-deb -f "$deb" Homepage)" = https://github.com/sagix/sagix ] ||
    e2e_fail "homepage $(dpkg-deb -f "$deb" Homepage)"
# Depends comes from the libraries the program and its modules are linked with.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libcairo2 libpng16-16 libsdl2-2.0-0 libstdc++6; do
    [[ ", $depends," == *", $lib (>= "* ]] || e2e_fail "Depends lacks $lib: $depends"
done
# No maintainer scripts: hicolor-icon-theme's file trigger on its directory
# brings the icon cache up to date, so dh_icons adds none for hicolor.
dpkg-deb -e "$deb" "$E2E_DIR/control"
[ "$(ls "$E2E_DIR/control")" = "$(printf 'control\nmd5sums')" ] ||
    e2e_fail "control files: $(ls "$E2E_DIR/control")"
if [ -f /var/lib/dpkg/info/hicolor-icon-theme.triggers ]; then
    grep -qx 'interest-noawait /usr/share/icons/hicolor' /var/lib/dpkg/info/hicolor-icon-theme.triggers ||
        e2e_fail "hicolor-icon-theme has no trigger on its directory"
fi

icon_sizes="16 22 24 32 48 64 128 256"
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)
want=$(
    printf '%s\n' ./usr/bin/sagix "./usr/lib/$triplet/sagix/sagix-vector.so" \
        "./usr/lib/$triplet/sagix/sagix-window.so" ./usr/share/applications/io.github.sagix.desktop \
        ./usr/share/doc/sagix/README.md.gz ./usr/share/doc/sagix/changelog.gz \
        ./usr/share/doc/sagix/copyright ./usr/share/man/man1/sagix.1.gz \
        ./usr/share/metainfo/io.github.sagix.metainfo.xml ./usr/share/sagix/BMP.HDR \
        ./usr/share/sagix/sagix.bmp
    for f in "$src"/examples/*; do echo "./usr/share/doc/sagix/examples/$(basename "$f")"; done
    for s in $icon_sizes; do echo "./usr/share/icons/hicolor/${s}x$s/apps/io.github.sagix.png"; done
    echo ./usr/share/icons/hicolor/scalable/apps/io.github.sagix.svg
)
want=$(echo "$want" | LC_ALL=C sort)
[ "$files" = "$want" ] || e2e_fail "package holds: $files"

# Every tag lintian finds, even a pedantic or experimental one, is an error
# here unless an override in debian/ gives it a reason in a comment above it.
lintian --pedantic --display-info --display-experimental --tag-display-limit 0 \
    "$one/sagix_${version}_$arch.changes" >"$E2E_DIR/lintian.log" 2>&1
grep -v -x 'running with root privileges is not recommended!' "$E2E_DIR/lintian.log" &&
    e2e_fail "lintian: $(cat "$E2E_DIR/lintian.log")"
for f in "$src"/debian/*lintian-overrides "$src"/debian/source/lintian-overrides; do
    [ -f "$f" ] || continue
    awk '/^[^#]/ && prev !~ /^#/ {bad = 1} {prev = $0} END {exit bad}' "$f" ||
        e2e_fail "an override in $f without a reason above it"
done

dpkg -x "$deb" "$root" || e2e_fail "dpkg -x failed"
hardening=$(hardening-check "$root/usr/bin/sagix")
for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding'; do
    grep -q "^ $feature: yes" <<<"$hardening" || e2e_fail "hardening-check: $hardening"
done
for module in vector window; do
    hardening=$(hardening-check "$root/usr/lib/$triplet/sagix/sagix-$module.so")
    for feature in 'Stack protected' 'Read-only relocations' 'Immediate binding'; do
        grep -q "^ $feature: yes" <<<"$hardening" || e2e_fail "hardening-check of $module: $hardening"
    done
done
# The unpacked program writes an SVG through its module.
printf '0 0 1 1\n' >"$E2E_DIR/one.txt"
"$root/usr/bin/sagix" --export "$E2E_DIR/one.svg" "$E2E_DIR/one.txt" 2>"$E2E_DIR/export.log" ||
    e2e_fail "--export one.svg: $(cat "$E2E_DIR/export.log")"
xmllint --noout "$E2E_DIR/one.svg" || e2e_fail "the unpacked program's SVG is not XML"

for s in $icon_sizes; do
    got=$(identify -format '%m %wx%h' "$root/usr/share/icons/hicolor/${s}x$s/apps/io.github.sagix.png") &&
        [ "$got" = "PNG ${s}x$s" ] || e2e_fail "the ${s}x$s icon is $got"
done
xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/io.github.sagix.svg" 2>"$E2E_DIR/xmllint.log" ||
    e2e_fail "the scalable icon: $(cat "$E2E_DIR/xmllint.log")"

desktop=$root/usr/share/applications/io.github.sagix.desktop
check=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$check" ] || e2e_fail "desktop-file-validate: $check"
for line in 'Exec=sagix %f' 'Icon=io.github.sagix' 'MimeType=text/csv;text/plain;'; do
    grep -qx "$line" "$desktop" || e2e_fail "the desktop entry lacks $line"
done
metainfo=$root/usr/share/metainfo/io.github.sagix.metainfo.xml
check=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || e2e_fail "appstreamcli: $check"
grep -q '<launchable type="desktop-id">io.github.sagix.desktop</launchable>' "$metainfo" ||
    e2e_fail "the metainfo does not launch the desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || e2e_fail "the metainfo has no release $version"
for loc in C C.UTF-8; do
    check=$(LC_ALL=$loc MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/sagix.1.gz" 2>&1 >/dev/null) &&
        [ -z "$check" ] || e2e_fail "man in $loc: $check"
done

e2e_start_xvfb
(cd "$empty" && exec "$root/usr/bin/sagix") >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.err" &
APP_PID=$!
e2e_wait_window
[ "$SCALE" = 1 ] || e2e_fail "window at scale $SCALE"
# The class a desktop matches the entry's StartupWMClass with.
xprop -id "$WIN" WM_CLASS | grep -q '"sagix"' || e2e_fail "window class $(xprop -id "$WIN" WM_CLASS)"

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

# The window's icon is the packaged 48 px PNG, pixel for pixel.
icon=$(xprop -id "$WIN" -notype -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | sed 's/.*=//; s/,//g')
png=$(convert "$root/usr/share/icons/hicolor/48x48/apps/io.github.sagix.png" -depth 8 rgb:- | od -An -tu1 -v |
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
