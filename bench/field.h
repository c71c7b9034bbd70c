// The field every repaint benchmark draws, so that figures compare across
// changes: a 45 x 44 lattice of a slowly widening swirl about (5, 5), and a
// ring of 18 tangent vectors of radius 4.5 around it; 1998 records, the most
// the store holds. Values are kept as floats, as the program keeps them.
#pragma once

#include <cmath>

#include "state/state.h"

namespace sagix::bench {

inline void put_record(int k, double px, double py, double pu, double pv) {
    x[k] = static_cast<float>(px);
    y[k] = static_cast<float>(py);
    u[k] = static_cast<float>(pu);
    v[k] = static_cast<float>(pv);
}

inline void load_field() {
    int k = 1;
    for (int a = 0; a <= 44; ++a) {
        for (int b = 0; b <= 43; ++b) {
            const double px = 0.2 + 9.6 * a / 44, py = 0.2 + 9.6 * b / 43;
            const double dx = px - 5, dy = py - 5;
            put_record(k++, px, py, -0.12 * dy + 0.04 * dx, 0.12 * dx + 0.04 * dy);
        }
    }
    const double two_pi = 6.283185307179586;
    for (int c = 0; c < 18; ++c) {
        const double t = two_pi * c / 18;
        put_record(k++, 5 + 4.5 * std::cos(t), 5 + 4.5 * std::sin(t), -0.3 * std::sin(t),
                   0.3 * std::cos(t));
    }
    n = k + 1;
}

}  // namespace sagix::bench
