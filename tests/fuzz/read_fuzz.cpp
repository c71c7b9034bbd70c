// LOAD's reading fed from memory: the first byte picks the mode (odd:
// RADIAL, by a ".rad" name), the rest is the file. Whatever the bytes, the
// store keeps its bounds. A file with no comma and no byte-order mark holds
// first the records that a plain "%f %f %f %f" loop reads into an empty
// store of 1998 records, and exactly those when that loop read to the end:
// the rules for comments, headings and text after a record act only where
// the loop stops at text.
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
    bool at_text;  // the loop stopped at text that is not a number
};

// The reading as the standard formatted input alone does it.
void plain_read(const std::uint8_t* data, std::size_t size, plain_store& s) {
    std::memset(&s, 0, sizeof s);
    std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!in) std::abort();
    int k = 1, got = 0;
    while (k <= sagix::max_records &&
           (got = std::fscanf(in, "%f %f %f %f", &s.x[k], &s.y[k], &s.u[k], &s.v[k])) >= 1)
        ++k;
    s.n = k + 1;
    s.at_text = got == 0;
    float extra[4];
    s.more = k > sagix::max_records &&
             std::fscanf(in, "%f %f %f %f", &extra[0], &extra[1], &extra[2], &extra[3]) >= 1;
    std::fclose(in);
}

// Slots 0 to count - 1 alike.
bool same(const float* a, const float* b, int count = slots) {
    return std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(float)) == 0;
}

bool holds(const std::uint8_t* data, std::size_t size, char c) {
    return std::memchr(data, c, size) != nullptr;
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
    if (end == read_end::failed) std::abort();
    if (n < 2 || n > slots || oknum != n - 1 || pln_rad != radial || buffer) std::abort();
    const bool marked = size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0;
    if (marked || holds(data, size, ',')) return 0;
    const int first = want.n - 1;  // the plain loop's records and slot 0
    if (n < want.n || !same(x, want.x, first) || !same(y, want.y, first) ||
        !same(u, want.u, first) || !same(v, want.v, first))
        std::abort();
    if (want.at_text) return 0;
    if ((end == read_end::over) != want.more) std::abort();
    if (n != want.n || !same(x, want.x) || !same(y, want.y) || !same(u, want.u) || !same(v, want.v))
        std::abort();
    return 0;
}
