// LOAD fed arbitrary file contents, the whole command: the first byte picks
// the name (odd: a ".rad" name, so RADIAL), the rest is the file. Whatever
// the bytes, the store keeps its bounds and the redraw ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/script/script.h"
#include "records/files.h"
#include "state/state.h"

namespace {

// The scratch directory that holds the file LOAD reads. Names are typed in
// full, so the fuzzer's own relative paths keep working.
const std::string& input_dir() {
    static const std::string dir = [] {
        char name[] = "/tmp/sagix-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        return std::string(name);
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagix;
    if (size == 0) return 0;
    const bool radial = data[0] & 1;
    const std::string name = input_dir() + (radial ? "/in.rad" : "/in");
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    reset_state();
    clear_device();
    script::reset();
    int gd = 0, gm = 0;
    initgraph(&gd, &gm, "");
    script::enter(name);
    script::click(5, 470);  // closes the message of an over-long file
    try {
        load();
    } catch (const script::script_end&) {
    }
    if (n < 2 || n > slots || oknum < 1 || oknum >= slots || pln_rad != radial || buffer)
        std::abort();
    return 0;
}
