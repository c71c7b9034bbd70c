// LOAD's reading fed from memory: the first byte picks the mode (odd:
// RADIAL, by a ".rad" name), the rest is the file. With bit 6 of that byte
// set, the next two bytes (low byte first) are where the file fails: a read
// that reaches that byte gets a read error. Where the plain loop below met
// that error, LOAD met it too, and a LOAD that met it kept the records it
// held. Otherwise, whatever the bytes, the store keeps its bounds. A file with no comma and no
// byte-order mark holds first the records that a plain "%f %f %f %f" loop reads into an empty store
// of 1998 records, and exactly those when that loop read to the end: the rules for comments,
// headings and text after a record act only where the loop stops at text.
#include <algorithm>
#include <cerrno>
#include <cmath>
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
    bool error;    // the loop met the read error
};

// The file's bytes, failing at fail_at: a read that starts there gets an
// error (at the end of the file too, in place of its end).
struct source {
    const std::uint8_t* data;
    std::size_t size, fail_at, pos;
};

ssize_t read_source(void* cookie, char* out, std::size_t size) {
    auto* s = static_cast<source*>(cookie);
    if (s->pos >= s->fail_at) {
        errno = EIO;
        return -1;
    }
    const std::size_t k = std::min({size, s->size - s->pos, s->fail_at - s->pos});
    std::memcpy(out, s->data + s->pos, k);
    s->pos += k;
    return static_cast<ssize_t>(k);
}

std::FILE* open_source(source& s) {
    std::FILE* in =
        fopencookie(&s, "r", cookie_io_functions_t{read_source, nullptr, nullptr, nullptr});
    if (!in) std::abort();
    return in;
}

// The reading as the standard formatted input alone does it.
void plain_read(source from, plain_store& s) {
    std::memset(&s, 0, sizeof s);
    std::FILE* in = open_source(from);
    int k = 1, got = 0;
    while (k <= sagix::max_records &&
           (got = std::fscanf(in, "%f %f %f %f", &s.x[k], &s.y[k], &s.u[k], &s.v[k])) >= 1)
        ++k;
    s.n = k + 1;
    s.at_text = got == 0;
    float extra[4];
    s.more = k > sagix::max_records &&
             std::fscanf(in, "%f %f %f %f", &extra[0], &extra[1], &extra[2], &extra[3]) >= 1;
    s.error = std::ferror(in);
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
    const bool radial = data[0] & 1, failing = data[0] & 0x40;
    std::size_t fail_at = SIZE_MAX;
    if (failing) {
        if (size < 3) return 0;
        fail_at = data[1] + 256u * data[2];
        data += 2, size -= 2;
    }
    ++data, --size;
    // Stale values everywhere (all bits set: a NaN), so that a slot the
    // reading should empty shows.
    for (float* a : {x, y, u, v}) std::memset(a, 0xFF, slots * sizeof(float));
    n = 7, oknum = 3, pln_rad = 1 - radial;

    const source file{data, size, fail_at, 0};
    source read = file;
    std::FILE* in = open_source(read);
    const read_end end = load_records(in, radial ? "in.rad" : "in");
    std::fclose(in);

    static plain_store want;
    plain_read(file, want);
    if (want.error && end != read_end::failed) std::abort();
    if (end == read_end::failed) {
        // The reading reads ahead in blocks, so it may meet an error that
        // the loop, stopping earlier, did not: either way the records stay.
        if (!failing || n != 7 || oknum != 3 || pln_rad != 1 - radial || buffer) std::abort();
        for (const float* a : {x, y, u, v})
            for (int k = 0; k < slots; ++k)
                if (!std::isnan(a[k])) std::abort();
        return 0;
    }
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
