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

// The file LOAD reads, in a scratch directory of its own. The name is typed
// in full, so the fuzzer's own relative paths keep working.
const std::string& input_name() {
    static const std::string name = [] {
        char dir[] = "/tmp/sagix-fuzz-XXXXXX";
        if (!mkdtemp(dir)) std::abort();
        return std::string(dir) + "/in";
    }();
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagix;
    std::FILE* f = std::fopen(input_name().c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    reset_state();
    clear_device();
    script::reset();
    int gd = 0, gm = 0;
    initgraph(&gd, &gm, "");
    script::enter(input_name());
    script::click(5, 470);  // closes the message of an over-long file
    try {
        load();
    } catch (const script::script_end&) {
    }
    if (n < 2 || n > slots || oknum < 1 || oknum >= slots || buffer) std::abort();
    return 0;
}
