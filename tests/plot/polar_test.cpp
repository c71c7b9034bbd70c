#include "plot/polar.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace sagix {
namespace {

bool same_double(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Angles that recur, angles that meet in one slot of the table, and odd
// ones, in an order that makes slots change hands: each direction has the
// bits of cos and sin of the angle in radians.
TEST(Polar, DirectionsAreCosAndSinOfTheAngle) {
    std::vector<float> angles;
    for (int b = 0; b <= 43; ++b) angles.push_back(static_cast<float>(0.2 + 9.6 * b / 43));
    for (int k = -720; k <= 720; k += 15) angles.push_back(static_cast<float>(k));
    const float odd[] = {0.0f,
                         -0.0f,
                         1e-45f,
                         3e38f,
                         -3e38f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN(),
                         359.99997f,
                         1e7f};
    angles.insert(angles.end(), std::begin(odd), std::end(odd));
    std::mt19937 gen(11);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> degrees(-400, 400);
    for (int k = 0; k < 20000; ++k)
        angles.push_back(k % 2 ? std::bit_cast<float>(bits(gen)) : degrees(gen));
    for (int round = 0; round < 3; ++round) {
        for (const float angle : angles) {
            const double a = angle * 0.017453292519943295;
            const direction d = direction_of(angle);
            ASSERT_TRUE(same_double(d.c, std::cos(a)) && same_double(d.s, std::sin(a)))
                << "angle " << angle << " bits " << std::bit_cast<std::uint32_t>(angle);
        }
        std::shuffle(angles.begin(), angles.end(), gen);
    }
}

}  // namespace
}  // namespace sagix
