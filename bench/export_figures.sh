#!/bin/bash
# sagix --export against gnuplot and Grace, each as a whole process drawing
# the benchmark field to a file, in one run: a PNG against gnuplot's png
# terminal and gracebat, an SVG against gnuplot's svg terminal, with the
# SVGs' sizes. The field is bench/field.h's, written here from the same
# formulas; every tool draws it as arrows from (x, y) along (u, v).
# Medians of RUNS runs (default 20) of each, wall clock, process start
# included (sagix --version alone shows what starting the program costs).
# sagix flushes every file it writes to the disk before it renames it into
# place, and the directory after; the others flush nothing. So that the
# figures compare the drawing and the writing, they are taken in a directory
# in memory (/dev/shm), where a flush costs nothing; sagix's PNG is timed
# once more in a directory on the disk ($TMPDIR, else /tmp), the cost of the
# flushes being the difference. gnuplot and Grace come from Debian's
# gnuplot-nox and grace.
# Beside them, the PNG's two limits, from BUILD/bench/sagix_png_floor: the
# start of a process linked as sagix is (C++ runtime, libpng, zlib) doing
# nothing, and libpng's own time writing sagix's picture again at sagix's
# settings (checked to be the same bytes). And the SVG's two limits, from
# BUILD/bench/sagix_svg_floor: cairo's own time writing the strokes of
# sagix's SVG again in a warm process (checked to be the same paths), and
# the time of printing every number of the file once through snprintf's
# "%f", as cairo prints each number it writes.
# Usage: bash bench/export_figures.sh BUILD/sagix [RUNS]
set -eu
bin=$(realpath "$1")
runs=${2:-20}
floor=$(dirname "$bin")/bench/sagix_png_floor
svg_floor=$(dirname "$bin")/bench/sagix_svg_floor
for f in "$floor" "$svg_floor"; do
    [ -x "$f" ] || { echo "no $f: build the benchmarks first" >&2; exit 1; }
done
memory=/dev/shm
[ -d "$memory" ] && [ -w "$memory" ] || { echo "no /dev/shm to work in" >&2; exit 1; }
dir=$(mktemp -d -p "$memory")
disk=$(mktemp -d)
trap 'rm -rf "$dir" "$disk"' EXIT
cd "$dir"

awk 'BEGIN {
    for (a = 0; a <= 44; ++a)
        for (b = 0; b <= 43; ++b) {
            px = 0.2 + 9.6 * a / 44; py = 0.2 + 9.6 * b / 43; dx = px - 5; dy = py - 5
            printf "%f %f %f %f\n", px, py, -0.12 * dy + 0.04 * dx, 0.12 * dx + 0.04 * dy
        }
    for (c = 0; c < 18; ++c) {
        t = 6.283185307179586 * c / 18
        printf "%f %f %f %f\n", 5 + 4.5 * cos(t), 5 + 4.5 * sin(t), -0.3 * sin(t), 0.3 * cos(t)
    }
}' >field.txt
[ "$(wc -l <field.txt)" = 1998 ] || { echo "the field is not 1998 records" >&2; exit 1; }

# The median wall time of a command in milliseconds, over the runs.
median_ms() {
    local k t0 t1
    for ((k = 0; k < runs; ++k)); do
        t0=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        t1=$EPOCHREALTIME
        echo "$t0 $t1"
    done | awk '{ print ($2 - $1) * 1000 }' | sort -g | awk '{ v[NR] = $1 } END { printf "%.1f", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}

gp() { gnuplot -e "set terminal $1 size 480,480; set output '$2'; plot 'field.txt' using 1:2:3:4 with vectors"; }

start=$(median_ms "$bin" --version)
floor_start=$(median_ms "$floor")
sagix_png=$(median_ms "$bin" --export sagix.png --fit field.txt)
gnuplot_png=$(median_ms gp png gnuplot.png)
grace_png=$(median_ms gracebat -settype xyvmap field.txt -hdevice PNG -printfile grace.png -hardcopy)
sagix_svg=$(median_ms "$bin" --export sagix.svg --fit field.txt)
gnuplot_svg=$(median_ms gp svg gnuplot.svg)
disk_png=$(median_ms "$bin" --export "$disk/sagix.png" --fit field.txt)
cmp -s sagix.png "$disk/sagix.png" || { echo "the PNG on the disk differs" >&2; exit 1; }
floor_png=$("$floor" sagix.png again.png)
cmp -s sagix.png again.png || { echo "the floor's PNG is not sagix's" >&2; exit 1; }
read -r svg_strokes svg_numbers svg_printing < <("$svg_floor" sagix.svg again.svg)
cmp -s <(grep '^<path style="fill:none' sagix.svg) <(grep '^<path style="fill:none' again.svg) ||
    { echo "the floor's SVG strokes are not sagix's" >&2; exit 1; }
for f in sagix.png gnuplot.png grace.png sagix.svg gnuplot.svg; do
    [ -s "$f" ] || { echo "$f was not written" >&2; exit 1; }
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
echo "Process start alone (sagix --version): $start ms"
echo "PNG limits: a process linked as sagix starts in $floor_start ms; libpng writes the picture in $floor_png ms; 10 x gnuplot is $(awk -v g="$gnuplot_png" 'BEGIN { printf "%.2f", g / 10 }') ms"
echo "PNG: sagix $sagix_png ms, gnuplot $gnuplot_png ms ($(ratio "$gnuplot_png" "$sagix_png") x), gracebat $grace_png ms ($(ratio "$grace_png" "$sagix_png") x)"
echo "SVG limits: cairo writes the SVG's strokes again in $svg_strokes ms, warm; printing its $svg_numbers numbers through snprintf takes $svg_printing ms"
echo "SVG: sagix $sagix_svg ms, gnuplot $gnuplot_svg ms ($(ratio "$gnuplot_svg" "$sagix_svg") x)"
echo "PNG flushed to the disk ($(df --output=fstype "$disk" | tail -n 1), $(dirname "$disk")): sagix $disk_png ms"
echo "SVG bytes: sagix $(stat -c %s sagix.svg), gnuplot $(stat -c %s gnuplot.svg) ($(ratio "$(stat -c %s sagix.svg)" "$(stat -c %s gnuplot.svg)") x)"
echo "PNG bytes: sagix $(stat -c %s sagix.png), gnuplot $(stat -c %s gnuplot.png), gracebat $(stat -c %s grace.png)"
