# Without a display the graphics cannot start: the program says so on
# standard output, draws nothing and ends with status 1.
# Usage: bash no_display.sh path/to/build/sagix
set -u
bin=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" >out.txt 2>err.txt </dev/null
status=$?
if [ "$status" != 1 ]; then
    echo "FAIL: status $status, expected 1" >&2
    exit 1
fi
if ! printf 'Graphics error ...\n' | cmp -s - out.txt; then
    echo "FAIL: standard output was:" >&2
    od -c out.txt >&2
    exit 1
fi
echo "no_display: ok"
