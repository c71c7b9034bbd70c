// LOAD and SAVE of the benchmark field's 1998 records, and the BMP export of
// its plot, each as the whole command: the typed name, the file work, the
// info panel updates and the redraw. The files live in a scratch directory.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "export/bmp.h"
#include "field.h"
#include "platform/graphics.h"
#include "platform/script/script.h"
#include "plot/field.h"
#include "plot/table.h"
#include "records/files.h"
#include "records/text.h"
#include "state/state.h"

namespace sagix {
namespace {

namespace fs = std::filesystem;

// A scratch directory holding the benchmark field as a data file and the
// BMP header template of the build tree, entered once for all benchmarks
// and removed with everything in it when the program ends.
class scratch_dir {
   public:
    scratch_dir() : home_(fs::current_path()) {
        char dir[] = "/tmp/sagix-bench-XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        path_ = dir;
        fs::current_path(path_);
        reset_state();
        bench::load_field();
        std::FILE* f = std::fopen("field", "w");
        write_records(f);
        std::fclose(f);
        fs::copy_file(fs::path(SAGIX_ASSET_DIR) / "BMP.HDR", "BMP.HDR");
    }
    ~scratch_dir() {
        std::error_code ignored;
        fs::current_path(home_, ignored);
        fs::remove_all(path_, ignored);
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;

   private:
    fs::path home_, path_;
};

void enter_scratch() {
    static scratch_dir here;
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
    char magic[2] = {};
    std::FILE* made = std::fopen("PICTURE.BMP", "rb");
    if (made) {
        if (std::fread(magic, 1, 2, made) != 2) magic[0] = 0;
        std::fclose(made);
    }
    if (fs::file_size("PICTURE.BMP") != 115318 || magic[0] != 'B' || magic[1] != 'M')
        state.SkipWithError("no image with the template's header was written");
    reset_state();
}

BENCHMARK(BM_load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_bmp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sagix
