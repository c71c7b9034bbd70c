// Circles: the integer midpoint circle with eight-way symmetry, clipped per
// point; a large circle visits only the steps that can reach the clip
// rectangle.
#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/raster.h"

namespace sagix {

using namespace raster;

namespace {

// The octant point of the midpoint circle at column t: the y with
// y*y - y < R <= y*y + y for R = r*r - t*t.
long long circle_y(long long r, long long t) {
    const long long big_r = r * r - t * t;
    auto y = static_cast<long long>(std::sqrt(static_cast<long double>(big_r)) + 0.5L);
    while (y * y + y < big_r) ++y;
    while (y > 0 && y * y - y >= big_r) --y;
    return y;
}

void plot8(long long cx, long long cy, long long t, long long y, std::uint8_t c) {
    plot(cx + t, cy + y, c);
    plot(cx - t, cy + y, c);
    plot(cx + t, cy - y, c);
    plot(cx - t, cy - y, c);
    plot(cx + y, cy + t, c);
    plot(cx - y, cy + t, c);
    plot(cx + y, cy - t, c);
    plot(cx - y, cy - t, c);
}

// Calls point(t, y) for every step of the midpoint circle of radius r: the
// octant from the top of the circle down to its diagonal.
template <class Point>
void midpoint_steps(long long r, Point point) {
    long long t = 0, oy = r, d = 1 - r;
    while (t <= oy) {
        point(t, oy);
        if (d < 0) {
            d += 2 * t + 3;
        } else {
            d += 2 * (t - oy) + 5;
            --oy;
        }
        ++t;
    }
}

// The eight octant points of every step, for a circle wholly inside the clip.
void circle_inside(int cx, int cy, int r, std::uint8_t c) {
    std::uint8_t* const centre = pixels() + cy * screen_w + cx;
    midpoint_steps(r, [&](long long t, long long oy) {
        const long long rt = t * screen_w, ry = oy * screen_w;
        centre[ry + t] = c;
        centre[ry - t] = c;
        centre[-ry + t] = c;
        centre[-ry - t] = c;
        centre[rt + oy] = c;
        centre[rt - oy] = c;
        centre[-rt + oy] = c;
        centre[-rt - oy] = c;
    });
}

}  // namespace

void circle(int x, int y, int radius) {
    const std::uint8_t c = low4(draw_colour);
    if (hook) hook->circle(x, y, radius, c, clip_now());
    if (radius < 0) return;
    const long long cx = x, cy = y, r = radius;
    if (cx + r < clip.l || cx - r > clip.r || cy + r < clip.t || cy - r > clip.b) return;
    touch(cy - r, cy + r);
    if (cx - r >= clip.l && cx + r <= clip.r && cy - r >= clip.t && cy + r <= clip.b)
        return circle_inside(x, y, radius, c);
    if (r <= 1024)
        return midpoint_steps(r, [&](long long t, long long oy) { plot8(cx, cy, t, oy, c); });
    // A large circle crosses the clip on few columns and rows: visit only the
    // octant steps whose points can land there.
    const long long ranges[4][2] = {{clip.l - cx, clip.r - cx},
                                    {cx - clip.r, cx - clip.l},
                                    {clip.t - cy, clip.b - cy},
                                    {cy - clip.b, cy - clip.t}};
    for (const auto& range : ranges) {
        const long long lo = std::max(range[0], 0LL), hi = std::min(range[1], r);
        for (long long t = lo; t <= hi; ++t) {
            const long long oy = circle_y(r, t);
            if (t > oy) break;
            plot8(cx, cy, t, oy, c);
        }
    }
}

}  // namespace sagix
