// LOAD fed arbitrary file contents: whatever the bytes, the store keeps its
// bounds and the redraw ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/state.h"
#include "platform/graphics.h"
#include "platform/script/script.h"
#include "records/files.h"

namespace {

void enter_scratch_directory() {
    static bool done = false;
    if (done) return;
    char dir[] = "/tmp/sagix-fuzz-XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0) std::abort();
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagix;
    enter_scratch_directory();
    std::FILE* f = std::fopen("in", "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    reset_state();
    clear_device();
    script::reset();
    int gd = 0, gm = 0;
    initgraph(&gd, &gm, "");
    script::enter("in");
    script::click(5, 470);  // closes the message of an over-long file
    try {
        load();
    } catch (const script::script_end&) {
    }
    if (n < 2 || n > slots || oknum < 1 || oknum >= slots || buffer) std::abort();
    return 0;
}
