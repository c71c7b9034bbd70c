// The full repaint of the benchmark field, as bench/repaint_bench.cpp times it
// natively, compiled for the browser with the page's own flags. Prints one
// line per mode: its name and the median time of a repaint in microseconds
// over ten rounds of at least 0.2 s each.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "field.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/table.h"
#include "state/state.h"

namespace {

using namespace sagix;

double repaint_us(int mode) {
    reset_state();
    clear_device();
    bench::load_field();
    pln_rad = mode;
    // A second of warming up: the browser compiles the module quickly first
    // and optimises it in the background.
    for (const double start = emscripten_get_now(); emscripten_get_now() - start < 1000;) {
        table();
        disp_q();
    }
    std::vector<double> rounds;
    for (int r = 0; r < 10; ++r) {
        int count = 0;
        const double start = emscripten_get_now();
        double now = start;
        while (now - start < 200) {
            table();
            disp_q();
            ++count;
            now = emscripten_get_now();
        }
        rounds.push_back((now - start) * 1000 / count);
    }
    std::sort(rounds.begin(), rounds.end());
    return (rounds[4] + rounds[5]) / 2;
}

}  // namespace

int main() {
    std::printf("repaint_plane %.1f\n", repaint_us(0));
    std::printf("repaint_radial %.1f\n", repaint_us(1));
}
