// A small table of the directions of recent angles: each hash of an
// angle's bits has two slots, holding the last two angles that hashed there,
// so that two recurring angles of one hash do not push each other out. Only
// an angle of the same bits reads a slot, so every direction is the one
// std::cos and std::sin give.
#include "plot/polar.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace sagix {

namespace {

constexpr double per_degree = 0.017453292519943295;

struct slot {
    std::uint32_t bits;
    bool filled;
    direction d;
};
struct pair {
    slot way[2];
    int older;  // the way the next new angle takes
};
pair table[128];

}  // namespace

direction direction_of(float angle) {
    std::uint32_t bits;
    std::memcpy(&bits, &angle, sizeof bits);
    pair& p = table[(bits * 2654435761u) >> 25];
    for (int k = 0; k < 2; ++k)
        if (p.way[k].filled && p.way[k].bits == bits) {
            p.older = 1 - k;
            return p.way[k].d;
        }
    const double a = angle * per_degree;
    slot& s = p.way[p.older];
    s = {bits, true, {std::cos(a), std::sin(a)}};
    p.older = 1 - p.older;
    return s.d;
}

}  // namespace sagix
