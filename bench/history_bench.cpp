// What every pass of the command loop asks of the history when nothing has
// changed, as when a held button repeats a command that leaves the records
// alone: note the change there is not, and ask whether the records differ
// from the saved ones, with the benchmark field's 1998 records in the store.
#include <benchmark/benchmark.h>

#include "field.h"
#include "state/history.h"
#include "state/state.h"

namespace sagix {
namespace {

void BM_loop_pass_history(benchmark::State& state) {
    reset_state();
    bench::load_field();
    reset_history();
    for (auto _ : state) {
        note_change();
        benchmark::DoNotOptimize(records_changed());
    }
}

}  // namespace
}  // namespace sagix

BENCHMARK(sagix::BM_loop_pass_history)->Unit(benchmark::kMicrosecond);
