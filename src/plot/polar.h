// The direction of a RADIAL record's angle, in degrees.
#pragma once

namespace sagix {

struct direction {
    double c, s;  // cos and sin of angle * pi / 180, as std::cos and std::sin give them
};

// The same doubles as std::cos and std::sin of the angle in radians, worked
// out once for an angle while it recurs: a polar lattice repeats a few
// angles over all its records.
direction direction_of(float angle);

}  // namespace sagix
