# Presenting in the real window under Xvfb, at scale 1 and scale 2: the
# program's way (rows scaled into the window surface) beside the streaming
# texture through SDL's software renderer, and the machine's limit for a whole
# present measured in the same run: one write of the window's pixels plus the
# X server's copy of them.
# Usage: bash bench/window_present.sh [path/to/build/bench/sagix_present_bench] [CPU]
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/e2e/lib.sh"
bin=$(realpath "${1:-$here/../build/bench/sagix_present_bench}")
cpu=${2:-1}

e2e_start_xvfb 1600x1200
for scale in 1 2; do
    echo "scale $scale"
    SAGIX_SCALE=$scale taskset -c "$cpu" "$bin" --benchmark_repetitions=10 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep median |
        awk '{ print; t[$1] = $2 }
             END { limit = t["BM_limit_write_median"] + t["BM_limit_x_copy_median"]
                   printf "whole present / limit (write + X copy): %.2f\n",
                          t["BM_surface_whole_median"] / limit }'
done
