// The record store as a whole, for tests that must find it exactly as it
// was: every slot's bytes, n, oknum and the mode.
#pragma once

#include <cstring>
#include <ostream>

#include "state/state.h"

namespace sagix::test {

struct store {
    float x[slots], y[slots], u[slots], v[slots];
    int n, oknum, pln_rad;

    static store now() {
        store s;
        std::memcpy(s.x, sagix::x, sizeof s.x);
        std::memcpy(s.y, sagix::y, sizeof s.y);
        std::memcpy(s.u, sagix::u, sizeof s.u);
        std::memcpy(s.v, sagix::v, sizeof s.v);
        s.n = sagix::n;
        s.oknum = sagix::oknum;
        s.pln_rad = sagix::pln_rad;
        return s;
    }

    // The first slot whose bytes differ, or -1.
    int first_difference(const store& o) const {
        for (int k = 0; k < slots; ++k)
            if (std::memcmp(&x[k], &o.x[k], 4) || std::memcmp(&y[k], &o.y[k], 4) ||
                std::memcmp(&u[k], &o.u[k], 4) || std::memcmp(&v[k], &o.v[k], 4))
                return k;
        return -1;
    }

    bool operator==(const store& o) const {
        return first_difference(o) < 0 && n == o.n && oknum == o.oknum && pln_rad == o.pln_rad;
    }
};

inline std::ostream& operator<<(std::ostream& os, const store& s) {
    return os << "store n " << s.n << " oknum " << s.oknum << " mode " << s.pln_rad;
}

// Records 1 to count as (k, -k, k / 2, 1) and n to match, none of them saved.
inline void unsaved_records(int count) {
    for (int k = 1; k <= count; ++k) {
        sagix::x[k] = static_cast<float>(k);
        sagix::y[k] = -static_cast<float>(k);
        sagix::u[k] = static_cast<float>(k) / 2;
        sagix::v[k] = 1.0f;
    }
    sagix::n = count + 2;
}

}  // namespace sagix::test
