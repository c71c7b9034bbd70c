// The directions of angles new to the table of polar.h.
#include "plot/polar.h"

#include <cmath>

namespace sagix {

namespace {

constexpr double per_degree = 0.017453292519943295;

}  // namespace

polar_pair polar_table[128];

direction new_direction(polar_pair& p, std::uint32_t bits, float angle) {
    const double a = angle * per_degree;
    polar_slot& s = p.way[p.older];
    s = {bits, true, {std::cos(a), std::sin(a)}};
    p.older = 1 - p.older;
    return s.d;
}

}  // namespace sagix
