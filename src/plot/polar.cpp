// A small table of the directions of recent angles, one slot for each
// hash of an angle's bits; a slot holds the last angle that hashed there.
// Only an angle of the same bits reads a slot, so every direction is the
// one std::cos and std::sin give.
#include "plot/polar.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace sagix {

namespace {

constexpr double per_degree = 0.017453292519943295;

struct slot {
    std::uint32_t bits;
    bool filled;
    direction d;
};
slot slots_[256];

}  // namespace

direction direction_of(float angle) {
    const auto bits = std::bit_cast<std::uint32_t>(angle);
    slot& at = slots_[(bits * 2654435761u) >> 24];
    if (!at.filled || at.bits != bits) {
        const double a = angle * per_degree;
        at = {bits, true, {std::cos(a), std::sin(a)}};
    }
    return at.d;
}

}  // namespace sagix
