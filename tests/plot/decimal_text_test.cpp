/*
 * Holds put_decimals to the output of snprintf with "%.*f", so the expected text is computed on
 * the spot and not written by hand. Chosen values, a sweep and random numbers all pass through one
 * helper that compares the text and the returned end pointer. The last test covers refused input,
 * which must give a null pointer and leave the buffer as it was.
 */
#include "plot/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace sagix {
namespace {

void expect_as_printf(double value, int decimals) {
    char want[512];
    std::snprintf(want, sizeof want, "%.*f", decimals, value);
    char got[decimal_text_max + 8];
    // With no zero byte in the buffer beforehand, the string comparison passes only if
    // put_decimals writes its own terminator.
    std::memset(got, 'x', sizeof got);
    const char* end = put_decimals(got, value, decimals);
    // Must come before the comparison: after a refusal got may still be all x, with no end for a
    // string read.
    ASSERT_NE(end, nullptr) << want;
    ASSERT_STREQ(got, want) << "decimals " << decimals;
    ASSERT_EQ(end, got + std::strlen(want));
}

// Ties of the exact binary value, which printf rounds to even, values just
// beside them, signed zeros and negatives that round to zero, the largest
// values it takes and the smallest.
TEST(DecimalText, WritesWhatPrintfWrites) {
    const double cases[] = {0.0,
                            -0.0,
                            0.125,
                            0.375,
                            -0.125,
                            2.5,
                            0.005,
                            1.005,
                            2.675,
                            999.995,
                            -0.001,
                            -0.0049,
                            0.0625,
                            0.03125,
                            1.0 / 3,
                            360.0,
                            -360.0,
                            0x1p40 - 1,
                            std::nextafter(0x1p40, 0),
                            -std::nextafter(0x1p40, 0),
                            4.9e-324,
                            -2.2250738585072014e-308,
                            1e-7,
                            5e-7,
                            0.0000005,
                            123456789.987654321};
    for (const double v : cases)
        for (int d = 1; d <= 6; ++d) expect_as_printf(v, d);
    // Every multiple of 2^-10 in a stretch holds many exact ties.
    for (int k = -5000; k <= 5000; ++k)
        for (int d = 1; d <= 6; ++d) expect_as_printf(k / 1024.0, d);
}

TEST(DecimalText, RandomDoublesAndFloatsOfEverySize) {
    std::mt19937_64 gen(5);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-60, 40), decimals(1, 6);
    for (int k = 0; k < 100000; ++k) {
        // Drawing the exponent separately makes tiny values as common as large ones; a uniform
        // draw up to 2^40 would hardly ever fall below 1.
        const double v = std::ldexp(mantissa(gen), exponent(gen));
        expect_as_printf(v, decimals(gen));
        expect_as_printf(static_cast<float>(v), decimals(gen));
    }
}

TEST(DecimalText, LeavesToPrintfWhatItDoesNotTake) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    char out[decimal_text_max] = "unchanged";
    // 2^40 is the first magnitude refused: the case table above has its neighbour just below
    // accepted, which pins the limit from both sides.
    for (const double v : {inf, -inf, nan, 0x1p40, -0x1p40, 1e300}) {
        EXPECT_EQ(put_decimals(out, v, 2), nullptr) << v;
        EXPECT_STREQ(out, "unchanged");
    }
    // 1.5 is an acceptable value, so only the count, one step outside 1 to 6, can cause these
    // refusals.
    EXPECT_EQ(put_decimals(out, 1.5, 0), nullptr);
    EXPECT_EQ(put_decimals(out, 1.5, 7), nullptr);
}

}  // namespace
}  // namespace sagix
