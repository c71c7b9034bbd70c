// LOAD and SAVE of the benchmark field's 1998 records, and the BMP export of
// its plot, each as the whole command: the typed name, the file work, the
// info panel updates and the redraw. The files live in a scratch directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/state.h"
#include "export/bmp.h"
#include "field.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/script/script.h"
#include "plot/field.h"
#include "plot/table.h"
#include "records/files.h"

namespace sagix {
namespace {

// A scratch directory holding the benchmark field as a data file and the
// BMP header template, entered once for all benchmarks.
void enter_scratch() {
    static bool done = false;
    if (done) return;
    done = true;
    char dir[] = "/tmp/sagix-bench-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
    reset_state();
    bench::load_field();
    std::FILE* f = std::fopen("field", "w");
    for (int k = 1; k <= n - 2; ++k) std::fprintf(f, "%f %f %f %f\n", x[k], y[k], u[k], v[k]);
    std::fclose(f);
    std::FILE* hdr = open_asset("BMP.HDR");
    std::FILE* copy = std::fopen("BMP.HDR", "wb");
    for (int k = 0; k < 118; ++k) std::fputc(hdr ? std::fgetc(hdr) : 0, copy);
    if (hdr) std::fclose(hdr);
    std::fclose(copy);
}

void start() {
    enter_scratch();
    reset_state();
    clear_device();
    script::reset();
    int gd = 0, gm = 0;
    initgraph(&gd, &gm, "");
}

void BM_load(benchmark::State& state) {
    start();
    for (auto _ : state) {
        script::enter("field");
        load();
    }
    if (n != 2000) state.SkipWithError("the field did not load");
    reset_state();
}

void BM_save(benchmark::State& state) {
    start();
    bench::load_field();
    for (auto _ : state) {
        script::enter("saved");
        save();
    }
    reset_state();
}

void BM_bmp(benchmark::State& state) {
    start();
    bench::load_field();
    table();
    disp_q();
    for (auto _ : state) {
        script::enter("PICTURE");
        bmp();
    }
    reset_state();
}

BENCHMARK(BM_load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bmp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sagix
