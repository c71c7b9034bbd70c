// The full repaint of the benchmark field, as bench/repaint_bench.cpp times it
// natively, compiled for the browser with the page's own flags. The page
// warms both modes up, prints "ready", and then bench/web_repaint.py asks
// for one round at a time with repaint_round, between its native rounds.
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

void start(int mode) {
    reset_state();
    clear_device();
    bench::load_field();
    pln_rad = mode;
}

// Repaints for ms milliseconds; gives the time of one in microseconds.
double repaint_for(double ms) {
    int count = 0;
    const double from = emscripten_get_now();
    double now = from;
    while (now - from < ms) {
        table();
        disp_q();
        ++count;
        now = emscripten_get_now();
    }
    return (now - from) * 1000 / count;
}

}  // namespace

// One round of a mode (0 PLANE, 1 RADIAL): 0.2 s of warming up again after
// the pause, then the median time of a repaint in microseconds over five
// spans of at least 0.2 s each.
extern "C" EMSCRIPTEN_KEEPALIVE double repaint_round(int mode) {
    start(mode);
    repaint_for(200);
    std::vector<double> spans;
    for (int k = 0; k < 5; ++k) spans.push_back(repaint_for(200));
    std::sort(spans.begin(), spans.end());
    return spans[2];
}

// A second of each mode first: the browser compiles the module quickly at
// once and optimises it in the background.
int main() {
    for (int mode = 0; mode < 2; ++mode) {
        start(mode);
        repaint_for(1000);
    }
    std::printf("ready\n");
}
