// Reading a long run of white space, with LOAD's reading and with the plain
// "%f %f %f %f" loop of the standard formatted input, from the same stream
// made as it is read: 256 MiB of blanks between two halves of a record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "records/text.h"

namespace sagix {
namespace {

constexpr std::uint64_t blanks = std::uint64_t{256} << 20;

struct source {
    std::uint64_t pos = 0;
};

// "1 2", the blanks, then "3 4\n".
ssize_t read_source(void* cookie, char* out, std::size_t size) {
    auto* s = static_cast<source*>(cookie);
    static const char head[] = "1 2", tail[] = "3 4\n";
    const std::uint64_t end = 3 + blanks + 4;
    std::size_t k = 0;
    while (k < size && s->pos < end) {
        std::size_t take = 1;
        if (s->pos < 3) {
            out[k] = head[s->pos];
        } else if (s->pos < 3 + blanks) {
            take = static_cast<std::size_t>(std::min<std::uint64_t>(size - k, 3 + blanks - s->pos));
            std::memset(out + k, ' ', take);
        } else {
            out[k] = tail[s->pos - 3 - blanks];
        }
        k += take, s->pos += take;
    }
    return static_cast<ssize_t>(k);
}

std::FILE* open_source(source& s) {
    return fopencookie(&s, "r", cookie_io_functions_t{read_source, nullptr, nullptr, nullptr});
}

void BM_blanks_read_records(benchmark::State& state) {
    static record_store store;
    for (auto _ : state) {
        source s;
        std::FILE* in = open_source(s);
        read_records(in, store);
        std::fclose(in);
    }
    if (store.n != 3 || store.v[1] != 4) state.SkipWithError("the record was not read");
}

void BM_blanks_fscanf(benchmark::State& state) {
    float r[4] = {};
    for (auto _ : state) {
        source s;
        std::FILE* in = open_source(s);
        while (std::fscanf(in, "%f %f %f %f", &r[0], &r[1], &r[2], &r[3]) >= 1) {
        }
        std::fclose(in);
    }
    if (r[3] != 4) state.SkipWithError("the record was not read");
}

BENCHMARK(BM_blanks_read_records)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_blanks_fscanf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sagix
