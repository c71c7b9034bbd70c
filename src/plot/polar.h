// The direction of a RADIAL record's angle, in degrees.
#pragma once

#include <cstdint>
#include <cstring>

namespace sagix {

struct direction {
    double c, s;  // cos and sin of angle * pi / 180, as std::cos and std::sin give them
};

// A small table of the directions of recent angles: each hash of an angle's
// bits has two slots, holding the last two angles that hashed there, so that
// two recurring angles of one hash do not push each other out. Only an angle
// of the same bits reads a slot, so every direction is the one std::cos and
// std::sin give. The lookup is inline, as a repaint makes one per record;
// working out an angle not in the table is not.
struct polar_slot {
    std::uint32_t bits;
    bool filled;
    direction d;
};
struct polar_pair {
    polar_slot way[2];
    int older;  // the way the next new angle takes
};
extern polar_pair polar_table[128];
direction new_direction(polar_pair& p, std::uint32_t bits, float angle);

// The same doubles as std::cos and std::sin of the angle in radians, worked
// out once for an angle while it recurs: a polar lattice repeats a few
// angles over all its records.
inline direction direction_of(float angle) {
    std::uint32_t bits;
    std::memcpy(&bits, &angle, sizeof bits);
    polar_pair& p = polar_table[(bits * 2654435761u) >> 25];
    for (int k = 0; k < 2; ++k)
        if (p.way[k].filled && p.way[k].bits == bits) {
            p.older = 1 - k;
            return p.way[k].d;
        }
    return new_direction(p, bits, angle);
}

}  // namespace sagix
