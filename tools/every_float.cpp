// Runs once, by hand, over all 2^32 float bit patterns, to show that a fast
// path of the program agrees with the C library where it stands in for it:
//   every_float pow      pow(x, 2) is x * x (the arrow length)
//   every_float fixed    put_fixed writes what printf's "%f" writes (SAVE)
// Usage: every_float CHECK [threads]. Prints the first few disagreements and
// the count; exits 0 only when there are none.
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "records/number_text.h"

namespace {

using check = bool (*)(float);  // true when the two ways agree for this float

// Called through a pointer, so that the compiler cannot turn it into x * x
// itself, as g++ and clang++ do with a constant 2.
double (*volatile pow_fn)(double, double) = std::pow;

bool pow_is_square(float x) {
    const double d = x;
    const double a = pow_fn(d, 2), b = d * d;
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

bool fixed_is_printf(float x) {
    char a[64], b[64];
    const int na = std::snprintf(a, sizeof a, "%f", double{x});
    const char* end = sagix::put_fixed(b, x);
    return na == end - b && std::memcmp(a, b, static_cast<std::size_t>(na)) == 0;
}

struct named {
    const char* name;
    check fn;
};
constexpr named checks[] = {{"pow", pow_is_square}, {"fixed", fixed_is_printf}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: every_float CHECK [threads]\n");
        return 2;
    }
    check fn = nullptr;
    for (const named& c : checks)
        if (std::strcmp(argv[1], c.name) == 0) fn = c.fn;
    if (!fn) {
        std::fprintf(stderr, "every_float: no check %s\n", argv[1]);
        return 2;
    }
    const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
    std::atomic<std::uint64_t> bad{0};
    std::mutex out;
    std::vector<std::thread> pool;
    constexpr std::uint64_t total = std::uint64_t{1} << 32;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (std::uint64_t b = static_cast<std::uint64_t>(t); b < total;
                 b += static_cast<std::uint64_t>(threads)) {
                const float x = std::bit_cast<float>(static_cast<std::uint32_t>(b));
                if (fn(x)) continue;
                if (bad++ < 10) {
                    const std::lock_guard<std::mutex> lock(out);
                    std::printf("differs: 0x%08x %a\n", static_cast<unsigned>(b), double{x});
                }
            }
        });
    }
    for (std::thread& th : pool) th.join();
    std::printf("%s: %llu of %llu bit patterns differ\n", argv[1],
                static_cast<unsigned long long>(bad.load()),
                static_cast<unsigned long long>(total));
    return bad == 0 ? 0 : 1;
}
