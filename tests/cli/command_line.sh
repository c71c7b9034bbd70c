#!/bin/bash
# build/sagix's answers to --help, --version and an unknown option: the
# stream, the exit status, and no window (none of them needs a display).
set -u
app=$1 version=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY "$app" "$@" >"$out" 2>"$err"
}

run --help
status=$?
[ "$status" = 0 ] || fail "--help exits with $status"
[ "$(head -n 1 "$out")" = "Usage: sagix [OPTION]... [FILE]" ] || fail "--help: $(cat "$out")"
for option in --fit --y-up --help --version; do
    grep -q -- "^      $option " "$out" || fail "--help does not name $option"
done
[ ! -s "$err" ] || fail "--help writes to standard error: $(cat "$err")"

run --version
status=$?
[ "$status" = 0 ] || fail "--version exits with $status"
[ "$(cat "$out")" = "sagix $version" ] || fail "--version prints: $(cat "$out")"
[ ! -s "$err" ] || fail "--version writes to standard error"

for wrong in --bogus -x "a b" "--fit=1"; do
    # shellcheck disable=SC2086
    run $wrong
    status=$?
    [ "$status" = 2 ] || fail "$wrong exits with $status"
    [ ! -s "$out" ] || fail "$wrong writes to standard output"
    [ "$(sed -n 2p "$err")" = "Usage: sagix [OPTION]... [FILE]" ] || fail "$wrong: $(cat "$err")"
    head -n 1 "$err" | grep -q '^sagix: ' || fail "$wrong: $(head -n 1 "$err")"
done
echo "command line: ok"
