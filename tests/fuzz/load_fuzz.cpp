// LOAD fed arbitrary file contents, the whole command: the first byte picks
// the name, the rest is the file. Bit 0 puts ".rad" in the name (RADIAL),
// bit 1 puts it in the middle rather than at the end, bit 2 makes the name
// upper case (".RAD" is no radial name), bits 6 and 7 pad it to 36, 100 or
// 254 characters; "0" and "1" give "in" and "in.rad". Whatever the bytes, the store keeps its
// bounds, the mode is the name's and the redraw ends. A name longer than the entry field takes may
// be cut, and is then not found: the mode stays.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "platform/script/script.h"
#include "records/files.h"
#include "state/state.h"

namespace {

// The scratch directory that holds the file LOAD reads, in the temporary
// directory, removed when the fuzzer ends. LOAD runs inside it, so that
// a typed name is the file's own name, of any length; a crash there is
// written beside the fuzzer's other findings only with an absolute
// -artifact_prefix, which the Makefile gives.
std::string scratch;

void remove_scratch() {
    rmdir(scratch.c_str());
}

const std::string& scratch_dir() {
    if (scratch.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/sagix-fuzz-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        scratch = name;
        std::atexit(remove_scratch);
    }
    return scratch;
}

std::string name_for(std::uint8_t mode) {
    std::string name = "in";
    if (mode & 1) name += mode & 2 ? ".rad.txt" : ".rad";
    const std::size_t lengths[] = {0, 36, 100, 254};
    const std::size_t length = lengths[mode >> 6];
    if (name.size() < length) name.insert(1, length - name.size(), 'n');
    if (mode & 4)
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagix;
    if (size == 0) return 0;
    const std::string name = name_for(data[0]);
    const bool radial = name.find(".rad") != std::string::npos;
    char home[4096];
    if (!getcwd(home, sizeof home) || chdir(scratch_dir().c_str()) != 0) std::abort();
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    reset_state();
    clear_device();
    script::reset();
    int gd = 0, gm = 0;
    initgraph(&gd, &gm, "");
    pln_rad = !radial;
    script::enter(name);
    script::click(5, 470);  // closes a failure message
    try {
        load();
    } catch (const script::script_end&) {
    }
    std::remove(name.c_str());
    if (chdir(home) != 0) std::abort();
    const bool cut = name.size() > 36 && pln_rad == !radial;
    if (n < 2 || n > slots || oknum < 1 || oknum >= slots || (pln_rad != radial && !cut) || buffer)
        std::abort();
    return 0;
}
