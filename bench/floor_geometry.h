// The arithmetic a repaint cannot do without: for every record, the device
// coordinates of its arrow (start, tip, the far ends of the two strokes),
// straight from the four numbers, with one sine and cosine of the angle per
// record in RADIAL and the direction as (u, v) / |(u, v)|. Nothing is checked
// beyond what decides whether an arrow is drawn; the benchmark confirms once
// that on its field these are the coordinates the repaint drew.
#pragma once

#include <cmath>
#include <vector>

#include "state/state.h"
#include "store_log.h"

namespace sagix::bench {

struct arrow_shape {
    double head, cos_half, sin_half;
};

// The arrow from its start on the screen; false when it is not drawn.
inline bool arrow_from(double x1, double y1, float pu, float pv, const arrow_shape& a,
                       double margin, arrow& out) {
    const double du = pu, dv = pv, rho = std::sqrt(du * du + dv * dv);
    const float r = static_cast<float>(rho * zoom);
    if (!(x1 > margin) || !(r > vmin)) return false;
    const double c = rho > 0 ? du / rho : 1, s = rho > 0 ? dv / rho : 0;
    const double len = static_cast<double>(r) * veclen;
    const double x2 = x1 + len * c, y2 = y1 - len * s;
    if (!(x2 > margin)) return false;
    const double cp = c * a.cos_half - s * a.sin_half, sp = s * a.cos_half + c * a.sin_half;
    const double cm = c * a.cos_half + s * a.sin_half, sm = s * a.cos_half - c * a.sin_half;
    out = {static_cast<int>(x1),
           static_cast<int>(y1),
           static_cast<int>(x2),
           static_cast<int>(y2),
           static_cast<int>(x2 + a.head * cp),
           static_cast<int>(y2 - a.head * sp),
           static_cast<int>(x2 + a.head * cm),
           static_cast<int>(y2 - a.head * sm)};
    return true;
}

inline double margin_now() {
    return static_cast<double>(zoom) * 5 / sca + 160;
}

// The arrows of every record in PLANE, into out; how many there are.
inline std::size_t plane_geometry(arrow* out) {
    const double half = 2.6179938779914944;
    const arrow_shape a{arsize * (static_cast<double>(zoom) / sca * 20), std::cos(half),
                        std::sin(half)};
    const double margin = margin_now(), sy = y_up ? -zoom : zoom;
    std::size_t count = 0;
    for (int k = 1; k + 1 < n && k < slots; ++k) {
        const float x1 = static_cast<float>(orjx + static_cast<double>(x[k]) * zoom);
        const float y1 = static_cast<float>(orjy + static_cast<double>(y[k]) * sy);
        count += arrow_from(x1, y1, u[k], v[k], a, margin, out[count]);
    }
    return count;
}

// The same in RADIAL: x the radius and y the angle in degrees about (400, 240).
inline std::size_t radial_geometry(arrow* out) {
    const double half = 2.41660973353061, per_degree = 0.017453292519943295;
    const arrow_shape a{arsize * (static_cast<double>(zoom) / sca), std::cos(half), std::sin(half)};
    const double margin = margin_now();
    std::size_t count = 0;
    for (int k = 1; k + 1 < n && k < slots; ++k) {
        const float r = x[k];
        if (!(r > rmin && r < rmax)) continue;
        const double t = y[k] * per_degree;
        const float px = static_cast<float>(r * std::cos(t) * zoom);
        const float py = static_cast<float>(r * std::sin(t) * zoom);
        const float x1 = static_cast<float>(400 + static_cast<double>(px));
        const float y1 = static_cast<float>(240 - static_cast<double>(py));
        count += arrow_from(x1, y1, u[k], v[k], a, margin, out[count]);
    }
    return count;
}

}  // namespace sagix::bench
