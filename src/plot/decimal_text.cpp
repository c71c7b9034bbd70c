// A finite double is m * 2^e with m below 2^53. Below 2^40 in size, e is
// negative and the value's units of 10^-decimals, m * 10^decimals * 2^e, are
// worked out exactly in 128 bits and rounded half to even, as printf rounds
// the exact value.
#include "plot/decimal_text.h"

#include <cmath>
#include <cstdint>

namespace sagix {

namespace {

constexpr std::uint64_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

}  // namespace

char* put_decimals(char* out, double value, int decimals) {
    if (!(std::fabs(value) < 0x1p40) || decimals < 1 || decimals > 6) return nullptr;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1) or 0
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int k = 53 - exponent;  // the value is m * 2^-k, k > 13
    std::uint64_t units = 0;
    if (k < 128) {
        __extension__ typedef unsigned __int128 wide;
        const wide scaled = wide{m} * powers[decimals], one = 1;
        const wide rest = scaled & ((one << k) - 1), half = one << (k - 1);
        units = static_cast<std::uint64_t>(scaled >> k);
        if (rest > half || (rest == half && (units & 1) != 0)) ++units;
    }
    if (std::signbit(value)) *out++ = '-';
    const std::uint64_t whole = units / powers[decimals];
    char digits[16];
    int count = 0;
    for (std::uint64_t w = whole; count == 0 || w != 0; w /= 10)
        digits[count++] = static_cast<char>('0' + w % 10);
    while (count > 0) *out++ = digits[--count];
    *out++ = '.';
    std::uint64_t rest = units % powers[decimals];
    for (int d = decimals - 1; d >= 0; --d, rest /= 10) out[d] = static_cast<char>('0' + rest % 10);
    out += decimals;
    *out = '\0';
    return out;
}

}  // namespace sagix
