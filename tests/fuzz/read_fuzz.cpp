// LOAD's reading fed from memory: the first byte picks the mode (odd:
// RADIAL, by a ".rad" name), the rest is the file. Whatever the bytes, the
// store keeps its bounds and holds exactly the records that a plain
// "%f %f %f %f" loop reads into an empty store of 1998 records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/script/script.h"
#include "records/files.h"
#include "state/state.h"

namespace {

using sagix::slots;

struct plain_store {
    float x[slots], y[slots], u[slots], v[slots];
    int n;
    bool more;
};

// The reading as the standard formatted input alone does it.
void plain_read(const std::uint8_t* data, std::size_t size, plain_store& s) {
    std::memset(&s, 0, sizeof s);
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!in) std::abort();
    int k = 1;
    while (k <= sagix::max_records &&
           std::fscanf(in, "%f %f %f %f", &s.x[k], &s.y[k], &s.u[k], &s.v[k]) >= 1)
        ++k;
    s.n = k + 1;
    float extra[4];
    s.more = k > sagix::max_records &&
             std::fscanf(in, "%f %f %f %f", &extra[0], &extra[1], &extra[2], &extra[3]) >= 1;
    std::fclose(in);
}

bool same(const float* a, const float* b) {
    return std::memcmp(a, b, slots * sizeof(float)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sagix;
    static const bool started = [] {
        reset_state();
        clear_device();
        int gd = 0, gm = 0;
        initgraph(&gd, &gm, "");
        return true;
    }();
    (void)started;
    if (size == 0) return 0;
    const bool radial = data[0] & 1;
    ++data, --size;
    // Stale values everywhere (all bits set: a NaN), so that a slot the
    // reading should empty shows.
    for (float* a : {x, y, u, v}) std::memset(a, 0xFF, slots * sizeof(float));
    n = 7, oknum = 3, pln_rad = 1 - radial;

    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!in) std::abort();
    const read_end end = load_records(in, radial ? "in.rad" : "in");
    std::fclose(in);

    static plain_store want;
    plain_read(data, size, want);
    if (end == read_end::failed || (end == read_end::over) != want.more) std::abort();
    if (n < 2 || n > slots || oknum != n - 1 || pln_rad != radial || buffer) std::abort();
    if (n != want.n || !same(x, want.x) || !same(y, want.y) || !same(u, want.u) || !same(v, want.v))
        std::abort();
    return 0;
}
