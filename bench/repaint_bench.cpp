// A full repaint (grid, then every record and the info panel) of the
// benchmark field at the start view, in both modes, and the info panel alone;
// and each mode's repaint beside its floor, timed in turn in the same run:
// the same pixel stores made again as plain stores, plus the arithmetic that
// gives every arrow's device coordinates (floor_geometry.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "field.h"
#include "floor_geometry.h"
#include "platform/graphics.h"
#include "plot/field.h"
#include "plot/table.h"
#include "state/state.h"
#include "store_log.h"

namespace sagix {
namespace {

void start_view(int mode) {
    reset_state();
    clear_device();
    bench::load_field();
    pln_rad = mode;
}

// Out of line, so that an instruction count can name it.
[[gnu::noinline]] void repaint_once() {
    table();
    disp_q();
    benchmark::DoNotOptimize(framebuffer()[0]);
}

void repaint(benchmark::State& state, int mode) {
    start_view(mode);
    for (auto _ : state) repaint_once();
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

using screen = std::vector<std::uint8_t>;

screen grab() {
    return screen(framebuffer(), framebuffer() + screen_w * screen_h);
}

// One repaint in mode, heard store by store, from the start view.
struct recorded {
    bench::store_log log;
    screen before, after;
};

void record(int mode, recorded& r) {
    start_view(mode);
    r.before = grab();
    set_draw_hook(&r.log);
    table();
    disp_q();
    set_draw_hook(nullptr);
    r.after = grab();
}

// The floor: the arrows' coordinates worked out, then the stores made.
[[gnu::noinline]] std::size_t floor_pass(int mode, const bench::store_log& log, std::uint8_t* px,
                                         bench::arrow* ends) {
    const std::size_t count = mode ? bench::radial_geometry(ends) : bench::plane_geometry(ends);
    log.replay(px);
    return count;
}

// Why the floor would not be the repaint's, or null.
const char* floor_fault(int mode, const recorded& r) {
    screen px = r.before;
    std::vector<bench::arrow> ends(slots);
    ends.resize(floor_pass(mode, r.log, px.data(), ends.data()));
    if (px != r.after) return "the replayed stores do not give the repaint's picture";
    if (ends != r.log.arrows) return "the floor's arrows are not the ones the repaint drew";
    return nullptr;
}

void BM_floor(benchmark::State& state, int mode) {
    recorded r;
    record(mode, r);
    if (const char* fault = floor_fault(mode, r)) return state.SkipWithError(fault);
    screen px = r.before;
    std::vector<bench::arrow> ends(slots);
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor_pass(mode, r.log, px.data(), ends.data()));
        benchmark::ClobberMemory();
    }
    reset_state();
}

void BM_floor_plane(benchmark::State& state) {
    BM_floor(state, 0);
}
void BM_floor_radial(benchmark::State& state) {
    BM_floor(state, 1);
}

// The repaint and its floor in turn, each iteration both; the time shown is
// the repaint's, and the counters give the floor's and the ratio.
void against_floor(benchmark::State& state, int mode) {
    using clock = std::chrono::steady_clock;
    recorded r;
    record(mode, r);
    if (const char* fault = floor_fault(mode, r)) return state.SkipWithError(fault);
    screen px = r.before;
    std::vector<bench::arrow> ends(slots);
    double repaint_s = 0, floor_s = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        repaint_once();
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(floor_pass(mode, r.log, px.data(), ends.data()));
        benchmark::ClobberMemory();
        const auto t2 = clock::now();
        const double repaint_t = std::chrono::duration<double>(t1 - t0).count();
        repaint_s += repaint_t;
        floor_s += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(repaint_t);
    }
    state.counters["floor_us"] =
        benchmark::Counter(floor_s * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = repaint_s / floor_s;
    state.counters["stores"] = static_cast<double>(r.log.stores());
    state.counters["runs"] = static_cast<double>(r.log.spans());
    reset_state();
}

void BM_plane_against_floor(benchmark::State& state) {
    against_floor(state, 0);
}
void BM_radial_against_floor(benchmark::State& state) {
    against_floor(state, 1);
}

BENCHMARK(BM_repaint_plane)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_repaint_radial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_info)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_plane)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floor_radial)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_plane_against_floor)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_radial_against_floor)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sagix
