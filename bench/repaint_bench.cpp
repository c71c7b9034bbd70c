// A full repaint (grid, then every record and the info panel) of the
// benchmark field at the start view, in both modes, and the info panel alone.
#include <benchmark/benchmark.h>

#include "field.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/table.h"
#include "state/state.h"

namespace sagix {
namespace {

void start_view(int mode) {
    reset_state();
    clear_device();
    bench::load_field();
    pln_rad = mode;
}

void repaint(benchmark::State& state, int mode) {
    start_view(mode);
    for (auto _ : state) {
        table();
        disp_q();
        benchmark::DoNotOptimize(framebuffer()[0]);
    }
    reset_state();
}

void BM_repaint_plane(benchmark::State& state) {
    repaint(state, 0);
}
void BM_repaint_radial(benchmark::State& state) {
    repaint(state, 1);
}

void BM_info(benchmark::State& state) {
    start_view(0);
    oknum = 7;
    for (auto _ : state) {
        info();
        benchmark::DoNotOptimize(framebuffer()[0]);
    }
    reset_state();
}

BENCHMARK(BM_repaint_plane)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_repaint_radial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_info)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sagix
